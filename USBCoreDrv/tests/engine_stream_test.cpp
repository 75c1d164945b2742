#include <cstdio>

#include "USBCoreDrv/tests/stream_fixture.h"
#include "platform/usb/host_controller.h"

namespace core {
namespace {

struct Config {
    uint32_t rate_hz;
    uint32_t period_frames;
};

class SampleExactPath : public StreamFixture, public ::testing::WithParamInterface<Config> {};

// A ramp on each device input reaches the client's capture ring, and a ramp the client plays
// leaves the device's outputs (and comes back on capture channels 3 and 4 through the device's
// loopback), with no sample lost, doubled or moved to another channel.
TEST_P(SampleExactPath, RampsCrossTheCoreBothWays) {
    const Config c = GetParam();
    startClient(c.rate_hz, c.period_frames);
    machine().scheduler().runFor(machine::Milliseconds(600));
    stopClient();
    auto counters = machine().device().counters();
    std::printf("[ latency  ] %6u Hz, period %4u: capture %lld frames, playback %lld frames\n", c.rate_hz,
                c.period_frames, static_cast<long long>(report.captureLatencyFrames),
                static_cast<long long>(report.playbackLatencyFrames));
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError()
                                             << " (checked " << report.capture[ch].checked() << ")";
        EXPECT_TRUE(report.output[ch].ok()) << "output " << ch << ": " << report.output[ch].firstError()
                                            << " (checked " << report.output[ch].checked() << ")";
        EXPECT_GT(report.capture[ch].checked(), c.rate_hz / 4);
        EXPECT_GT(report.output[ch].checked(), c.rate_hz / 4);
    }
    (void)counters;
    machine().unplug();
}

std::vector<Config> AllConfigs() {
    std::vector<Config> configs;
    for (uint32_t rate : pellor::kSampleRateTable)
        for (uint32_t frames : {32u, 44u, 45u, 256u, 2048u}) configs.push_back({rate, frames});
    return configs;
}

INSTANTIATE_TEST_SUITE_P(RatesAndPeriods, SampleExactPath, ::testing::ValuesIn(AllConfigs()),
                         [](const auto& test) {
                             return std::to_string(test.param.rate_hz) + "Hz_" + std::to_string(test.param.period_frames);
                         });

}  // namespace
}  // namespace core

