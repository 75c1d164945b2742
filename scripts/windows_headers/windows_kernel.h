// The real kernel headers as a driver source includes them in the Windows build
// (scripts/build-windows.sh). Every stand-in for a platform/nt header comes here.
#pragma once

#include <stdint.h>
#include <ntddk.h>

// mingw-w64 10's wdm.h predates this documented flag ("MM_PAGE_PRIORITY", Windows 8 and later).
#ifndef MdlMappingNoExecute
#define MdlMappingNoExecute 0x40000000
#endif
