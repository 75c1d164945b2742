// An ASIO-style host loops what it records on hardware input 1 (routed onto its capture
// channel) back to output 1: the ramp must come out intact, and the round trip's length in
// frames is what a musician hears as latency.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/device/ramp.h"
#include "platform/machine/testing/seed.h"
#include "system/pellor_system.h"
#include "tests/asio-loop/asio_loop_host.h"

namespace {

struct LoopSetup {
    uint32_t period_frames;
    uint32_t usb_buffers;
};

class AsioRoundTrip : public ::testing::TestWithParam<LoopSetup> {};

TEST_P(AsioRoundTrip, HardwareInputLoopsThroughTheHostToTheOutputSampleExact) {
    const LoopSetup s = GetParam();
    const uint64_t seed = machine::testing::Seed(11);
    {
        pellor::PellorSystem pc(pellor::SystemOptions{seed, false, "", 1, false, [seed](const std::string& text) {
                                                          ADD_FAILURE() << "verifier (seed " << seed << "): " << text;
                                                      }});
        pc.device().setInputGenerator(0, pellor::device::InputGenerator::ramp());  // frame n converted at n
        pellor::device::RampChecker looped(0);
        int64_t latency = -1;
        bool checking = false;
        pc.device().setOutputTap([&](std::span<const pellor::device::Frame> frames) {
            uint64_t first = pc.device().framesConverted() - frames.size();
            for (size_t i = 0; i < frames.size(); ++i) {
                int32_t sample = frames[i][0];
                if (sample == 0) continue;
                if (latency < 0) latency = static_cast<int64_t>(first + i) - (sample & static_cast<int32_t>(pellor::device::kRampFrameMask));
                if (checking) looped.feed(sample);
            }
        });
        pc.plug();
        tools::AsioLoopHost host;
        ASSERT_TRUE(host.start(tools::AsioLoopSettings{s.period_frames, s.usb_buffers}));
        pc.runFor(machine::Milliseconds(100));
        latency = -1;  // measured again once everything runs
        checking = true;
        pc.runFor(machine::Milliseconds(500));
        std::printf("[ round trip ] 48000 Hz, period %4u, %u USB buffers: %lld frames (%.2f ms), %llu periods\n",
                    s.period_frames, s.usb_buffers, static_cast<long long>(latency), static_cast<double>(latency) / 48.0,
                    static_cast<unsigned long long>(host.stats().periods));
        EXPECT_TRUE(looped.ok()) << looped.firstError();
        EXPECT_GT(looped.checked(), 20000u);
        EXPECT_GT(host.stats().periods, 500u * 48 / s.period_frames / 2);
        EXPECT_GT(latency, 0);
        host.stop();
        pc.unplug();
    }
    if (::testing::Test::HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed));
}

INSTANTIATE_TEST_SUITE_P(Periods, AsioRoundTrip,
                         ::testing::Values(LoopSetup{32, 2}, LoopSetup{32, 4}, LoopSetup{64, 2}, LoopSetup{64, 4}, LoopSetup{256, 2},
                                           LoopSetup{256, 4}),
                         [](const auto& test) {
                             return std::to_string(test.param.period_frames) + "frames_" +
                                    std::to_string(test.param.usb_buffers) + "buffers";
                         });

}  // namespace
