// Stands in for our platform header in the Windows-headers check: the real kernel headers.
#pragma once
#include <windows_kernel.h>
#include <wdmsec.h>
