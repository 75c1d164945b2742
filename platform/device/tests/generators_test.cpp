// Input generators and the ramp checker that makes sample-exact checks possible.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/device/audio_frame.h"
#include "platform/device/generators.h"
#include "platform/device/ramp.h"

namespace pellor::device {
namespace {

std::vector<int32_t> rampOf(uint32_t channel, uint64_t first, size_t count) {
    std::vector<int32_t> samples;
    for (size_t i = 0; i < count; ++i) samples.push_back(rampSample(first + i, channel));
    return samples;
}

RampChecker check(uint32_t channel, const std::vector<int32_t>& samples) {
    RampChecker checker(channel);
    for (int32_t s : samples) checker.feed(s);
    return checker;
}

TEST(RampTest, SamplesCarryChannelAndFrameAndAreNeverSilence) {
    EXPECT_EQ(rampSample(5, 0), 0x200005);
    EXPECT_EQ(rampSample(5, 2), 0x600005);
    EXPECT_EQ(rampSample(5, 3), -0x800000 + 5) << "channel 4 is negative";
    EXPECT_EQ(rampSample(kRampFrameMask + 1, 1), rampSample(0, 1)) << "wraps after 2^21 frames";
    for (uint32_t c = 0; c < 4; ++c) EXPECT_NE(rampSample(0, c), 0);
}

TEST(RampTest, CheckerAcceptsTheRampFromAnyStartAcrossTheWrap) {
    std::vector<int32_t> samples(10, 0);  // leading silence
    const std::vector<int32_t> ramp = rampOf(3, kRampFrameMask - 50, 100);
    samples.insert(samples.end(), ramp.begin(), ramp.end());
    const RampChecker checker = check(3, samples);
    EXPECT_TRUE(checker.ok()) << checker.firstError();
    EXPECT_EQ(checker.checked(), 99u);
}

struct Damage {
    const char* what;
    void (*apply)(std::vector<int32_t>&);
    uint64_t errors;
};

class RampDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(RampDamageTest, CheckerCountsEachBreakOnce) {
    std::vector<int32_t> samples = rampOf(1, 1000, 200);
    GetParam().apply(samples);
    const RampChecker checker = check(1, samples);
    EXPECT_EQ(checker.errors(), GetParam().errors) << GetParam().what;
    EXPECT_FALSE(checker.firstError().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RampDamageTest,
    ::testing::Values(
        Damage{"lost", [](std::vector<int32_t>& s) { s.erase(s.begin() + 50); }, 1},
        Damage{"doubled", [](std::vector<int32_t>& s) { s.insert(s.begin() + 50, s[50]); }, 1},
        Damage{"other channel", [](std::vector<int32_t>& s) { s[50] = rampSample(1050, 0); }, 1},
        Damage{"silence in the middle", [](std::vector<int32_t>& s) { s[50] = 0; }, 1},
        Damage{"wrong channel from the start", [](std::vector<int32_t>& s) { s = rampOf(2, 0, 10); }, 10}));

TEST(GeneratorTest, SineHasItsAmplitudeAndPeriod) {
    const InputGenerator sine = InputGenerator::sine(1000.0, 0.5);
    EXPECT_EQ(sine.sample(0, 0, 48000), 0);
    EXPECT_EQ(sine.sample(12, 0, 48000), std::lround(0.5 * kSampleMax)) << "a quarter period";
    EXPECT_EQ(sine.sample(48 + 12, 0, 48000), sine.sample(12, 0, 48000));
    EXPECT_THROW(InputGenerator::sine(0.0, 0.5), std::invalid_argument);
    EXPECT_THROW(InputGenerator::sine(440.0, 1.5), std::invalid_argument);
    EXPECT_EQ(InputGenerator::silence().sample(77, 1, 48000), 0);
}

class SoundFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("pellor_device_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav"))
                    .string();
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
        SNDFILE* file = sf_open(path_.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        // Channel 0 counts up, channel 1 down, in 24-bit steps (scaled to 32 bits for writing).
        std::vector<int32_t> frames;
        for (int32_t i = 0; i < 5; ++i) {
            frames.push_back(i * 1000 * 256);
            frames.push_back(-i * 1000 * 256);
        }
        sf_writef_int(file, frames.data(), 5);
        sf_close(file);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::string path_;
};

TEST_F(SoundFileTest, PlaysTheChosenChannelThenLoopsOrFallsSilent) {
    const InputGenerator once = InputGenerator::soundFile(path_, 1, false);
    const InputGenerator looped = InputGenerator::soundFile(path_, 1, true);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(once.sample(static_cast<uint64_t>(i), 0, 48000), -i * 1000);
    EXPECT_EQ(once.sample(7, 0, 48000), 0);
    EXPECT_EQ(looped.sample(7, 0, 48000), -2000);
}

TEST_F(SoundFileTest, UnreadableFilesAndMissingChannelsSayWhy) {
    EXPECT_THROW(InputGenerator::soundFile(path_, 2, false), std::runtime_error);
    try {
        InputGenerator::soundFile(path_ + ".missing", 0, false);
        FAIL() << "a missing file must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(".missing"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace pellor::device
