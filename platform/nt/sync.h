// Kernel synchronisation: events and waits on the machine's scheduler, spin locks, interlocked
// operations, delays and the performance counter.
#pragma once

#include "platform/machine/scheduler.h"
#include "platform/nt/irql.h"

// --- dispatcher objects ---------------------------------------------------------------------

enum EVENT_TYPE : UCHAR { NotificationEvent = 0, SynchronizationEvent = 1 };

struct DISPATCHER_HEADER {
    UCHAR Type;         // an EVENT_TYPE
    LONG SignalState;   // > 0: signalled
    machine::WaitQueue WaitListHead;
};

struct KEVENT {
    DISPATCHER_HEADER Header;
};

enum KWAIT_REASON : uint32_t { Executive = 0, UserRequest = 6 };
enum WAIT_TYPE : uint32_t { WaitAll = 0, WaitAny = 1 };
inline constexpr NTSTATUS STATUS_WAIT_0 = 0;

using KPRIORITY = LONG;
inline constexpr KPRIORITY IO_NO_INCREMENT = 0;
inline constexpr KPRIORITY EVENT_INCREMENT = 1;

void KeInitializeEvent(KEVENT* event, EVENT_TYPE type, BOOLEAN signalled);  // at any IRQL
LONG KeSetEvent(KEVENT* event, KPRIORITY increment, BOOLEAN wait);  // returns the previous state
void KeClearEvent(KEVENT* event);
LONG KeResetEvent(KEVENT* event);       // returns the previous state
LONG KeReadStateEvent(KEVENT* event);

// Timeouts in 100 ns units: null waits forever, negative is relative, positive is absolute
// machine time. Returns STATUS_SUCCESS or STATUS_TIMEOUT. Waiting with a non-zero time-out
// above APC_LEVEL is a violation.
NTSTATUS KeWaitForSingleObject(PVOID object, KWAIT_REASON reason, KPROCESSOR_MODE mode, BOOLEAN alertable,
                               LARGE_INTEGER* timeout);
// WaitAny only: returns STATUS_WAIT_0 + the index of the object that ended the wait.
NTSTATUS KeWaitForMultipleObjects(ULONG count, PVOID objects[], WAIT_TYPE type, KWAIT_REASON reason,
                                  KPROCESSOR_MODE mode, BOOLEAN alertable, LARGE_INTEGER* timeout,
                                  void* wait_blocks);
NTSTATUS KeDelayExecutionThread(KPROCESSOR_MODE mode, BOOLEAN alertable, LARGE_INTEGER* interval);

// --- spin locks -----------------------------------------------------------------------------

using KSPIN_LOCK = ULONG_PTR;
void KeInitializeSpinLock(KSPIN_LOCK* lock);
void KeAcquireSpinLock(KSPIN_LOCK* lock, KIRQL* old_irql);  // raises to DISPATCH_LEVEL
void KeReleaseSpinLock(KSPIN_LOCK* lock, KIRQL old_irql);
void KeAcquireSpinLockAtDpcLevel(KSPIN_LOCK* lock);          // caller already at DISPATCH_LEVEL
void KeReleaseSpinLockFromDpcLevel(KSPIN_LOCK* lock);

// --- interlocked operations (full barriers) -------------------------------------------------

inline LONG InterlockedIncrement(LONG volatile* v) {
    machine::Scheduler::switchPoint();
    return __atomic_add_fetch(v, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(LONG volatile* v) {
    machine::Scheduler::switchPoint();
    return __atomic_sub_fetch(v, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchange(LONG volatile* v, LONG x) {
    machine::Scheduler::switchPoint();
    return __atomic_exchange_n(v, x, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedCompareExchange(LONG volatile* v, LONG x, LONG cmp) {
    machine::Scheduler::switchPoint();
    __atomic_compare_exchange_n(v, &cmp, x, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return cmp;
}
inline PVOID InterlockedExchangePointer(PVOID volatile* v, PVOID x) {
    machine::Scheduler::switchPoint();
    return __atomic_exchange_n(v, x, __ATOMIC_SEQ_CST);
}

// Returns once every deferred procedure call queued or running when it was called has finished,
// as Windows documents it; callers run at PASSIVE_LEVEL (a call from a deferred routine, or at
// DISPATCH_LEVEL, is a verifier stop: it would wait for itself). DPCs queued after the call
// are not waited for. The machine's DPCs are the ones marked by nt::DpcScope.
void KeFlushQueuedDpcs();

namespace nt {
// Marks the calling thread as running a deferred procedure call from construction to
// destruction: the USB host controller's frame work with its completion routines. A DPC
// counts as queued from the moment its thread takes it up; one whose time has come but whose
// thread has not yet run counts as queued after any flush that runs first, as a DPC queued
// just after the call would. Scopes do not nest.
class DpcScope {
public:
    DpcScope();
    ~DpcScope();
    DpcScope(const DpcScope&) = delete;
    DpcScope& operator=(const DpcScope&) = delete;

private:
    uint64_t ticket_;  // the order in which DPCs were taken up, from 1
};
}  // namespace nt

// --- time -----------------------------------------------------------------------------------

inline constexpr LONGLONG kPerformanceFrequencyHz = 10'000'000;
// Machine time in ticks of kPerformanceFrequencyHz; the frequency goes to *frequency if given.
LARGE_INTEGER KeQueryPerformanceCounter(LARGE_INTEGER* frequency);
// Machine time in 100 ns units.
ULONGLONG KeQueryInterruptTime();
