// Stands in for our platform header in the Windows build: the real kernel headers.
#pragma once
#include <windows_kernel.h>
