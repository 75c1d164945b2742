// NTSTATUS values of the kernel-streaming and WaveRT contracts, with their documented values.
#pragma once

#include "platform/nt/ntstatus.h"

inline constexpr NTSTATUS STATUS_DATA_OVERRUN = static_cast<NTSTATUS>(0xC000003CU);
inline constexpr NTSTATUS STATUS_DATA_LATE_ERROR = static_cast<NTSTATUS>(0xC000009EU);
inline constexpr NTSTATUS STATUS_NOT_FOUND = static_cast<NTSTATUS>(0xC0000225U);
inline constexpr NTSTATUS STATUS_NO_MATCH = static_cast<NTSTATUS>(0xC0000272U);
