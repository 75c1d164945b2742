// Stands in for our platform header in the Windows build: the real port-class and KS headers.
#pragma once
#include <windows_portcls.h>
