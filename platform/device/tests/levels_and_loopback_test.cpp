// Output levels from the feature unit requests, and the loopback into recording channels 3/4.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/hid_function.h"
#include "platform/device/output_recorder.h"
#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

class LevelsTest : public BusFixture {
protected:
    void SetUp() override {
        startStreaming();
        device.setOutputTap([this](std::span<const Frame> frames) { recorder.append(frames); });
    }

    // Plays a constant frame long enough to pass the DAC's start level; returns the last frame
    // the outputs played.
    Frame playConstant(const Frame& frame) {
        recorder.clear();
        for (int i = 0; i < 6; ++i) {
            playOne(std::vector<Frame>(6, frame));
            step();
        }
        return recorder.frames().back();
    }

    OutputRecorder recorder{1000};
};

TEST_F(LevelsTest, VolumeIsWholeDecibelsHighByteFirstAndMuteSilencesEveryOutput) {
    const Frame full{4000000, -4000000, 8388607, -8388608};
    EXPECT_EQ(playConstant(full), full) << "0 dB plays unchanged";

    // The host's example: 45 dB of attenuation on channel 2 is sent as FF D3.
    ASSERT_EQ(setVolume(2, -45).outcome, ControlOutcome::Ack);
    ASSERT_EQ(setVolume(1, -6).outcome, ControlOutcome::Ack);
    ASSERT_EQ(setVolume(4, 12).outcome, ControlOutcome::Ack);
    std::vector<uint8_t> value(2);
    ASSERT_EQ(request(0xA1, kAudioGetCur, 0x0202, 0x0A01, value).outcome, ControlOutcome::Ack);
    EXPECT_EQ(value, (std::vector<uint8_t>{0xFF, 0xD3}));
    EXPECT_EQ(device.outputLevels().volumeDb(2), -45);
    EXPECT_EQ(device.outputLevels().volumeDb(4), 12) << "reported as set";

    const Frame attenuated = playConstant(full);
    EXPECT_EQ(attenuated[0], std::lround(4000000 * std::pow(10.0, -6 / 20.0)));
    EXPECT_EQ(attenuated[1], std::lround(-4000000 * std::pow(10.0, -45 / 20.0)));
    EXPECT_EQ(attenuated[2], full[2]);
    EXPECT_EQ(attenuated[3], full[3]) << "no gain above 0 dB";

    ASSERT_EQ(setMute(true).outcome, ControlOutcome::Ack);
    EXPECT_TRUE(device.outputLevels().muted());
    EXPECT_EQ(playConstant(full), Frame{});
    ASSERT_EQ(setMute(false).outcome, ControlOutcome::Ack);
    EXPECT_EQ(playConstant(full), attenuated);
}

TEST_F(LevelsTest, MalformedLevelRequestsStallAndChangeNothing) {
    std::vector<uint8_t> mute_two{2};
    EXPECT_EQ(request(0x21, kAudioSetCur, 0x0100, 0x0A01, mute_two).outcome, ControlOutcome::Stall);
    std::vector<uint8_t> level{0xFF, 0xF0};
    EXPECT_EQ(request(0x21, kAudioSetCur, 0x0205, 0x0A01, level).outcome, ControlOutcome::Stall);
    EXPECT_EQ(request(0x21, kAudioSetCur, 0x0200, 0x0A01, level).outcome, ControlOutcome::Stall);
    EXPECT_EQ(request(0x21, kAudioSetCur, 0x0201, 0x0B01, level).outcome, ControlOutcome::Stall);
    std::vector<uint8_t> one_byte{0xF0};
    EXPECT_EQ(request(0x21, kAudioSetCur, 0x0201, 0x0A01, one_byte).outcome, ControlOutcome::Stall);
    EXPECT_FALSE(device.outputLevels().muted());
    for (uint32_t c = 1; c <= kChannels; ++c) EXPECT_EQ(device.outputLevels().volumeDb(c), 0);
}

// Recording channels 3/4 carry playback 1/2 with loop 0 and playback 3/4 with loop 1, taken
// before the output levels.
TEST_F(LevelsTest, LoopStateChoosesThePlaybackPairRecordedOnChannels3And4) {
    std::array<uint8_t, kHidReportBytes> set_state{0x00, 0x11, 0x50, 0, 0};
    struct Case {
        uint8_t loop;
        Frame expected_recording;  // channels 3/4 of the last captured frame
    };
    ASSERT_EQ(setMute(true).outcome, ControlOutcome::Ack);
    for (const Case& c : {Case{1, {0, 0, 30, 40}}, Case{0, {0, 0, 10, 20}}}) {
        set_state[5] = c.loop;
        ASSERT_EQ(device.writeHidOutputReport(set_state), HidWriteResult::Accepted);
        std::vector<Frame> captured;
        for (int i = 0; i < 6; ++i) {
            playOne(std::vector<Frame>(6, Frame{10, 20, 30, 40}));
            step();
            captureOne(captured);
        }
        EXPECT_EQ(captured.back(), c.expected_recording) << "loop " << int{c.loop};
    }
}

}  // namespace
}  // namespace pellor::device::testing
