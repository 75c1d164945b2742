// Stands in for our platform header in the Windows build: the real port-class headers and the
// kernel's COM helpers (stdunk.h).
#pragma once
#include <windows_portcls.h>
