#include <random>

#include "USBCoreDrv/engine/mixer_apply.h"
#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/nt/user_memory.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kKey = 0x5EED;
constexpr uint32_t kRingFrames = 4096;

class AsioRoutingTest : public StreamFixture {
protected:
    void SetUp() override {
        startClient(48000, 256);
        ASSERT_TRUE(host.open());
        ASSERT_EQ(host.allocate(1 << 20, kKey, &view), STATUS_SUCCESS);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        stopClient();
        host.close();
        machine().unplug();
    }
    void apply(const MixerState& state) {
        MixerState sent = state;
        ASSERT_EQ(host.sendState(MIXER_SET_STATE, &sent), STATUS_SUCCESS);
    }
    // Runs the machine while the host drains `ring` once per millisecond, into `checker` once
    // the stream has settled (what the device converted before streaming began may be cut).
    void runDraining(SharedRing* ring, device::RampChecker& checker, machine::TimeNs duration) {
        auto& sim = machine().scheduler();
        machine::TimeNs settled = sim.now() + machine::Milliseconds(30);
        for (machine::TimeNs end = sim.now() + duration; sim.now() < end;) {
            sim.sleepFor(machine::Milliseconds(1));
            nt::ProcessScope in_host(host.process());
            bool check = sim.now() >= settled;
            DrainSharedRing(ring, [&](int32_t sample) {
                if (check) checker.feed(sample >> 8);
            });
        }
    }

    AsioHost host{"asio host"};
    uint8_t* view = nullptr;
};

TEST_F(AsioRoutingTest, EndpointPlaybackRoutedToAsioCaptureArrivesIntactAndStillPlays) {
    SharedRing* ring = AsioHost::layOutRing(view, 0, kRingFrames);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, ring, kKey), STATUS_SUCCESS);
    MixerState state = engine()->mixer;
    state.routes[CLIENT_ENDPOINT][0] = {1, 0, CLIENT_ASIO, 0, 0, 0, 0};
    state.routes[CLIENT_ASIO][0].captureRouted = 1;
    apply(state);
    ASSERT_EQ(host.switchChannels(0, 1, true), STATUS_SUCCESS);
    device::RampChecker routed(0);  // the endpoint's playback channel 0 carries ramp channel 0
    runDraining(ring, routed, machine::Milliseconds(300));
    EXPECT_TRUE(routed.ok()) << routed.firstError();
    EXPECT_GT(routed.checked(), 10000u);
    EXPECT_TRUE(report.output[0].ok()) << report.output[0].firstError();
    EXPECT_EQ(engine()->status->routingActive, 1u);
}

TEST_F(AsioRoutingTest, AHardwareInputRoutedByClientThreeIsCopiedOntoTheBus) {
    SharedRing* ring = AsioHost::layOutRing(view, 0, kRingFrames);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 1, ring, kKey), STATUS_SUCCESS);
    MixerState state = engine()->mixer;
    state.routes[CLIENT_INPUTS][0] = {1, 0, CLIENT_ASIO, 0, 1, 0, 0};
    state.routes[CLIENT_ASIO][1].captureRouted = 1;
    apply(state);
    ASSERT_EQ(host.switchChannels(0, 2, true), STATUS_SUCCESS);
    device::RampChecker input(0);  // hardware input 1's ramp, not doubled
    runDraining(ring, input, machine::Milliseconds(300));
    EXPECT_TRUE(input.ok()) << input.firstError();
    EXPECT_GT(input.checked(), 10000u);
}

// A hostile host rewrites its ring headers while streaming: the core reads nothing outside the
// block (AddressSanitizer watches) and the endpoint's audio goes on untouched.
TEST_F(AsioRoutingTest, HostileRingHeadersNeitherEscapeTheBlockNorStopTheOtherChannels) {
    SharedRing* rings[4];
    for (uint32_t i = 0; i < 4; ++i) {
        rings[i] = AsioHost::layOutRing(view, i * (kRingFrames * 4 + 64), kRingFrames);
        ASSERT_EQ(host.attach(i < 2 ? DIR_PLAYBACK : DIR_CAPTURE, i % 2, rings[i], kKey), STATUS_SUCCESS);
    }
    ASSERT_EQ(host.switchChannels(3, 3, true), STATUS_SUCCESS);
    std::mt19937 random(TestSeed(20261215));
    const uint32_t values[] = {0, 3, 1u << 31, 0xFFFFFFFF, 1u << 20, 4096, 40, 1u << 24, 1u << 25};
    auto& sim = machine().scheduler();
    int rewrites = 0;
    for (int step = 0; step < 500; ++step) {
        for (int k = 0; k < 10; ++k, ++rewrites) {
            SharedRing* ring = rings[random() % 4];
            uint32_t value = random() % 2 ? values[random() % std::size(values)] : static_cast<uint32_t>(random());
            uint32_t* fields[] = {&ring->capacity, &ring->writeIndex, &ring->readIndex, &ring->indexMask,
                                  &ring->slotMask, &ring->elementBytes, &ring->dataOffset, &ring->pendingRead};
            *fields[random() % std::size(fields)] = value;
        }
        sim.sleepFor(machine::Microseconds(700));
    }
    std::printf("[ hostile  ] %d header rewrites over %.1f s\n", rewrites, 500 * 0.7e-3);
    EXPECT_TRUE(engine()->streaming);
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << report.capture[ch].firstError();
        EXPECT_TRUE(report.output[ch].ok() || ch < 2) << report.output[ch].firstError();
    }
}

