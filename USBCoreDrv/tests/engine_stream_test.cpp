#include <cstdio>

#include "USBCoreDrv/tests/stream_fixture.h"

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
                         [](const auto& info) {
                             return std::to_string(info.param.rate_hz) + "Hz_" + std::to_string(info.param.period_frames);
                         });

}  // namespace
}  // namespace core
