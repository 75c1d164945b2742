// A client process that ends mid-stream without a word to the core: an ASIO-style host killed
// between any two of its calls. Its handle's cleanup frees what it was given and switches its
// channels off; the endpoint client streams on sample-exact, the core and the device keep
// running, the next host is served, and the driver's unload at the end finds no pool left (the
// verifier fails the test otherwise).
#include "USBCoreDrv/tests/asio_fixture.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kKey = 0xD1ED;
constexpr uint32_t kRingFrames = 4096;

class ClientDeath : public StreamFixture, public ::testing::WithParamInterface<int> {};

// The host's calls in the order the ASIO driver makes them; the process ends after the first
// GetParam() of them.
TEST_P(ClientDeath, AHostKilledBetweenTwoCallsLeavesTheOtherClientStreamingSampleExact) {
    SCOPED_TRACE("seed " + std::to_string(TestSeed(1)) + " (PELLOR_SEED replays it)");
    startClient(48000, 256);
    auto& sim = machine().scheduler();
    sim.runFor(machine::Milliseconds(50));
    {
        auto host = std::make_unique<AsioHost>("asio host");
        uint8_t* view = nullptr;
        const std::function<void()> calls[] = {
            [&] { ASSERT_TRUE(host->open()); },
            [&] { ASSERT_EQ(host->allocate(1 << 16, kKey, &view), STATUS_SUCCESS); },
            [&] {
                nt::ProcessScope in_host(host->process());
                AsioHost::layOutRing(view, 0, kRingFrames);
                AsioHost::layOutRing(view, 32768, kRingFrames);
            },
            [&] { ASSERT_EQ(host->attach(DIR_CAPTURE, 0, view, kKey), STATUS_SUCCESS); },
            [&] { ASSERT_EQ(host->attach(DIR_PLAYBACK, 0, view + 32768, kKey), STATUS_SUCCESS); },
            [&] { ASSERT_EQ(host->switchChannels(1, 1, true), STATUS_SUCCESS); },
            [&] { sim.runFor(machine::Milliseconds(30)); },
        };
        for (int i = 0; i < GetParam(); ++i) {
            calls[i]();
            if (HasFatalFailure()) return;
        }
    }  // the process ends: its handles close, its views go
    // Its handle's cleanup took its shared block, its rings and its channels along.
    for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE}) {
        EXPECT_EQ(LoadShared(engine()->channelMask[CLIENT_ASIO][direction]), 0u) << "direction " << direction;
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch)
            EXPECT_EQ(LoadShared(engine()->asioRings[direction][ch]), nullptr) << "direction " << direction << " channel " << ch;
    }
    sim.runFor(machine::Milliseconds(300));
    EXPECT_TRUE(engine()->streaming);
    EXPECT_TRUE(LoadShared(engine()->captureAlive));
    EXPECT_TRUE(LoadShared(engine()->playbackAlive));

    // The next host is served: it records through a ring of its own.
    {
        AsioHost next("next asio host");
        uint8_t* view = nullptr;
        ASSERT_TRUE(next.open());
        ASSERT_EQ(next.allocate(1 << 16, kKey + 1, &view), STATUS_SUCCESS);
        SharedRing* ring = nullptr;
        {
            nt::ProcessScope in_next(next.process());
            ring = AsioHost::layOutRing(view, 0, kRingFrames);
        }
        ASSERT_EQ(next.attach(DIR_CAPTURE, 0, ring, kKey + 1), STATUS_SUCCESS);
        ASSERT_EQ(next.switchChannels(0, 1, true), STATUS_SUCCESS);
        sim.runFor(machine::Milliseconds(30));
        nt::ProcessScope in_next(next.process());
        EXPECT_GT(std::atomic_ref<uint32_t>(ring->writeIndex).load(), 0u) << "captured frames reach the new host";
    }  // it closes its handle without freeing: the cleanup does
    EXPECT_EQ(LoadShared(engine()->channelMask[CLIENT_ASIO][DIR_CAPTURE]), 0u);

    stopClient();
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError();
        EXPECT_TRUE(report.output[ch].ok()) << "output " << ch << ": " << report.output[ch].firstError();
    }
    machine().unplug();
    EXPECT_TRUE(logged("DRV DriverUnload"));
}

// Disabling the device (or any removal asked for, not a surprise) while a host reads its shared
// block would pull the memory from under it: it is refused until the host lets go, and a
// rebalance leaves the host's memory in place.
class HostViews : public StreamFixture {};

TEST_F(HostViews, ARemovalAskedForWaitsUntilNoProcessHasAView) {
    SCOPED_TRACE("seed " + std::to_string(TestSeed(1)) + " (PELLOR_SEED replays it)");
    startClient(48000, 256);
    auto& sim = machine().scheduler();
    sim.runFor(machine::Milliseconds(50));
    AsioHost host("asio host");
    uint8_t* view = nullptr;
    ASSERT_TRUE(host.open());
    ASSERT_EQ(host.allocate(1 << 16, kKey, &view), STATUS_SUCCESS);
    SharedRing* ring = nullptr;
    {
        nt::ProcessScope in_host(host.process());
        ring = AsioHost::layOutRing(view, 0, kRingFrames);
    }
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, ring, kKey), STATUS_SUCCESS);
    ASSERT_EQ(host.switchChannels(0, 1, true), STATUS_SUCCESS);
    auto written = [&] {
        nt::ProcessScope in_host(host.process());
        return std::atomic_ref<uint32_t>(ring->writeIndex).load();
    };

    sim.runFor(machine::Milliseconds(30));
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);
    const uint32_t before = written();
    sim.runFor(machine::Milliseconds(30));
    EXPECT_NE(written(), before) << "the host's ring still fills";
    EXPECT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_SUCCESS);
    sim.runFor(machine::Milliseconds(30));
    written();  // the view is still there to read

    host.close();
    stopClient();
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(fdo(), nullptr);
    EXPECT_TRUE(logged("DRV DriverUnload"));
    machine().unplug();
}

INSTANTIATE_TEST_SUITE_P(KilledAfterCalls, ClientDeath, ::testing::Range(0, 8));

}  // namespace
}  // namespace core
