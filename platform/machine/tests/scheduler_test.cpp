/*
 * Runs small workloads on the schedulers and checks their order, their clock and the state each
 * thread keeps. Simulated tests spawn workers, join them from the test's own thread, then compare
 * a trace, a counter or the simulated time. Threads wait for each other through Flag, whose
 * deadlines are instants on the scheduler's clock, not durations. Later tests add switch points
 * and simulated processors to provoke races by seed, and the last one repeats the basic waits on
 * real time.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <chrono>
#include <cstdio>

#include "platform/machine/thread_local_slot.h"

#include "platform/machine/scheduler.h"

namespace machine {
namespace {

// A manual-reset flag built on the scheduler's primitives, as the platform's events are.
struct Flag {
    WaitQueue queue{nullptr, "flag"};
    bool set = false;

    // Sets the flag and wakes the queue under the dispatcher lock, the same lock wait() holds
    // while it tests the flag, so a signal cannot fall between a waiter's test and its block.
    void signal() {
        auto& s = Scheduler::current();
        std::lock_guard lock(s.dispatcherLock());
        set = true;
        s.wakeAll(queue);
    }
    // Returns true once the flag is set and false if the deadline came first. A flag that is
    // already set returns at once without blocking.
    bool wait(TimeNs deadline) {
        auto& s = Scheduler::current();
        std::unique_lock lock(s.dispatcherLock());
        // A wake only means the flag is worth another look, so it is tested again each time. On a
        // timeout the flag itself is the answer, since it may have been set just as the deadline
        // passed.
        while (!set)
            if (!s.block(lock, {&queue}, deadline)) return set;
        return true;
    }
};

// Three workers that sleep, yield and wake each other: enough choices for seeds to differ.
std::vector<std::string> RunWorkload(uint64_t seed) {
    SimulatedScheduler sim(seed);
    sim.enableTrace(10000);
    Flag go;
    std::vector<ThreadHandle> workers;
    for (int w = 0; w < 3; ++w) {
        workers.push_back(sim.spawn("worker" + std::to_string(w), [&sim, &go, w] {
            go.wait(kNever);
            for (int i = 0; i < 20; ++i) {
                // Workers 0 and 2 sleep 1, 2, 1, 2 ms and worker 1 sleeps 2, 1, 2, 1 ms, so some
                // deadlines coincide and the seed has ties to break.
                sim.sleepFor(Milliseconds(1 + (i + w) % 2));
                sim.yield();
            }
        }));
    }
    // Gives the workers time to reach the flag. One that came later would still pass, as the flag
    // stays set.
    sim.sleepFor(Milliseconds(1));
    go.signal();
    for (auto& worker : workers) sim.join(worker);
    return sim.trace();
}

TEST(SimulatedScheduler, SameSeedReplaysTheSameInterleavingAndAnotherSeedDiffers) {
    auto first = RunWorkload(42);
    auto again = RunWorkload(42);
    auto other = RunWorkload(43);
    // Without a minimum length, two empty traces would compare equal and prove nothing. The
    // workers alone make 3 * 20 * 2 = 120 sleeps and yields.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(SimulatedScheduler, TenThousandMillisecondWakeupsEachLandOnTheirDeadline) {
    SimulatedScheduler sim(7);
    int on_time = 0;
    auto ticker = sim.spawn("ticker", [&] {
        // Each deadline is computed from the previous one, not from the clock, so a late wakeup
        // would show as a miss instead of shifting those after it. 10 s in 1 ms steps makes 10000
        // wakeups.
        for (TimeNs next = Milliseconds(1); next <= Seconds(10); next += Milliseconds(1)) {
            sim.sleepUntil(next);
            on_time += sim.now() == next;
        }
    });
    sim.join(ticker);
    EXPECT_EQ(on_time, 10000);
    EXPECT_EQ(sim.now(), Seconds(10));
}

TEST(SimulatedScheduler, WaitEndsAtItsDeadlineOrWhenWokenWithoutMovingTimeOtherwise) {
    SimulatedScheduler sim(1);
    Flag flag;
    // Nobody signals, so the simulated clock jumps from 0 to the 5 ms deadline.
    EXPECT_FALSE(flag.wait(Milliseconds(5)));
    EXPECT_EQ(sim.now(), Milliseconds(5));

    auto setter = sim.spawn("setter", [&] {
        sim.sleepFor(Milliseconds(2));
        flag.signal();
    });
    // The setter starts at 5 ms and sleeps for 2 ms, so the wait ends at 7 ms, long before its
    // deadline at 1 s.
    EXPECT_TRUE(flag.wait(Seconds(1)));
    EXPECT_EQ(sim.now(), Milliseconds(7));
    sim.join(setter);

    // A thread that runs without blocking does not move time.
    auto busy = sim.spawn("busy", [] {});
    sim.join(busy);
    EXPECT_EQ(sim.now(), Milliseconds(7));
}

TEST(SimulatedScheduler, AThreadEndingWakesItsJoinerAndNoOtherWaiter) {
    SimulatedScheduler sim(5);
    Flag never;
    // Starts as true so that the final false can only come from the wait's own result.
    bool waiter_woken = true;
    auto waiter = sim.spawn("waiter", [&] { waiter_woken = never.wait(Milliseconds(10)); });
    auto quitter = sim.spawn("quitter", [&] { sim.sleepFor(Milliseconds(3)); });
    sim.join(quitter);
    // The join returns when the quitter ends at 3 ms, while the waiter still has 7 ms to go.
    EXPECT_EQ(sim.now(), Milliseconds(3));
    sim.join(waiter);
    EXPECT_FALSE(waiter_woken);
    EXPECT_EQ(sim.now(), Milliseconds(10));
}

// A platform variable kept per machine thread, the way the IRQL is.
thread_local int t_level = 0;
// Built during static initialisation, before a test can change t_level, so the value recorded for
// new threads is 0. The lambda captures nothing, which lets it convert to the plain function
// pointer the slot takes.
const ThreadLocalSlot level_slot([]() -> void* { return &t_level; }, sizeof t_level);

TEST(SimulatedScheduler, ThreadLocalSlotsFollowTheirThreadAcrossSwitches) {
    SimulatedScheduler sim(9);
    t_level = 1;
    std::vector<int> seen;
    std::vector<ThreadHandle> workers;
    for (int w = 2; w <= 3; ++w) {
        workers.push_back(sim.spawn("worker" + std::to_string(w), [&, w] {
            seen.push_back(t_level);  // a new thread starts from the initialiser
            t_level = w;
            for (int i = 0; i < 5; ++i) {
                sim.yield();
                sim.sleepFor(Microseconds(100));
                // Stores the difference from the worker's own value, so a correct reading is 0 for
                // both workers, and a value leaked from the other one is 1 or -1.
                seen.push_back(t_level - w);
            }
        }));
    }
    for (auto& worker : workers) sim.join(worker);
    EXPECT_EQ(t_level, 1);
    // Two workers with one starting value and five later readings each give 12 zeros.
    EXPECT_EQ(seen, std::vector<int>(12, 0));
}

// A switch keeps what a call keeps: the callee-saved registers (values live across the
// switches), the floating-point control state (each thread's own rounding mode), and a stack
// aligned for the vector stores formatting a double makes.
TEST(SimulatedScheduler, EachThreadKeepsItsRegistersAndRoundingModeAcrossSwitches) {
    SimulatedScheduler sim(13);
    // The default, FE_TONEAREST, is left out so that a mode leaking into the main thread shows in
    // the check at the end.
    const int modes[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::vector<std::string> failures;
    std::vector<ThreadHandle> workers;
    for (int mode : modes) {
        workers.push_back(sim.spawn("rounding" + std::to_string(mode), [&, mode] {
            std::fesetround(mode);
            // Six running sums stay live across each yield, which gives the compiler reason to
            // keep them in callee-saved registers. The first round turns 1, 2, 3, 5, 7, 11 into 3,
            // 5, 8, 12, 18, 14; later overflow just wraps, as the type is unsigned.
            uint64_t a = 1, b = 2, c = 3, d = 5, e = 7, f = 11;
            for (int i = 0; i < 20; ++i) {
                sim.yield();
                a += b; b += c; c += d; d += e; e += f; f += a;
                if (std::fegetround() != mode) failures.push_back("rounding mode lost at switch " + std::to_string(i));
            }
            // Volatile keeps the division at run time, under this thread's rounding mode.
            volatile double third = 1.0;
            third = third / 3.0;
            char text[32];
            std::snprintf(text, sizeof text, "%.3f %llu", static_cast<double>(third), static_cast<unsigned long long>(a ^ b ^ c ^ d ^ e ^ f));
            // Only the leading digit is checked, because the rounding mode may make the last one
            // differ, as in 0.333 and 0.334.
            if (text[0] != '0') failures.push_back(text);
            // The same sums without switches.
            uint64_t x[6] = {1, 2, 3, 5, 7, 11};
            for (int i = 0; i < 20; ++i) {
                x[0] += x[1]; x[1] += x[2]; x[2] += x[3]; x[3] += x[4]; x[4] += x[5]; x[5] += x[0];
            }
            if ((a ^ b ^ c ^ d ^ e ^ f) != (x[0] ^ x[1] ^ x[2] ^ x[3] ^ x[4] ^ x[5])) failures.push_back("registers lost");
        }));
    }
    for (auto& worker : workers) sim.join(worker);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST(SimulatedSchedulerDeathTest, EveryThreadWaitingForeverIsReportedAsDeadlockNamingEachThread) {
    // The threadsafe style runs the test program afresh for the dying statement instead of
    // continuing in a forked copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SimulatedScheduler sim(3);
            Flag never;
            Flag other;
            other.queue.what = "other flag";
            [[maybe_unused]] auto stuck = sim.spawn("stuck", [&] { never.wait(kNever); });
            [[maybe_unused]] auto stuck2 = sim.spawn("stuck too", [&] { other.wait(kNever); });
            never.wait(kNever);
        },
        "deadlock.*'main' waits on flag.*'stuck' waits on flag.*'stuck too' waits on other flag");
}

// Two threads add to a counter with a switch point between reading and writing it, the shape
// of an unguarded read-modify-write around a synchronisation call.
struct LostUpdates {
    int counter = 0;
    std::vector<std::string> trace;

    // The whole simulation runs inside the constructor; the counter and the trace are copied out
    // and outlive the scheduler.
    explicit LostUpdates(uint64_t seed, unsigned processors) {
        SimulatedScheduler sim(seed, processors);
        sim.enableTrace(100000);
        std::vector<ThreadHandle> adders;
        for (int a = 0; a < 2; ++a) {
            adders.push_back(sim.spawn("adder" + std::to_string(a), [&] {
                for (int i = 0; i < 50; ++i) {
                    // If both threads read 7 before either writes, both write 8 and one of the two
                    // additions is lost.
                    int seen = counter;
                    Scheduler::switchPoint();
                    counter = seen + 1;
                }
            }));
        }
        for (auto& adder : adders) sim.join(adder);
        trace = sim.trace();
    }
};

TEST(ControlledConcurrency, SwitchPointsInterleaveThreadsBySeedAndOnlyWhenOn) {
    EXPECT_EQ(LostUpdates(1, 0).counter, 100);  // off: each thread runs until it blocks
    int lost = 0;
    // Adds one for each seed whose total is not 100. No particular seed has to lose an update,
    // only one of the eight.
    for (uint64_t seed = 1; seed <= 8; ++seed) lost += LostUpdates(seed, 2).counter != 100;
    EXPECT_GT(lost, 0);
    LostUpdates first(4, 2), again(4, 2);
    EXPECT_EQ(first.counter, again.counter);
    EXPECT_EQ(first.trace, again.trace);
}

TEST(ControlledConcurrency, AThreadAtDispatchLevelKeepsItsProcessor) {
    // Two threads at DISPATCH_LEVEL on two processors interleave with each other; a passive
    // thread runs only when one of them has left DISPATCH_LEVEL.
    int both_elevated = 0;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SimulatedScheduler sim(seed, 2);
        int elevated = 0;
        int passive_saw_elevated = 0;
        std::vector<ThreadHandle> threads;
        for (int d = 0; d < 2; ++d) {
            threads.push_back(sim.spawn("dpc" + std::to_string(d), [&] {
                Scheduler::noteDispatchLevel(true);
                // Raised after entering dispatch level and lowered before leaving it, so the count
                // never includes a thread that is not at that level.
                ++elevated;
                for (int i = 0; i < 20; ++i) {
                    both_elevated += elevated == 2;
                    Scheduler::switchPoint();
                }
                --elevated;
                Scheduler::noteDispatchLevel(false);
            }));
        }
        threads.push_back(sim.spawn("passive", [&] {
            for (int i = 0; i < 40; ++i) {
                passive_saw_elevated = std::max(passive_saw_elevated, elevated);
                Scheduler::switchPoint();
            }
        }));
        for (auto& thread : threads) sim.join(thread);
        // With both processors held at dispatch level the passive thread has nowhere to run, so it
        // can see at most one elevated thread.
        EXPECT_LE(passive_saw_elevated, 1) << "seed " << seed;
    }
    // Shows that the two elevated threads did overlap; otherwise the limit above could hold merely
    // because they ran one after the other.
    EXPECT_GT(both_elevated, 0);
}

TEST(RealTimeScheduler, WaitsRunOnTheMonotonicClock) {
    RealTimeScheduler rt;
    Flag flag;
    TimeNs start = rt.now();
    // The real clock does not start at zero, so the deadline is built from its current reading.
    // The wait may end late but not early, hence the lower bound alone.
    EXPECT_FALSE(flag.wait(start + Milliseconds(5)));
    EXPECT_GE(rt.now() - start, Milliseconds(5));

    auto setter = rt.spawn("setter", [&] { flag.signal(); });
    // Works whichever thread gets there first, since a signal sent before the wait leaves the flag
    // set.
    EXPECT_TRUE(flag.wait(kNever));
    rt.join(setter);
}

}  // namespace
}  // namespace machine
