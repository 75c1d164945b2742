// Wide-string formatting of the kernel runtime library, for the conversions drivers use.
#pragma once

#include "platform/nt/types.h"

// Formats into `destination` of `characters` WCHARs, always terminated. Understands %ls and %ws
// (a wide string), %s (a narrow string), %d and %u with an optional zero-padded width (%02d,
// %04d), %X and %%. STATUS_BUFFER_OVERFLOW when the result was cut.
NTSTATUS RtlStringCchPrintfW(WCHAR* destination, size_t characters, const WCHAR* format, ...);
