/*
 * Implements events, waits, spin locks, clock reads and the tracking of deferred procedure calls
 * on the machine's scheduler. Once an event is initialised, its state is read and changed under
 * the scheduler's dispatcher lock, as are the tickets of running DPCs. Setting an event wakes its
 * whole queue, and a woken thread checks the state again before it takes the object. Spin locks
 * stand apart: one atomic word holds the owner's identity, which lets a wrong acquire or release
 * be reported.
 */
#include "platform/nt/sync.h"

#include <mutex>
#include <vector>

#include "platform/machine/thread_local_slot.h"
#include "platform/nt/kernel.h"
#include "platform/nt/verifier.h"

namespace {

machine::Scheduler& Sched() { return machine::Scheduler::current(); }

// Converts a kernel time-out to a machine deadline in ns; kNever for none.
machine::TimeNs DeadlineOf(const LARGE_INTEGER* timeout) {
    if (timeout == nullptr) return machine::kNever;
    // -10,000 (1 ms from now) becomes now + 1,000,000 ns, while +10,000 becomes the absolute time
    // 1,000,000 ns.
    if (timeout->QuadPart < 0) return Sched().now() + -timeout->QuadPart * 100;
    return timeout->QuadPart * 100;
}

void CheckWaitAllowed(const LARGE_INTEGER* timeout, const char* what) {
    // A zero time-out only polls, so it passes at any IRQL; a null one waits forever and counts as
    // a real wait.
    bool polls = timeout != nullptr && timeout->QuadPart == 0;
    if (!polls && KeGetCurrentIrql() > APC_LEVEL)
        nt::VerifierViolation("%s with a time-out at IRQL %u", what, KeGetCurrentIrql());
}

// With the dispatcher lock held: takes the object if it is signalled.
bool TrySatisfy(DISPATCHER_HEADER* header) {
    if (header->SignalState <= 0) return false;
    // Taking a synchronization event resets it, so one set lets one waiter through. A notification
    // event stays signalled until someone resets it.
    if (header->Type == SynchronizationEvent) header->SignalState = 0;
    return true;
}

}  // namespace

void KeInitializeEvent(KEVENT* event, EVENT_TYPE type, BOOLEAN signalled) {
    event->Header.Type = type;
    event->Header.SignalState = signalled ? 1 : 0;
    // Replaces the wait queue without taking the lock, so no thread may be waiting on the event or
    // using it.
    event->Header.WaitListHead = machine::WaitQueue{nullptr, "event"};
}

LONG KeSetEvent(KEVENT* event, KPRIORITY, BOOLEAN) {
    machine::Scheduler::switchPoint();
    auto& s = Sched();
    std::lock_guard lock(s.dispatcherLock());
    LONG previous = event->Header.SignalState;
    // Set to 1 rather than incremented: two sets before a wait let only one waiter through a
    // synchronization event.
    event->Header.SignalState = 1;
    // For a synchronization event the first woken thread to get the lock takes it; the others find
    // 0 and block again.
    s.wakeAll(event->Header.WaitListHead);
    return previous;
}

void KeClearEvent(KEVENT* event) { KeResetEvent(event); }

LONG KeResetEvent(KEVENT* event) {
    std::lock_guard lock(Sched().dispatcherLock());
    LONG previous = event->Header.SignalState;
    event->Header.SignalState = 0;
    return previous;
}

LONG KeReadStateEvent(KEVENT* event) {
    std::lock_guard lock(Sched().dispatcherLock());
    return event->Header.SignalState;
}

NTSTATUS KeWaitForSingleObject(PVOID object, KWAIT_REASON reason, KPROCESSOR_MODE mode, BOOLEAN alertable,
                               LARGE_INTEGER* timeout) {
    NTSTATUS status = KeWaitForMultipleObjects(1, &object, WaitAny, reason, mode, alertable, timeout, nullptr);
    return status == STATUS_WAIT_0 ? STATUS_SUCCESS : status;
}