TEST_F(AsioRoutingTest, SharedBlockKeysAndASecondLiveHost) {
    for (uint32_t i = 0; i < 65536; i += 4096) EXPECT_EQ(view[i], 0);
    uint8_t* again = nullptr;
    EXPECT_EQ(host.allocate(65536, kKey, &again), STATUS_SUCCESS);  // no channel runs: replaced
    ASSERT_NE(again, nullptr);

    SharedRing* ring = AsioHost::layOutRing(again, 0, kRingFrames);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, ring, kKey), STATUS_SUCCESS);
    ASSERT_EQ(host.switchChannels(0, 1, true), STATUS_SUCCESS);
    engine()->status->asioHeartbeat = 20;

    // The host itself cannot replace the block it streams on; another program cannot touch it.
    uint8_t* refused = reinterpret_cast<uint8_t*>(1);
    EXPECT_EQ(host.allocate(65536, kKey, &refused), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(refused, nullptr);
    AsioHost second("second host");
    ASSERT_TRUE(second.open());
    EXPECT_EQ(second.allocate(65536, kKey, &refused), STATUS_ACCESS_DENIED);

    // Outside the block, or a header too close to its end.
    EXPECT_EQ(host.attach(DIR_CAPTURE, 1, again + 65536 - 8, kKey), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(host.attach(DIR_CAPTURE, 1, again - 64, kKey), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(engine()->asioRings[DIR_CAPTURE][1], nullptr);

    // Another key frees the block and detaches every ring; the period event goes on while the
    // ASIO masks are on.
    KEVENT period;
    KeInitializeEvent(&period, NotificationEvent, FALSE);
    fdo()->core->eventSlots[EVENT_ASIO_PERIOD] = &period;
    EXPECT_EQ(host.attach(DIR_CAPTURE, 0, nullptr, kKey + 1), STATUS_SUCCESS);
    EXPECT_EQ(engine()->asioRings[DIR_CAPTURE][0], nullptr);
    machine().scheduler().runFor(machine::Milliseconds(20));
    EXPECT_EQ(KeReadStateEvent(&period), 1);

    // Freeing with size 0 detaches the rings the same way; the event goes on too.
    uint8_t* third = nullptr;
    engine()->status->asioHeartbeat = 0;
    ASSERT_EQ(host.allocate(65536, kKey, &third), STATUS_SUCCESS);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, AsioHost::layOutRing(third, 0, kRingFrames), kKey), STATUS_SUCCESS);
    EXPECT_NE(engine()->asioRings[DIR_CAPTURE][0], nullptr);
    uint8_t* none = nullptr;
    EXPECT_EQ(host.allocate(0, kKey, &none), STATUS_SUCCESS);
    EXPECT_EQ(engine()->asioRings[DIR_CAPTURE][0], nullptr);
    KeClearEvent(&period);
    machine().scheduler().runFor(machine::Milliseconds(20));
    EXPECT_EQ(KeReadStateEvent(&period), 1);
    fdo()->core->eventSlots[EVENT_ASIO_PERIOD] = nullptr;
    ASSERT_EQ(host.switchChannels(1, 1, false), STATUS_SUCCESS);
}

TEST_F(AsioRoutingTest, TwoPanelViewsAndOneUnmapAndAHostThatEndsWithoutUnmapping) {
    auto map = [&](AsioHost& who, uint32_t command, uint32_t request) {
        auto m = ControlMessage::make(command == MIXER_MAP_STATUS ? GROUP_MIXER : GROUP_ASIO, command);
        m.setU32(msg::kMapRequest, request);
        EXPECT_EQ(who.send(m), STATUS_SUCCESS);
        return reinterpret_cast<SharedStatus*>(m.u64(msg::kMapView));
    };
    SharedStatus* first = map(host, MIXER_MAP_STATUS, 1);
    SharedStatus* second = map(host, MIXER_MAP_STATUS, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(first->sampleRate, 48000u);
    map(host, MIXER_MAP_STATUS, 0);
    uint32_t rate = 0;
    {
        nt::ProcessScope in_host(host.process());
        EXPECT_EQ(nt::CopyFromUser(&rate, reinterpret_cast<uint64_t>(&first->sampleRate), 4), STATUS_SUCCESS);
        EXPECT_EQ(nt::CopyFromUser(&rate, reinterpret_cast<uint64_t>(&second->sampleRate), 4), STATUS_ACCESS_VIOLATION);
    }
    {
        AsioHost gone("short-lived host");
        ASSERT_TRUE(gone.open());
        ASSERT_NE(map(gone, ASIO_MAP_STATUS, 1), nullptr);
    }
    machine().scheduler().runFor(machine::Milliseconds(10));
    auto identify = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    EXPECT_EQ(host.send(identify), STATUS_SUCCESS);
    EXPECT_TRUE(engine()->streaming);
}

}  // namespace
}  // namespace core
