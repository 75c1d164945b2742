#include "platform/nt/rundown.h"
#include "platform/nt/sync.h"
#include "platform/nt/tests/nt_test_support.h"

namespace {

using SyncTest = KernelTest;

LARGE_INTEGER Relative100ns(int64_t units) {
    LARGE_INTEGER t;
    t.QuadPart = -units;
    return t;
}

TEST_F(SyncTest, WaitTimesOutInMachineTimeAndSetEventWakesTheWaiter) {
    KEVENT event;
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    LARGE_INTEGER two_ms = Relative100ns(20'000);
    EXPECT_EQ(KeWaitForSingleObject(&event, Executive, KernelMode, FALSE, &two_ms), STATUS_TIMEOUT);
    EXPECT_EQ(sim.now(), machine::Milliseconds(2));

    auto setter = sim.spawn("setter", [&] {
        LARGE_INTEGER one_ms = Relative100ns(10'000);
        KeDelayExecutionThread(KernelMode, FALSE, &one_ms);
        EXPECT_EQ(KeSetEvent(&event, IO_NO_INCREMENT, FALSE), 0);
    });
    EXPECT_EQ(KeWaitForSingleObject(&event, Executive, KernelMode, FALSE, nullptr), STATUS_SUCCESS);
    EXPECT_EQ(sim.now(), machine::Milliseconds(3));
    EXPECT_EQ(KeReadStateEvent(&event), 1);  // a notification event stays set
    sim.join(setter);
}

// Two holders taken at 0 leave at 1 ms and 3 ms: the run-down returns at the second, refuses acquisitions
// from the moment it began, returns at once when repeated, and a reinitialised one grants again.
TEST_F(SyncTest, RunDownWaitsForTheLastHolderAndRefusesNewOnesFromItsStart) {
    EX_RUNDOWN_REF ref;
    ExInitializeRundownProtection(&ref);
    std::vector<machine::ThreadHandle> holders;
    for (int ms : {1, 3}) {
        holders.push_back(sim.spawn("holder", [&, ms] {
            ASSERT_TRUE(ExAcquireRundownProtection(&ref));
            sim.sleepFor(machine::Milliseconds(ms));
            ExReleaseRundownProtection(&ref);
        }));
    }
    sim.sleepFor(machine::Microseconds(10));  // both hold it
    bool refused_while_waiting = false;
    auto latecomer = sim.spawn("latecomer", [&] {
        sim.sleepFor(machine::Microseconds(500));
        refused_while_waiting = !ExAcquireRundownProtection(&ref);
    });
    ExWaitForRundownProtectionRelease(&ref);
    EXPECT_EQ(sim.now(), machine::Milliseconds(3));  // the second holder leaves
    EXPECT_TRUE(refused_while_waiting);
    EXPECT_FALSE(ExAcquireRundownProtection(&ref));
    ExWaitForRundownProtectionRelease(&ref);  // already complete
    EXPECT_EQ(sim.now(), machine::Milliseconds(3));
    ExReInitializeRundownProtection(&ref);
    EXPECT_TRUE(ExAcquireRundownProtection(&ref));
    ExReleaseRundownProtection(&ref);
    for (auto& h : holders) sim.join(h);
    sim.join(latecomer);
}

TEST_F(SyncTest, SynchronizationEventReleasesOneWaiterPerSet) {
    KEVENT event;
    KeInitializeEvent(&event, SynchronizationEvent, FALSE);
    int released = 0;
    std::vector<machine::ThreadHandle> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.push_back(sim.spawn("waiter", [&] {
            KeWaitForSingleObject(&event, Executive, KernelMode, FALSE, nullptr);
            ++released;
        }));
    }
    for (int set = 1; set <= 3; ++set) {
        KeSetEvent(&event, IO_NO_INCREMENT, FALSE);
        sim.sleepFor(machine::Milliseconds(1));
        EXPECT_EQ(released, set);
    }
    for (auto& w : waiters) sim.join(w);
    EXPECT_EQ(KeReadStateEvent(&event), 0);
}

TEST_F(SyncTest, WaitAnyReportsWhichObjectEndedTheWait) {
    KEVENT a, b;
    KeInitializeEvent(&a, NotificationEvent, FALSE);
    KeInitializeEvent(&b, NotificationEvent, FALSE);
    PVOID objects[] = {&a, &b};
    auto setter = sim.spawn("setter", [&] { KeSetEvent(&b, IO_NO_INCREMENT, FALSE); });
    EXPECT_EQ(KeWaitForMultipleObjects(2, objects, WaitAny, Executive, KernelMode, FALSE, nullptr, nullptr),
              STATUS_WAIT_0 + 1);
    sim.join(setter);
}

TEST_F(SyncTest, RulesOfIrqlAndSpinLocksAreEnforced) {
    KEVENT event;
    KeInitializeEvent(&event, NotificationEvent, TRUE);
    KSPIN_LOCK lock;
    KeInitializeSpinLock(&lock);
    KIRQL old;
    KeAcquireSpinLock(&lock, &old);
    EXPECT_EQ(KeGetCurrentIrql(), DISPATCH_LEVEL);
    LARGE_INTEGER poll{};
    EXPECT_EQ(KeWaitForSingleObject(&event, Executive, KernelMode, FALSE, &poll), STATUS_SUCCESS);
    EXPECT_TRUE(violations.empty()) << "a zero time-out poll is allowed at DISPATCH_LEVEL";
    KeWaitForSingleObject(&event, Executive, KernelMode, FALSE, nullptr);
    EXPECT_TRUE(violated("time-out at IRQL 2"));
    KeAcquireSpinLockAtDpcLevel(&lock);
    EXPECT_TRUE(violated("acquired again by its owner"));
    KeReleaseSpinLock(&lock, old);
    EXPECT_EQ(KeGetCurrentIrql(), PASSIVE_LEVEL);
    KeReleaseSpinLock(&lock, PASSIVE_LEVEL);
    EXPECT_TRUE(violated("does not hold it"));
}

void PageableRoutine() { PAGED_CODE(); }

// The driver's own IRQL checks: a pageable routine below DISPATCH_LEVEL and a true assertion
// pass; the same routine at DISPATCH_LEVEL and a false assertion are stops that name them.
TEST_F(SyncTest, PagedCodeAboveApcLevelAndFailedAssertionsAreVerifierStops) {
    PageableRoutine();
    NT_ASSERT(KeGetCurrentIrql() == PASSIVE_LEVEL);
    EXPECT_TRUE(violations.empty());
    KIRQL old;
    KeRaiseIrql(DISPATCH_LEVEL, &old);
    PageableRoutine();
    EXPECT_TRUE(violated("pageable routine PageableRoutine called at IRQL 2"));
    EXPECT_FALSE(NT_ASSERT(KeGetCurrentIrql() == PASSIVE_LEVEL));
    KeLowerIrql(old);
    EXPECT_TRUE(violated("assertion KeGetCurrentIrql() == PASSIVE_LEVEL failed"));
    EXPECT_EQ(violations.size(), 2u);
}

TEST_F(SyncTest, PerformanceCounterRunsAtTenMegahertzOfMachineTime) {
    sim.sleepFor(machine::Microseconds(1500));
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter = KeQueryPerformanceCounter(&frequency);
    EXPECT_EQ(frequency.QuadPart, 10'000'000);
    EXPECT_EQ(counter.QuadPart, 15'000);
    EXPECT_EQ(KeQueryInterruptTime(), 15'000u);
}

// A DPC here is a thread inside nt::DpcScope that takes machine time (a long completion
// routine, as a multi-processor machine may show it).
TEST_F(SyncTest, FlushWaitsForEveryDpcBegunBeforeItAndNoLater) {
    bool first_done = false, second_done = false;
    auto first = sim.spawn("dpc 1", [&] {
        nt::DpcScope dpc;
        sim.sleepFor(machine::Milliseconds(3));
        first_done = true;
    });
    sim.sleepFor(machine::Milliseconds(1));  // the first is running
    auto second = sim.spawn("dpc 2", [&] {
        sim.sleepFor(machine::Milliseconds(1));  // begins after the flush
        nt::DpcScope dpc;
        sim.sleepFor(machine::Milliseconds(10));
        second_done = true;
    });
    KeFlushQueuedDpcs();
    EXPECT_TRUE(first_done);
    EXPECT_FALSE(second_done) << "a DPC queued after the call is not waited for";
    EXPECT_EQ(sim.now(), machine::Milliseconds(3));
    KeFlushQueuedDpcs();
    EXPECT_TRUE(second_done);
    EXPECT_EQ(sim.now(), machine::Milliseconds(12));
    sim.join(first);
    sim.join(second);
    KeFlushQueuedDpcs();  // none running: returns at once
    EXPECT_EQ(sim.now(), machine::Milliseconds(12));
    EXPECT_TRUE(violations.empty());
}

TEST_F(SyncTest, FlushFromADpcOrAtDispatchLevelIsAVerifierStop) {
    auto dpc = sim.spawn("dpc", [&] {
        nt::DpcScope scope;
        KeFlushQueuedDpcs();
    });
    sim.join(dpc);
    EXPECT_TRUE(violated("from a DPC"));
    KIRQL old;
    KeRaiseIrql(DISPATCH_LEVEL, &old);
    KeFlushQueuedDpcs();
    KeLowerIrql(old);
    EXPECT_TRUE(violated("KeFlushQueuedDpcs at IRQL 2"));
}

}  // namespace
