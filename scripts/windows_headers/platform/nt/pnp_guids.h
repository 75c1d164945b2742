// Stands in for our platform header in the Windows build: the real GUID header.
#pragma once
#include <windows_kernel.h>
#include <wdmguid.h>
