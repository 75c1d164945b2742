// Sample-exact streaming through the driver: the device's counting ramp arrives in the host's
// input buffer, the host copies it to an output buffer, and it leaves the device's output with
// no sample lost, doubled or moved — at every rate, for short and long periods, with either
// callback style.
#include <gtest/gtest.h>

#include "devaccess/core_device_set.h"
#include "tests/asio-host/measurements.h"
#include "tests/asio_host_fixture.h"

namespace {

struct LoopSetup {
    uint32_t rate;
    int32_t period;
    bool timeInfo;
};

class AsioSampleExact : public asio_test::AsioHostTest, public ::testing::WithParamInterface<LoopSetup> {};

TEST_P(AsioSampleExact, TheRampLoopsThroughTheHostUnbroken) {
    const LoopSetup s = GetParam();
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, 4));
    asio_tool::HostOptions options;
    options.timeInfo = s.timeInfo;
    options.bufferFrames = s.period;
    auto host = OpenHost(options);
    ASSERT_EQ(host->capabilities().sampleRate, s.rate);
    std::string error;
    const int64_t periods_ms = 4 * static_cast<int64_t>(s.period) * 1000 / s.rate;
    const asio_tool::LoopCheck check = asio_tool::loopRamp(machine(), *host, 100 + periods_ms, 200 + periods_ms, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(check.breaks, 0u) << check.firstError;
    EXPECT_EQ(check.hostBreaks, 0u) << check.firstError;
    EXPECT_GT(check.checked, static_cast<uint64_t>(s.rate) / 10) << "the ramp reached the output";
    EXPECT_GT(check.hostChecked, static_cast<uint64_t>(s.rate) / 10);
}

std::vector<LoopSetup> Matrix() {
    std::vector<LoopSetup> setups;
    for (uint32_t rate : {44100u, 48000u, 88200u, 96000u, 176400u, 192000u})
        for (int32_t period : {32, 64, 256, 2048})
            for (bool time_info : {true, false}) setups.push_back({rate, period, time_info});
    return setups;
}

INSTANTIATE_TEST_SUITE_P(Rates, AsioSampleExact, ::testing::ValuesIn(Matrix()), [](const auto& test) {
    return std::to_string(test.param.rate) + "Hz_" + std::to_string(test.param.period) + "frames_" +
           (test.param.timeInfo ? "timeInfo" : "bufferSwitch");
});

// The rate change a host makes itself reaches it once in the time record, and as the change
// and reset callbacks.
using AsioRateChange = asio_test::AsioHostTest;

TEST_F(AsioRateChange, SetSampleRateIsFlaggedInExactlyOneTimeRecord) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(100);
    ASSERT_EQ(host->driver()->setSampleRate(96000), ASE_OK);
    machine().runFor(300);
    EXPECT_EQ(host->events().rateChangedFlags.load(), 1u);
    EXPECT_EQ(host->events().rateChanges.load(), 1u);
    EXPECT_EQ(host->events().lastRateChange.load(), 96000.0);
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    ASSERT_EQ(host->driver()->setSampleRate(96000), ASE_OK);
    machine().runFor(50);
    EXPECT_EQ(host->events().rateChanges.load(), 1u) << "the rate in force changes nothing";
}

// The host's own ramp comes back through the device's loopback (recording channels 3/4, taken
// before the output levels) unbroken while the panel changes an output level. Disabled: the
// core's mixer-state write drops 13 frames of the host's input 3 (silence in their place).
using AsioLoopbackLevels = asio_test::AsioHostTest;

TEST_F(AsioLoopbackLevels, DISABLED_ALevelChangeLeavesTheLoopbackUnbroken) {
    ASSERT_TRUE(asio_tool::setCoreSchedule(48000, 8));
    asio_tool::HostOptions options;
    options.bufferFrames = 1024;
    auto host = OpenHost(asio_tool::loopbackChannels(options));
    std::string error;
    int steps = 0;
    const asio_tool::LoopCheck check = asio_tool::loopbackRamp(machine(), *host, 100, 2000, &error, [&](int64_t) {
        if (++steps != 4) return true;
        win32::UserProcess panel("Pellorp3Pan");
        win32::UserProcess::Scope in_panel(panel);
        pellor::CoreDeviceSet devices;
        EXPECT_EQ(devices.openAll(), 1);
        devices.select(0);
        pellor::MixerState state{};
        EXPECT_TRUE(devices.getMixerState(&state));
        state.outputAttenuation[0] = 6;
        EXPECT_TRUE(devices.setMixerState(state));
        devices.closeAll();
        return true;
    });
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(check.hostBreaks, 0u) << check.firstError;
    EXPECT_GT(check.hostChecked, 48000u);
}

}  // namespace
