#include <gtest/gtest.h>

#include <chrono>

#include "platform/machine/scheduler.h"

namespace machine {
namespace {

// A manual-reset flag built on the scheduler's primitives, as the platform's events are.
struct Flag {
    WaitQueue queue{nullptr, "flag"};
    bool set = false;

    void signal() {
        auto& s = Scheduler::current();
        std::lock_guard lock(s.dispatcherLock());
        set = true;
        s.wakeAll(queue);
    }
    bool wait(TimeNs deadline) {
        auto& s = Scheduler::current();
        std::unique_lock lock(s.dispatcherLock());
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
                sim.sleepFor(Milliseconds(1 + (i + w) % 2));
                sim.yield();
            }
        }));
    }
    sim.sleepFor(Milliseconds(1));
    go.signal();
    for (auto& worker : workers) sim.join(worker);
    return sim.trace();
}

TEST(SimulatedScheduler, SameSeedReplaysTheSameInterleavingAndAnotherSeedDiffers) {
    auto first = RunWorkload(42);
    auto again = RunWorkload(42);
    auto other = RunWorkload(43);
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(SimulatedScheduler, TenSecondsOfMillisecondWakeupsTakeFarLessWallTime) {
    auto wall_start = std::chrono::steady_clock::now();
    SimulatedScheduler sim(7);
    int wakeups = 0;
    TimeNs last = 0;
    auto ticker = sim.spawn("ticker", [&] {
        for (TimeNs next = Milliseconds(1); next <= Seconds(10); next += Milliseconds(1)) {
            sim.sleepUntil(next);
            last = sim.now();
            ++wakeups;
        }
    });
    sim.join(ticker);
    auto wall = std::chrono::steady_clock::now() - wall_start;
    EXPECT_EQ(wakeups, 10000);
    EXPECT_EQ(last, Seconds(10));
    EXPECT_LT(wall, std::chrono::seconds(1));
}

TEST(SimulatedScheduler, WaitEndsAtItsDeadlineOrWhenWokenWithoutMovingTimeOtherwise) {
    SimulatedScheduler sim(1);
    Flag flag;
    EXPECT_FALSE(flag.wait(Milliseconds(5)));
    EXPECT_EQ(sim.now(), Milliseconds(5));

    auto setter = sim.spawn("setter", [&] {
        sim.sleepFor(Milliseconds(2));
        flag.signal();
    });
    EXPECT_TRUE(flag.wait(Seconds(1)));
    EXPECT_EQ(sim.now(), Milliseconds(7));
    sim.join(setter);

    // A thread that runs without blocking does not move time.
    auto busy = sim.spawn("busy", [] {});
    sim.join(busy);
    EXPECT_EQ(sim.now(), Milliseconds(7));
}

TEST(SimulatedSchedulerDeathTest, EveryThreadWaitingForeverIsReportedAsDeadlock) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SimulatedScheduler sim(3);
            Flag never;
            [[maybe_unused]] auto stuck = sim.spawn("stuck", [&] { never.wait(kNever); });
            never.wait(kNever);
        },
        "deadlock.*'stuck' waits on flag");
}

TEST(RealTimeScheduler, WaitsRunOnTheMonotonicClock) {
    RealTimeScheduler rt;
    Flag flag;
    TimeNs start = rt.now();
    EXPECT_FALSE(flag.wait(start + Milliseconds(5)));
    EXPECT_GE(rt.now() - start, Milliseconds(5));

    auto setter = rt.spawn("setter", [&] { flag.signal(); });
    EXPECT_TRUE(flag.wait(kNever));
    rt.join(setter);
}

}  // namespace
}  // namespace machine
