// The converters seen from the bus: capture packets follow the clock and carry the inputs
// sample-exactly; OUT packets reach the outputs unchanged; the FIFOs count what they lose.
#include <gtest/gtest.h>

#include "platform/device/output_recorder.h"
#include "platform/device/ramp.h"
#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

class StreamingTest : public BusFixture {
protected:
    void SetUp() override {
        startStreaming();
        device.setInputGenerator(0, InputGenerator::ramp());
        device.setInputGenerator(1, InputGenerator::ramp());
    }

    // Host behaviour with implicit feedback: each microframe collect one capture packet and
    // send as many frames of the playback ramp as it carried.
    void loopRamp(uint64_t microframes, std::vector<Frame>& captured) {
        for (uint64_t i = 0; i < microframes; ++i) {
            step();
            const size_t before = captured.size();
            captureOne(captured);
            std::vector<Frame> out;
            for (size_t f = before; f < captured.size(); ++f, ++played_) {
                Frame frame;
                for (uint32_t c = 0; c < kChannels; ++c) frame[c] = rampSample(played_, c);
                out.push_back(frame);
            }
            ASSERT_EQ(playOne(out), PacketOutcome::Ok);
        }
    }

    static void expectRamp(const std::vector<Frame>& frames, uint32_t channel, uint32_t ramp_channel) {
        RampChecker checker(ramp_channel);
        for (const Frame& f : frames) checker.feed(f[channel]);
        EXPECT_TRUE(checker.ok()) << "channel " << channel << ": " << checker.firstError();
    }

    uint64_t played_ = 0;
};

TEST_F(StreamingTest, CapturePacketsFollowTheClockAndCarryTheInputsExactly) {
    device.setClockDrift(300.0);
    device.setClockJitter(8000, 42);
    std::vector<Frame> captured;
    uint32_t min_frames = ~0u, max_frames = 0;
    for (int i = 0; i < 8000; ++i) {
        step();
        const size_t before = captured.size();
        const IsoInResult result = captureOne(captured);
        ASSERT_EQ(result.outcome, PacketOutcome::Ok);
        ASSERT_LE(result.bytes, kIsoPacketBytesMax);
        const auto frames = static_cast<uint32_t>(captured.size() - before);
        min_frames = std::min(min_frames, frames);
        max_frames = std::max(max_frames, frames);
    }
    EXPECT_EQ(min_frames, 5u);
    EXPECT_EQ(max_frames, 7u);
    EXPECT_NEAR(static_cast<double>(captured.size()), 48000 * 1.0003, 1.0);
    EXPECT_EQ(captured.front()[0], rampSample(0, 0)) << "the ramp starts at frame 0 when installed";
    expectRamp(captured, 0, 0);
    expectRamp(captured, 1, 1);
    EXPECT_EQ(device.counters().adc_overruns.frames, 0u);
}

TEST_F(StreamingTest, PlayedFramesReachTheOutputsUnchangedAndLoopBack) {
    OutputRecorder recorder(100000);
    device.setOutputTap([&](std::span<const Frame> frames) { recorder.append(frames); });
    std::vector<Frame> captured;
    loopRamp(8000, captured);

    // Outputs: silence while the DAC fills to its start level, then the ramp on all channels.
    ASSERT_EQ(recorder.frames().size(), 48000u);
    for (uint32_t c = 0; c < kChannels; ++c) expectRamp(recorder.frames(), c, c);
    const StreamCounters counters = device.counters();
    EXPECT_EQ(counters.dac_underruns.events, 0u);
    EXPECT_EQ(counters.dac_overruns.events, 0u);
    // Loop 0: recording 3/4 carry playback 1/2.
    expectRamp(captured, 2, 0);
    expectRamp(captured, 3, 1);
}

TEST_F(StreamingTest, AdcOverrunsWhenNoPacketCollectsAndCountsEachEpisodeOnce) {
    idle(20);  // 120 frames into a FIFO of 52
    EXPECT_EQ(device.counters().adc_overruns.events, 1u);
    EXPECT_EQ(device.counters().adc_overruns.frames, 120u - Adc::kFifoFrames);

    // Collecting again drains it 26 frames a packet (the first microframe's frames still find
    // it full); the ramp shows one gap.
    std::vector<Frame> captured = capture(6);
    EXPECT_EQ(captured.size(), Adc::kFifoFrames + 5 * 6);
    RampChecker checker(0);
    for (const Frame& f : captured) checker.feed(f[0]);
    EXPECT_EQ(checker.errors(), 1u);

    idle(20);
    EXPECT_EQ(device.counters().adc_overruns.events, 2u);
}

TEST_F(StreamingTest, DacUnderrunsWhenPacketsStopAndOverrunsWhenTheyFlood) {
    std::vector<Frame> captured;
    loopRamp(100, captured);
    EXPECT_EQ(device.counters().dac_underruns.events, 0u);

    capture(10);  // no OUT packets: the FIFO of 12 runs dry after two microframes
    FifoLoss under = device.counters().dac_underruns;
    EXPECT_EQ(under.events, 1u);
    EXPECT_EQ(under.frames, 10u * 6 - 12);

    // Flooding: 26 frames a microframe where 6 are played. The FIFO of 256 fills in 13
    // microframes; from then on each packet loses its tail, one loss event per packet.
    const std::vector<Frame> flood(26, Frame{1, 2, 3, 4});
    for (int i = 0; i < 20; ++i) {
        step();
        playOne(flood);
    }
    EXPECT_EQ(device.counters().dac_overruns.events, 8u);
    EXPECT_EQ(device.counters().dac_overruns.frames, 10u + 7 * 20);
    EXPECT_EQ(device.dacFifoFrames(), Dac::kFifoFrames);
}

TEST_F(StreamingTest, StatusEndpointSendsEmptyPacketsAndTakesNoFrames) {
    idle(2);
    uint8_t packet[kIsoPacketBytesMax];
    const IsoInResult status = device.isoIn(kStatusEndpoint, microframe, packet);
    EXPECT_EQ(status.outcome, PacketOutcome::Ok);
    EXPECT_EQ(status.bytes, 0);
    EXPECT_EQ(device.adcFifoFrames(), 12u);
    EXPECT_EQ(device.isoIn(kHidInEndpoint, microframe, packet).outcome, PacketOutcome::NoResponse);
}

TEST_F(StreamingTest, StoppedStreamsCountNothing) {
    selectAlternate(kCaptureInterface, 0);
    selectAlternate(kPlaybackInterface, 0);
    idle(100);
    const StreamCounters counters = device.counters();
    EXPECT_EQ(counters.adc_overruns.events + counters.dac_underruns.events, 0u);
    EXPECT_EQ(device.framesConverted(), 600u) << "the converters keep running";
    EXPECT_EQ(playOne({Frame{}}), PacketOutcome::NoResponse);
}

TEST_F(StreamingTest, MalformedOutPacketsPlayTheirWholeFramesAndAreCounted) {
    std::vector<uint8_t> packet(2 * kBytesPerFrame + 5, 0x11);
    EXPECT_EQ(device.isoOut(kPlaybackEndpoint, microframe, packet), PacketOutcome::Ok);
    EXPECT_EQ(device.dacFifoFrames(), 2u);
    packet.assign(kIsoPacketBytesMax + kBytesPerFrame, 0x22);
    EXPECT_EQ(device.isoOut(kPlaybackEndpoint, microframe, packet), PacketOutcome::Ok);
    EXPECT_EQ(device.dacFifoFrames(), 2u + 26);
    EXPECT_EQ(device.counters().malformed_out_packets, 2u);
}

}  // namespace
}  // namespace pellor::device::testing
