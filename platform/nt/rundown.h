// Run-down protection, as Windows has it: callers that must not find an object torn down under
// them acquire protection for the length of their use; the owner, before tearing it down, waits
// for run-down, which refuses new acquisitions and returns once those already granted are
// released. The state is one pointer-sized word: bit 0 set once run-down began, the count of
// holders above it — or, while the owner waits, the address of its wait block.
#pragma once

#include "platform/nt/sync.h"

struct EX_RUNDOWN_REF {
    ULONG_PTR Count;
};

inline constexpr ULONG_PTR EX_RUNDOWN_ACTIVE = 0x1;
inline constexpr ULONG_PTR EX_RUNDOWN_COUNT_INC = 0x2;

void ExInitializeRundownProtection(EX_RUNDOWN_REF* ref);
// After a completed run-down, makes the protection grantable again (no holder may exist).
void ExReInitializeRundownProtection(EX_RUNDOWN_REF* ref);
// At or below DISPATCH_LEVEL. FALSE once run-down has begun: the caller must not use the object.
BOOLEAN ExAcquireRundownProtection(EX_RUNDOWN_REF* ref);
void ExReleaseRundownProtection(EX_RUNDOWN_REF* ref);
// At PASSIVE_LEVEL (it may wait). Returns at once when run-down is already complete.
void ExWaitForRundownProtectionRelease(EX_RUNDOWN_REF* ref);
