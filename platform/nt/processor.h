// Processor features as the kernel reports them, for drivers that pick an implementation at run
// time. The PF_ values are the documented feature numbers.
#pragma once

#include "platform/nt/types.h"

inline constexpr ULONG PF_XMMI64_INSTRUCTIONS_AVAILABLE = 10;  // SSE2
inline constexpr ULONG PF_SSSE3_INSTRUCTIONS_AVAILABLE = 36;
inline constexpr ULONG PF_SSE4_1_INSTRUCTIONS_AVAILABLE = 37;
inline constexpr ULONG PF_SSE4_2_INSTRUCTIONS_AVAILABLE = 38;
inline constexpr ULONG PF_AVX_INSTRUCTIONS_AVAILABLE = 39;
inline constexpr ULONG PF_AVX2_INSTRUCTIONS_AVAILABLE = 40;

// Whether every processor of the machine has the feature; FALSE for a number it does not know.
// Callable at any IRQL.
BOOLEAN ExIsProcessorFeaturePresent(ULONG feature);