NTSTATUS KeWaitForMultipleObjects(ULONG count, PVOID objects[], WAIT_TYPE type, KWAIT_REASON, KPROCESSOR_MODE,
                                  BOOLEAN, LARGE_INTEGER* timeout, void*) {
    CheckWaitAllowed(timeout, "KeWaitForMultipleObjects");
    machine::Scheduler::switchPoint();
    if (type != WaitAny || count == 0 || count > machine::kMaxWaitObjects) {
        nt::VerifierViolation("KeWaitForMultipleObjects: only WaitAny on 1..%zu objects is modelled",
                              machine::kMaxWaitObjects);
        return STATUS_INVALID_PARAMETER;
    }
    auto& s = Sched();
    machine::TimeNs deadline = DeadlineOf(timeout);
    machine::WaitQueue* queues[machine::kMaxWaitObjects];
    // The objects are cast unchecked, so each must begin with a DISPATCHER_HEADER, as KEVENT does.
    for (ULONG i = 0; i < count; ++i) queues[i] = &static_cast<DISPATCHER_HEADER*>(objects[i])->WaitListHead;

    std::unique_lock lock(s.dispatcherLock());
    for (;;) {
        // The lowest signalled index wins and only that object is consumed. The lock is held from
        // this check into block, so a KeSetEvent cannot slip in between and be missed.
        for (ULONG i = 0; i < count; ++i)
            if (TrySatisfy(static_cast<DISPATCHER_HEADER*>(objects[i]))) return STATUS_WAIT_0 + static_cast<NTSTATUS>(i);
        if (!s.block(lock, std::span<machine::WaitQueue* const>(queues, count), deadline)) {
            // An object may have been signalled just as the deadline passed; this last look
            // prefers it to STATUS_TIMEOUT.
            for (ULONG i = 0; i < count; ++i)
                if (TrySatisfy(static_cast<DISPATCHER_HEADER*>(objects[i]))) return STATUS_WAIT_0 + static_cast<NTSTATUS>(i);
            return STATUS_TIMEOUT;
        }
    }
}

NTSTATUS KeDelayExecutionThread(KPROCESSOR_MODE, BOOLEAN, LARGE_INTEGER* interval) {
    CheckWaitAllowed(interval, "KeDelayExecutionThread");
    Sched().sleepUntil(DeadlineOf(interval));
    return STATUS_SUCCESS;
}

// --- spin locks: the lock word holds an identity of the owning thread -----------------------

namespace {
// A thread of no machine (real time only) is told apart by the address of a thread_local.
thread_local char t_identity;
// The result is never 0, the value of a free lock, and differs between live threads.
ULONG_PTR Me() {
    if (const void* thread = machine::Scheduler::currentThread()) return reinterpret_cast<ULONG_PTR>(thread);
    return reinterpret_cast<ULONG_PTR>(&t_identity);
}
}  // namespace

void KeInitializeSpinLock(KSPIN_LOCK* lock) { __atomic_store_n(lock, 0, __ATOMIC_RELEASE); }

void KeAcquireSpinLockAtDpcLevel(KSPIN_LOCK* lock) {
    if (KeGetCurrentIrql() < DISPATCH_LEVEL) nt::VerifierViolation("spin lock acquired below DISPATCH_LEVEL");
    machine::Scheduler::switchPoint();
    for (;;) {
        ULONG_PTR expected = 0;
        // The strong form does not fail on a free lock, so after a failure expected holds the
        // identity of a real owner, which the checks below rely on.
        if (__atomic_compare_exchange_n(lock, &expected, Me(), false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED)) return;
        if (expected == Me()) {
            nt::VerifierViolation("spin lock acquired again by its owner");
            return;
        }
        if (!Sched().spinWait(reinterpret_cast<const void*>(expected))) {
            nt::VerifierViolation("spin lock held by a thread that is not running (never released?)");
            return;
        }
    }
}

