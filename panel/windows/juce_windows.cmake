# The framework on Windows (included by panel/CMakeLists.txt): its graphics module compiled with
# the PNG and JPEG codecs of the Windows Imaging Component in place of libpng and libjpeg, and
# Debian's mingw-w64 zlib (the framework's zip streams), linked in.
get_target_property(graphics_sources juce_graphics INTERFACE_SOURCES)
list(FILTER graphics_sources EXCLUDE REGEX "/juce_graphics\\.cpp$")
set_property(TARGET juce_graphics PROPERTY INTERFACE_SOURCES ${graphics_sources}
  ${CMAKE_CURRENT_LIST_DIR}/juce_graphics_windows.cpp ${CMAKE_CURRENT_LIST_DIR}/image_codecs_wic.cpp)
target_link_libraries(pellor_juce PUBLIC windowscodecs ole32 uuid z)
