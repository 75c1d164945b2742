// The machine's processors are the host's: the features are the host processor's own.
#include "platform/nt/processor.h"

// Asks the host CPU at run time, so a driver built for a baseline processor can still pick a
// faster routine: feature 36 gives TRUE when the host has SSSE3. On other architectures every
// number gives FALSE.
BOOLEAN ExIsProcessorFeaturePresent(ULONG feature) {
#if defined(__x86_64__) || defined(__i386__)
    switch (feature) {
    case PF_XMMI64_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("sse2") ? TRUE : FALSE;
    case PF_SSSE3_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("ssse3") ? TRUE : FALSE;
    case PF_SSE4_1_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("sse4.1") ? TRUE : FALSE;
    case PF_SSE4_2_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("sse4.2") ? TRUE : FALSE;
    case PF_AVX_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("avx") ? TRUE : FALSE;
    case PF_AVX2_INSTRUCTIONS_AVAILABLE: return __builtin_cpu_supports("avx2") ? TRUE : FALSE;
    default: return FALSE;
    }
#else
    (void)feature;
    return FALSE;
#endif
}
