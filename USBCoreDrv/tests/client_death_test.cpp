// A client process that ends mid-stream without a word to the core: an ASIO-style host killed
// between any two of its calls. The endpoint client streams on sample-exact, the core and the
// device keep running, and the driver's unload at the end finds no pool left (the verifier
// fails the test otherwise).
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
    sim.runFor(machine::Milliseconds(300));
    EXPECT_TRUE(engine()->streaming);
    EXPECT_TRUE(LoadShared(engine()->captureAlive));
    EXPECT_TRUE(LoadShared(engine()->playbackAlive));
    stopClient();
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError();
        EXPECT_TRUE(report.output[ch].ok()) << "output " << ch << ": " << report.output[ch].firstError();
    }
    machine().unplug();
    EXPECT_TRUE(logged("DRV DriverUnload"));
}

INSTANTIATE_TEST_SUITE_P(KilledAfterCalls, ClientDeath, ::testing::Range(0, 8));

}  // namespace
}  // namespace core
