# Cross-compiles the user-mode images (the ASIO driver DLL, the panel, the Windows test host) for
# 64-bit Windows with Debian's mingw-w64, against its own Win32 headers and import libraries.
# The POSIX thread model gives std::thread; its runtime is linked into each image (-static).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# JUCE's CMake package (modules as sources, its host tool juceaide) is the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
file(GLOB build_machine_cmake_dirs /usr/lib/*-linux-gnu/cmake)
list(APPEND CMAKE_PREFIX_PATH ${build_machine_cmake_dirs})