namespace core {
namespace {

struct Drift {
    uint32_t rate_hz;
    double drift_ppm;
};

class ClockDrift : public StreamFixture, public ::testing::WithParamInterface<Drift> {};

// The device's own clock runs fast or slow; playback follows it through the frame counts
// capture measures, so the DAC's FIFO never runs dry or over once streaming has settled.
TEST_P(ClockDrift, FullDuplexSoakKeepsTheDacFifoAndTheRampsIntact) {
    const Drift d = GetParam();
    const char* soak = std::getenv("PELLOR_SOAK_SECONDS");
    const int64_t seconds = soak != nullptr ? std::atoll(soak) : 60;
    clientWakeNs = machine::Milliseconds(10);
    machine().device().setClockDrift(d.drift_ppm);
    startClient(d.rate_hz, 256);
    machine().scheduler().runFor(machine::Milliseconds(200));
    auto settled = machine().device().counters();
    machine().scheduler().runFor(machine::Seconds(seconds));
    auto after = machine().device().counters();
    stopClient();
    std::printf("[ drift    ] %6u Hz %+6.0f ppm, %lld s: DAC FIFO %zu frames, underruns %llu, overruns %llu\n", d.rate_hz,
                d.drift_ppm, static_cast<long long>(seconds), machine().device().dacFifoFrames(),
                static_cast<unsigned long long>(after.dac_underruns.events),
                static_cast<unsigned long long>(after.dac_overruns.events));
    EXPECT_EQ(after.dac_underruns.events, settled.dac_underruns.events);
    EXPECT_EQ(after.dac_overruns.events, settled.dac_overruns.events);
    EXPECT_EQ(after.adc_overruns.events, settled.adc_overruns.events);
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError();
        EXPECT_TRUE(report.output[ch].ok()) << "output " << ch << ": " << report.output[ch].firstError();
        EXPECT_GT(report.capture[ch].checked(), static_cast<uint64_t>(seconds) * d.rate_hz * 9 / 10);
    }
    machine().unplug();
}

INSTANTIATE_TEST_SUITE_P(Soak, ClockDrift,
                         ::testing::Values(Drift{48000, -200}, Drift{48000, 0}, Drift{48000, 200}, Drift{44100, -200},
                                           Drift{44100, 0}, Drift{44100, 200}),
                         [](const auto& test) {
                             return std::to_string(test.param.rate_hz) + "Hz_" +
                                    (test.param.drift_ppm < 0 ? "minus" : "plus") +
                                    std::to_string(static_cast<int>(std::abs(test.param.drift_ppm))) + "ppm";
                         });

class StreamFaults : public StreamFixture {};

// Packets the controller skips now and then cost at most the frames they carried; no
// channel slips and the streams keep running.
TEST_F(StreamFaults, SkippedPacketsAndSkippedPlaybackTransfersKeepStreamingAlive) {
    auto& faults = machine().device().faults();
    faults.failPackets(0x82, pellor::device::PacketFault::NotAccessed, pellor::device::FaultSchedule::random(0.001, 42));
    faults.failPackets(0x03, pellor::device::PacketFault::NotAccessed, pellor::device::FaultSchedule::random(0.001, 43));
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Seconds(5));
    EXPECT_TRUE(engine()->streaming);
    EXPECT_EQ(engine()->captureStream->outstanding, 10);
    EXPECT_EQ(engine()->playbackStream->outstanding, 4);
    stopClient();
    EXPECT_EQ(report.wrongChannel, 0u);
    // 80000 packets at 1 in 1000; each lost packet carried 6 frames.
    const uint64_t lost_samples = 6 * machine().hostController().counters().isoPacketErrors;
    EXPECT_LE(lost_samples, 6u * 160);
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].locked());
        EXPECT_LE(report.capture[ch].errors(), lost_samples) << "capture " << ch;
        EXPECT_LE(report.output[ch].errors(), lost_samples) << "output " << ch;
    }
    machine().unplug();
}

TEST_F(StreamFaults, WholePlaybackTransfersSkippedByTheControllerAreSentAgain) {
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Milliseconds(100));
    machine().device().faults().failPackets(0x03, pellor::device::PacketFault::NotAccessed,
                                            pellor::device::FaultSchedule::nextPackets(16));
    machine().scheduler().runFor(machine::Milliseconds(200));
    EXPECT_EQ(engine()->playbackStream->outstanding, 4);
    EXPECT_TRUE(engine()->playbackAlive);
    stopClient();
    machine().unplug();
}

TEST_F(StreamFaults, ADeviceThatStopsAnsweringRetiresCaptureAndTheNextRunRequestStopsStreaming) {
    startClient(48000, 256);
    machine().device().faults().failPackets(0x82, pellor::device::PacketFault::NoResponse,
                                            pellor::device::FaultSchedule::always());
    machine().scheduler().runFor(machine::Milliseconds(30));
    EXPECT_EQ(engine()->captureStream->outstanding, 0);
    EXPECT_FALSE(engine()->captureAlive);
    EXPECT_TRUE(engine()->streaming);
    SwitchChannel(engine(), pellor::CLIENT_ENDPOINT, pellor::DIR_CAPTURE, 0, true);
    EXPECT_FALSE(engine()->streaming);
    stopClient();
    machine().unplug();
}

TEST_F(StreamFaults, SurpriseRemovalWhileStreamingRetiresEveryTransferAndFreesEverything) {
    startClient(96000, 64);
    machine().scheduler().runFor(machine::Milliseconds(50));
    stopClient(false);  // the client keeps its rings attached; the device just goes
    machine().unplug();
    EXPECT_EQ(fdo(), nullptr);
    EXPECT_TRUE(logged("DRV DriverUnload"));  // the unload found no pool left: the verifier would fail the test
}

}  // namespace
}  // namespace core