void KeReleaseSpinLockFromDpcLevel(KSPIN_LOCK* lock) {
    ULONG_PTR expected = Me();
    // Stores 0 only if the caller is the owner; otherwise the word is left as it was for its real
    // holder.
    if (!__atomic_compare_exchange_n(lock, &expected, 0, false, __ATOMIC_RELEASE, __ATOMIC_RELAXED))
        nt::VerifierViolation("spin lock released by a thread that does not hold it");
    machine::Scheduler::switchPoint();
}

void KeAcquireSpinLock(KSPIN_LOCK* lock, KIRQL* old_irql) {
    // Raise first: the acquire below reports a violation when it runs under DISPATCH_LEVEL.
    KeRaiseIrql(DISPATCH_LEVEL, old_irql);
    KeAcquireSpinLockAtDpcLevel(lock);
}

void KeReleaseSpinLock(KSPIN_LOCK* lock, KIRQL old_irql) {
    // Release before lowering, or the lock would for a moment be held below DISPATCH_LEVEL.
    KeReleaseSpinLockFromDpcLevel(lock);
    KeLowerIrql(old_irql);
}

// --- time -----------------------------------------------------------------------------------

LARGE_INTEGER KeQueryPerformanceCounter(LARGE_INTEGER* frequency) {
    if (frequency != nullptr) frequency->QuadPart = kPerformanceFrequencyHz;
    LARGE_INTEGER counter;
    // One tick is 1,000,000,000 / 10,000,000 = 100 ns, so 1 ms of machine time reads as 10,000
    // ticks.
    counter.QuadPart = Sched().now() / (1'000'000'000 / kPerformanceFrequencyHz);
    return counter;
}

ULONGLONG KeQueryInterruptTime() { return static_cast<ULONGLONG>(Sched().now() / 100); }

// --- deferred procedure calls ---------------------------------------------------------------

namespace {
nt::DpcState& Dpcs() { return nt::CurrentKernel().dpcs; }
thread_local bool t_in_dpc = false;
const machine::ThreadLocalSlot in_dpc_slot([]() -> void* { return &t_in_dpc; }, sizeof t_in_dpc);

// Call with the dispatcher lock held, since DPCs enter and leave the running list under it.
bool AnyRunningUpTo(uint64_t ticket) {
    for (uint64_t running : Dpcs().running)
        if (running <= ticket) return true;
    return false;
}
}  // namespace

nt::DpcScope::DpcScope() {
    if (t_in_dpc) nt::VerifierViolation("a DPC began inside another DPC on the same thread");
    t_in_dpc = true;
    std::lock_guard lock(Sched().dispatcherLock());
    // The ticket is drawn and listed under one lock, so a flush can't see the new lastTicket
    // without its entry in running.
    ticket_ = ++Dpcs().lastTicket;
    Dpcs().running.push_back(ticket_);
}

nt::DpcScope::~DpcScope() {
    auto& s = Sched();
    {
        std::lock_guard lock(s.dispatcherLock());
        std::erase(Dpcs().running, ticket_);
        // Wakes every flush whichever DPC ended; each then checks its own ticket limit again.
        s.wakeAll(Dpcs().finished);
    }
    t_in_dpc = false;
}

void KeFlushQueuedDpcs() {
    if (t_in_dpc || KeGetCurrentIrql() >= DISPATCH_LEVEL) {
        nt::VerifierViolation("KeFlushQueuedDpcs at IRQL %u%s", KeGetCurrentIrql(),
                              t_in_dpc ? " from a DPC, which would wait for itself" : "");
        return;
    }
    auto& s = Sched();
    std::unique_lock lock(s.dispatcherLock());
    // Fixes the limit once. If it is 7, the flush waits for tickets 6 and 7 still running but not
    // for an 8 taken up meanwhile, so a steady flow of new DPCs can't hold it forever.
    const uint64_t queued_before = Dpcs().lastTicket;
    while (AnyRunningUpTo(queued_before)) s.block(lock, {&Dpcs().finished}, machine::kNever);
}
