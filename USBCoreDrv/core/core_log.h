// The core's diagnostics go to the kernel debug print with the driver's component and level.
#pragma once

#include "platform/nt/debug.h"

namespace core {
inline constexpr ULONG kDebugComponent = 79;
inline constexpr ULONG kDebugLevel = 0;
}  // namespace core

#define CORE_LOG(...) DbgPrintEx(::core::kDebugComponent, ::core::kDebugLevel, __VA_ARGS__)
