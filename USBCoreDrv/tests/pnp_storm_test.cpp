// A Plug and Play storm: on each seed, cycle after cycle of plugging in, a client streaming
// through the core link (and on half the cycles an ASIO-style host streaming through its shared
// block, its handle held to the end), and a seeded mix of rebalance, disable and enable, sleep
// and resume, ending in surprise removal while the streams run, or while a panel request is
// inside the driver. The verifier checks every rule as it goes, and every removal unloads the driver,
// which fails the test on any pool left behind: zero findings and zero leaks per cycle.
// PELLOR_STORM_CYCLES sets the cycles per seed (100 by default; scripts/stress.sh runs 1000).
#include <cstdlib>
#include <random>

#include "USBCoreDrv/tests/asio_fixture.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace core {
namespace {

using namespace pellor;

int CyclesFromEnv() {
    const char* text = std::getenv("PELLOR_STORM_CYCLES");
    return text != nullptr ? std::atoi(text) : 100;
}

class PlugAndPlayStorm : public StreamFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    PlugAndPlayStorm() : StreamFixture(TestSeed(GetParam())), seed_(TestSeed(GetParam())), random_(seed_) {}

    machine::TimeNs someMilliseconds(int most) {
        return machine::Milliseconds(std::uniform_int_distribution<int>(1, most)(random_));
    }

    // A panel request that is inside the driver (eight level requests to the device, each taking
    // bus time) when the device is pulled out; the panel closes its handle after it returns.
    void unplugDuringARequest() {
        AsioHost panel("Pellorp3Pan");  // a program with the core open; the panel here
        ASSERT_TRUE(panel.open());
        auto& sim = machine().scheduler();
        MixerState state = DefaultMixerState();
        for (uint32_t& attenuation : state.outputAttenuation) attenuation = 6;
        auto request = sim.spawn("panel request", [&] {
            panel.sendState(MIXER_SET_STATE, &state);
        });
        sim.sleepFor(machine::Microseconds(std::uniform_int_distribution<int>(1, 900)(random_)));
        machine().unplug();
        sim.join(request);
        panel.close();
        nt::PnpWaitIdle();  // the removal follows the last close
    }

    // An ASIO-style host recording and playing channel 1 through its own shared block, its handle
    // held through the whole cycle.
    std::unique_ptr<AsioHost> startAsioHost() {
        auto host = std::make_unique<AsioHost>("asio host");
        constexpr uint64_t kKey = 0x5702;
        uint8_t* view = nullptr;
        EXPECT_TRUE(host->open());
        EXPECT_EQ(host->allocate(1 << 16, kKey, &view), STATUS_SUCCESS);
        if (view == nullptr) return host;
        {
            nt::ProcessScope in_host(host->process());
            AsioHost::layOutRing(view, 0, 4096);
            AsioHost::layOutRing(view, 32768, 4096);
        }
        EXPECT_EQ(host->attach(DIR_CAPTURE, 0, view, kKey), STATUS_SUCCESS);
        EXPECT_EQ(host->attach(DIR_PLAYBACK, 0, view + 32768, kKey), STATUS_SUCCESS);
        EXPECT_EQ(host->switchChannels(1, 1, true), STATUS_SUCCESS);
        return host;
    }

    uint64_t seed_;
    std::mt19937_64 random_;
};

TEST_P(PlugAndPlayStorm, EveryCycleEndsWithNoFindingAndNothingLeft) {
    SCOPED_TRACE("seed " + std::to_string(seed_) + " (PELLOR_SEED replays it)");
    const int cycles = CyclesFromEnv();
    auto& sim = machine().scheduler();
    for (int cycle = 0; cycle < cycles && !HasFailure(); ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        machine().plug();
        ASSERT_NE(fdo(), nullptr);
        attachClient();
        std::unique_ptr<AsioHost> asio;
        if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) asio = startAsioHost();
        sim.runFor(someMilliseconds(20));
        for (int step = std::uniform_int_distribution<int>(0, 3)(random_); step > 0; --step) {
            switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
                case 0:
                    ASSERT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_SUCCESS);
                    break;
                case 1:
                    if (asio != nullptr) {  // refused while the host has its block mapped
                        ASSERT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);
                        break;
                    }
                    ASSERT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
                    sim.runFor(someMilliseconds(5));
                    ASSERT_EQ(nt::PnpEnableDevice(machine().devicePdo()), STATUS_SUCCESS);
                    break;
                default:
                    machine().sleep();
                    sim.runFor(someMilliseconds(20));
                    machine().resume();
                    break;
            }
            ASSERT_NE(fdo(), nullptr);
            EXPECT_EQ(fdo()->pnpState, PNP_STARTED);
            sim.runFor(someMilliseconds(10));
        }
        if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
            unplugDuringARequest();
        } else {
            machine().unplug();  // surprise removal with the streams running
        }
        if (asio != nullptr) {
            sim.runFor(someMilliseconds(5));  // the host still holds its handle on the removed device
            asio.reset();
            nt::PnpWaitIdle();  // the removal follows the last close
        }
        stopClient(false);
        ASSERT_EQ(fdo(), nullptr);
        EXPECT_TRUE(logged("DRV DriverUnload"));
        nt::ClearMachineLog();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlugAndPlayStorm, ::testing::Range<uint64_t>(1, 11));

}  // namespace
}  // namespace core
