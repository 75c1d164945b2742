// Stands in for our platform header in the Windows build: the real kernel headers.
// mingw-w64 10's wdm.h predates the SSSE3 and SSE4.1 feature numbers; these are their
// documented values.
#pragma once
#include <windows_kernel.h>
#ifndef PF_SSSE3_INSTRUCTIONS_AVAILABLE
#define PF_SSSE3_INSTRUCTIONS_AVAILABLE 36
#endif
#ifndef PF_SSE4_1_INSTRUCTIONS_AVAILABLE
#define PF_SSE4_1_INSTRUCTIONS_AVAILABLE 37
#endif
