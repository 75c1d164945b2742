// Frames per microframe as the clock dictates, per rate, with drift and with jitter.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/device/sample_clock.h"

namespace pellor::device {
namespace {

struct Counts {
    uint64_t total = 0;
    uint32_t min = ~0u, max = 0;
};

Counts count(const SampleClock& clock, uint64_t first, uint64_t microframes) {
    Counts c;
    for (uint64_t m = first; m < first + microframes; ++m) {
        const uint32_t n = clock.framesIn(m);
        c.total += n;
        c.min = std::min(c.min, n);
        c.max = std::max(c.max, n);
    }
    return c;
}

struct RateCase {
    uint32_t rate_hz;
    uint32_t min_frames, max_frames;
};

class SampleClockRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(SampleClockRateTest, OneSecondHoldsExactlyTheRate) {
    SampleClock clock;
    clock.setRate(GetParam().rate_hz, 0);
    const Counts c = count(clock, 0, kMicroframesPerSecond);
    EXPECT_EQ(c.total, GetParam().rate_hz);
    EXPECT_EQ(c.min, GetParam().min_frames);
    EXPECT_EQ(c.max, GetParam().max_frames);
}

INSTANTIATE_TEST_SUITE_P(Rates, SampleClockRateTest,
                         ::testing::Values(RateCase{44100, 5, 6}, RateCase{48000, 6, 6},
                                           RateCase{88200, 11, 12}, RateCase{96000, 12, 12},
                                           RateCase{176400, 22, 23}, RateCase{192000, 24, 24}));

TEST(SampleClockTest, DriftChangesTheLongRunCount) {
    SampleClock clock;
    clock.setDrift(100.0, 0);
    const Counts fast = count(clock, 0, 10 * kMicroframesPerSecond);
    EXPECT_EQ(fast.total, 480048u);
    EXPECT_EQ(fast.max, 7u) << "now and then a seventh frame";

    clock.setDrift(-100.0, 10 * kMicroframesPerSecond);
    const Counts slow = count(clock, 10 * kMicroframesPerSecond, 10 * kMicroframesPerSecond);
    EXPECT_EQ(slow.total, 479952u);
    EXPECT_EQ(slow.min, 5u);
}

TEST(SampleClockTest, JitterMovesSingleCountsButNotTheTotalAndReplaysBySeed) {
    SampleClock a, b, other;
    a.setJitter(10000, 7, 0);
    b.setJitter(10000, 7, 0);
    other.setJitter(10000, 8, 0);
    const Counts c = count(a, 0, kMicroframesPerSecond);
    EXPECT_EQ(c.min, 5u);
    EXPECT_EQ(c.max, 7u);
    EXPECT_NEAR(static_cast<double>(c.total), 48000.0, 1.0);
    bool differs = false;
    for (uint64_t m = 0; m < 1000; ++m) {
        ASSERT_EQ(a.framesIn(m), b.framesIn(m));
        differs |= a.framesIn(m) != other.framesIn(m);
    }
    EXPECT_TRUE(differs);
}

TEST(SampleClockTest, ChangesKeepTheCountContinuous) {
    // Half a second at 44100 Hz then half at 96000 Hz, starting at an arbitrary microframe.
    SampleClock clock;
    clock.setRate(44100, 123456);
    const Counts first = count(clock, 123456, 4000);
    clock.setRate(96000, 123456 + 4000);
    const Counts second = count(clock, 123456 + 4000, 4000);
    EXPECT_EQ(first.total, 22050u);
    EXPECT_EQ(second.total, 48000u);
}

TEST(SampleClockTest, SettingsOutsideTheLimitsAreRefused) {
    SampleClock clock;
    EXPECT_THROW(clock.setDrift(1000.5, 0), std::invalid_argument);
    EXPECT_THROW(clock.setJitter(kJitterNsLimit + 1, 0, 0), std::invalid_argument);
    EXPECT_THROW(clock.setRate(0, 0), std::invalid_argument);
    EXPECT_EQ(clock.framesIn(5), 6u) << "refused settings change nothing";
}

TEST(SampleClockTest, NoMicroframeExceedsTheBoundAtTheLimits) {
    SampleClock clock;
    clock.setRate(192000, 0);
    clock.setDrift(kDriftPpmLimit, 0);
    clock.setJitter(kJitterNsLimit, 3, 0);
    EXPECT_LE(count(clock, 0, kMicroframesPerSecond).max, kMaxFramesPerMicroframe);
}

}  // namespace
}  // namespace pellor::device
