// The real kernel headers as a driver source includes them, for the syntax check in
// scripts/windows_headers_check.sh. Every stand-in for a platform/nt header comes here.
#pragma once

#include <stdint.h>
#include <ntddk.h>
