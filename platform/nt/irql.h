// Interrupt request levels, one per machine thread. The rules that depend on them (no wait and
// no paged pool at DISPATCH_LEVEL) are checked by the services that care; PAGED_CODE() and
// NT_ASSERT() are the driver's own checks, which the verifier turns into stops (on Windows
// they act in checked builds).
#pragma once

#include "platform/nt/types.h"

using KIRQL = UCHAR;
inline constexpr KIRQL PASSIVE_LEVEL = 0;
inline constexpr KIRQL APC_LEVEL = 1;
inline constexpr KIRQL DISPATCH_LEVEL = 2;

KIRQL KeGetCurrentIrql();                          // the calling thread's level
void KeRaiseIrql(KIRQL new_irql, KIRQL* old_irql);  // raising to a lower level is a violation
void KeLowerIrql(KIRQL new_irql);                  // lowering to a higher level is a violation
KIRQL KeRaiseIrqlToDpcLevel();

namespace nt {
// A pageable routine entered above APC_LEVEL: a verifier stop naming it.
void CheckPagedCode(const char* routine);
// A driver assertion that failed: a verifier stop with its text and place.
void AssertionFailed(const char* expression, const char* file, int line);
}  // namespace nt

// The first statement of a routine that may be paged out: it runs at PASSIVE_LEVEL or
// APC_LEVEL only.
#define PAGED_CODE() nt::CheckPagedCode(__func__)
#define NT_ASSERT(exp) ((exp) ? true : (nt::AssertionFailed(#exp, __FILE__, __LINE__), false))
