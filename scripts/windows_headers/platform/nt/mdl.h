// Stands in for our platform header in the Windows-headers check: the real kernel headers.
#pragma once
#include <windows_kernel.h>

// mingw-w64 10's wdm.h predates this documented flag (Windows 8 and later).
#ifndef MdlMappingNoExecute
#define MdlMappingNoExecute 0x40000000
#endif
