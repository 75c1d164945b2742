#include "platform/nt/irql.h"

#include "platform/machine/scheduler.h"
#include "platform/machine/thread_local_slot.h"
#include "platform/nt/verifier.h"

namespace {
thread_local KIRQL t_irql = PASSIVE_LEVEL;
const machine::ThreadLocalSlot irql_slot([]() -> void* { return &t_irql; }, sizeof t_irql);
}

KIRQL KeGetCurrentIrql() { return t_irql; }

void KeRaiseIrql(KIRQL new_irql, KIRQL* old_irql) {
    if (new_irql < t_irql) nt::VerifierViolation("KeRaiseIrql from %u down to %u", t_irql, new_irql);
    *old_irql = t_irql;
    t_irql = new_irql;
    machine::Scheduler::noteDispatchLevel(t_irql >= DISPATCH_LEVEL);
}

void KeLowerIrql(KIRQL new_irql) {
    if (new_irql > t_irql) nt::VerifierViolation("KeLowerIrql from %u up to %u", t_irql, new_irql);
    t_irql = new_irql;
    machine::Scheduler::noteDispatchLevel(t_irql >= DISPATCH_LEVEL);
}

KIRQL KeRaiseIrqlToDpcLevel() {
    KIRQL old;
    KeRaiseIrql(DISPATCH_LEVEL, &old);
    return old;
}

namespace nt {

void CheckPagedCode(const char* routine) {
    if (t_irql > APC_LEVEL) VerifierViolation("pageable routine %s called at IRQL %u", routine, t_irql);
}

void AssertionFailed(const char* expression, const char* file, int line) {
    VerifierViolation("assertion %s failed at %s:%d (IRQL %u)", expression, file, line, t_irql);
}

}  // namespace nt
