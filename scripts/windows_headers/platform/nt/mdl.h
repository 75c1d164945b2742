// Stands in for our platform header in the Windows build: the real kernel headers (with
// MdlMappingNoExecute, windows_kernel.h).
#pragma once
#include <windows_kernel.h>
