// The core's diagnostics go to the kernel debug print with the driver's component and level.
#pragma once

#include "platform/nt/debug.h"

namespace core {
inline constexpr ULONG kDebugComponent = 79;
inline constexpr ULONG kDebugLevel = 0;
}  // namespace core

#define CORE_LOG(...) DbgPrintEx(::core::kDebugComponent, ::core::kDebugLevel, __VA_ARGS__)

namespace core {
// A step whose failure does not end the control path that took it (the path and its state go
// on, and say so where it matters): the failure is reported in the debug log.
inline void LogIfFailed(NTSTATUS status, const char* step) {
    if (!NT_SUCCESS(status)) CORE_LOG("%s failed %X\n", step, static_cast<unsigned>(status));
}
}  // namespace core
