// The loopback cable: an output jack heard on an input jack through both converters' delays.
// The digital loopback on recording channel 3 carries the same playback frames with no delay,
// so it shows what the cable must deliver 32 frames later.
#include <gtest/gtest.h>

#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

class CableTest : public BusFixture {
protected:
    void SetUp() override { startStreaming(); }

    // Plays a counting signal on output 1 and captures every microframe.
    std::vector<Frame> playCounting(int microframes) {
        std::vector<Frame> captured;
        for (int m = 0; m < microframes; ++m) {
            std::vector<Frame> frames(6);
            for (Frame& f : frames) f = {++next_, 0, 0, 0};
            playOne(frames);
            step();
            captureOne(captured);
        }
        return captured;
    }

    int32_t next_ = 0;
};

TEST_F(CableTest, OutputOneArrivesOnInputTwoThirtyTwoFramesLater) {
    device.plugCable(0, 1);
    const std::vector<Frame> captured = playCounting(40);
    ASSERT_GT(captured.size(), 100u);
    size_t compared = 0;
    for (size_t i = kCableDelayFrames; i < captured.size(); ++i) {
        EXPECT_EQ(captured[i][1], captured[i - kCableDelayFrames][2]) << "frame " << i;
        compared += captured[i][1] != 0;
    }
    EXPECT_GT(compared, 100u) << "the signal went through";
    EXPECT_EQ(captured[kCableDelayFrames - 1][1], 0) << "the line starts silent";
}

TEST_F(CableTest, MuteSilencesTheCableAndUnpluggingGivesTheInputBack) {
    device.setInputGenerator(1, InputGenerator::ramp());
    device.plugCable(0, 1);
    ASSERT_EQ(setMute(true).outcome, ControlOutcome::Ack);
    std::vector<Frame> captured = playCounting(20);
    for (size_t i = 0; i < captured.size(); ++i) EXPECT_EQ(captured[i][1], 0) << "frame " << i;
    EXPECT_NE(captured.back()[2], 0) << "the digital loopback is before the levels";

    device.unplugCable();
    captured = playCounting(4);
    EXPECT_NE(captured.back()[1], 0) << "the generator is heard again";
    EXPECT_THROW(device.plugCable(2, 0), std::invalid_argument);
}

}  // namespace
}  // namespace pellor::device::testing
