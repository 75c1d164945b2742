// Two callers at once on the control paths, each case over many seeds of the machine's
// scheduler: whatever the interleaving, no update is lost, nothing is freed twice or while in
// use, and the verifier finds nothing. A failure names its seed; PELLOR_SEED replays one.
#include <cstdlib>
#include <string>

#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_manager.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kSeeds = 12;

class TwoCallers : public MachineFixture {
protected:
    // Runs `body` on a freshly booted machine with the device plugged in, once per seed.
    template <typename Body>
    void forEachSeed(Body body) {
        const uint64_t first = TestSeed(1);
        const uint64_t count = std::getenv("PELLOR_SEED") != nullptr ? 1 : kSeeds;
        for (uint64_t seed = first; seed < first + count && !HasFatalFailure(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " (PELLOR_SEED=" + std::to_string(seed) + " replays it)");
            boot(seed);
            machine().plug();
            ASSERT_NE(fdo(), nullptr);
            body();
            machine().unplug();
        }
    }

    StreamEngine* engine() { return fdo()->core->engine; }
    void endpoint(uint32_t type, CoreMessage m) { MessageDisPatch(fdo()->core, type, &m); }
    void attach(TestRing* playback, TestRing* capture) {
        endpoint(MSG_SET_CHANNEL_RING, link::ChannelRange::make(DIR_PLAYBACK, 0, 0, 4, reinterpret_cast<uint64_t>(&playback->ring)));
        endpoint(MSG_SET_CHANNEL_RING, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 4, reinterpret_cast<uint64_t>(&capture->ring)));
    }
    void startEndpoint() {
        for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE})
            endpoint(MSG_START_CHANNELS, link::ChannelRange::make(direction, 0, 0, 4));
    }
    void detach() {
        for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE}) {
            endpoint(MSG_STOP_CHANNELS, link::ChannelRange::make(direction, 0, 0, 4));
            endpoint(MSG_SET_CHANNEL_RING, link::ChannelRange::make(direction, 0, 0, 4));
        }
    }
    // Frames the capture ring received over `duration`, the client taking them all.
    uint32_t captured(TestRing& capture, machine::TimeNs duration) {
        uint32_t frames = 0;
        for (machine::TimeNs end = machine().scheduler().now() + duration; machine().scheduler().now() < end;) {
            machine().scheduler().sleepFor(machine::Milliseconds(1));
            RingView ready = ReadView(capture.ring, capture.ring.capacity);
            frames += ready.total();
            CommitRead(capture.ring, ready.total());
        }
        return frames;
    }
    static NTSTATUS setBufferSize(AsioHost& panel, uint32_t frames) {
        auto m = ControlMessage::make(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
        m.setU32(msg::kBufferFrames, frames);
        return panel.send(m);
    }
};

// The endpoint starts its channels while the panel changes the period: both take effect.
TEST_F(TwoCallers, BufferSizeChangeWhileTheEndpointStartsItsChannels) {
    forEachSeed([&] {
        TestRing playback(4096), capture(4096);
        attach(&playback, &capture);
        AsioHost panel("panel");
        ASSERT_TRUE(panel.open());
        auto& sim = machine().scheduler();
        NTSTATUS resized = STATUS_PENDING;
        auto resize = sim.spawn("panel", [&] { resized = setBufferSize(panel, 512); });
        auto start = sim.spawn("endpoint", [&] { startEndpoint(); });
        sim.join(resize);
        sim.join(start);

        EXPECT_EQ(resized, STATUS_SUCCESS);
        EXPECT_EQ(engine()->periodFrames, 512u);
        EXPECT_EQ(engine()->status->bufferFrames, 512u);
        EXPECT_EQ(engine()->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK], 0xFu);
        EXPECT_EQ(engine()->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE], 0xFu);
        EXPECT_TRUE(engine()->streaming);
        EXPECT_GT(captured(capture, machine::Milliseconds(60)), 48000u / 40);
        detach();
        panel.close();
    });
}

// Two panels set the period while channels run, and a third stops the streams: the period
// rings are freed once each, the period that wins is the one every record shows, and the
// channels still run.
TEST_F(TwoCallers, TwoPeriodChangesAndAStopWhileChannelsRun) {
    forEachSeed([&] {
        TestRing playback(8192), capture(8192);
        attach(&playback, &capture);
        startEndpoint();
        AsioHost first("first panel"), second("second panel"), third("third panel");
        ASSERT_TRUE(first.open() && second.open() && third.open());
        auto& sim = machine().scheduler();
        NTSTATUS a = STATUS_PENDING, b = STATUS_PENDING;
        auto one = sim.spawn("first", [&] { a = setBufferSize(first, 128); });
        auto two = sim.spawn("second", [&] { b = setBufferSize(second, 1024); });
        auto stop = sim.spawn("third", [&] {
            auto m = ControlMessage::make(GROUP_MIXER, MIXER_STOP_STREAMING);
            third.send(m);
        });
        sim.join(one);
        sim.join(two);
        sim.join(stop);

        EXPECT_EQ(a, STATUS_SUCCESS);
        EXPECT_EQ(b, STATUS_SUCCESS);
        ULONG period = engine()->periodFrames;
        EXPECT_TRUE(period == 128 || period == 1024) << period;
        EXPECT_EQ(engine()->status->bufferFrames, period);
        EXPECT_EQ(engine()->mixer.bufferFrames, period);
        EXPECT_EQ(engine()->capturePeriods.storageBytes % (period * kPeriodBytesPerFrame), 0u);
        EXPECT_EQ(engine()->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE], 0xFu);
        // If the stop came last the streams come back with a period reset that runs them.
        auto restart = ControlMessage::make(GROUP_ASIO, ASIO_RESET_PERIODS);
        restart.setU32(msg::kRunFlag, 1);
        EXPECT_EQ(first.send(restart), STATUS_SUCCESS);
        EXPECT_GT(captured(capture, machine::Milliseconds(60)), 48000u / 40);
        detach();
    });
}

// A rebalance stops and restarts the device while a panel request is inside the driver: the
// stop waits for it, the request completes on the live core object, and its effect survives.
// The request is long (levels, a stream restart, a rate change); the rebalance comes at a
// point in it that moves with the seed.
TEST_F(TwoCallers, RebalanceWaitsForARequestInsideTheDriver) {
    uint64_t round = 0;
    forEachSeed([&] {
        AsioHost panel("panel");
        ASSERT_TRUE(panel.open());
        auto& sim = machine().scheduler();
        NTSTATUS inside = STATUS_PENDING;
        MixerState state = engine()->mixer;
        for (uint32_t& attenuation : state.outputAttenuation) attenuation = 12;
        state.usbBufferCount = state.usbBufferCount == 4 ? 5 : 4;
        state.sampleRate = 96000;
        auto request = sim.spawn("panel request", [&] { inside = panel.sendState(MIXER_APPLY_AND_SAVE, &state); });
        sim.sleepFor(machine::Microseconds(1) + machine::Milliseconds(3) * static_cast<int64_t>(round++ % 8));
        EXPECT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_SUCCESS);
        sim.join(request);

        EXPECT_EQ(inside, STATUS_SUCCESS);
        ASSERT_NE(fdo()->core, nullptr);
        EXPECT_EQ(fdo()->pnpState, PNP_STARTED);
        EXPECT_EQ(engine()->mixer.outputAttenuation[3], 12u);
        EXPECT_EQ(engine()->sampleRate, 96000u);
        EXPECT_EQ(machine().device().outputLevels().volumeDb(4), -12);
        panel.close();
    });
}

// The host replaces its period event, closing the old handle each time, while every period
// signals the slot: no signal reaches a released event, and the last one keeps being signalled.
TEST_F(TwoCallers, PeriodEventReplacedWhilePeriodsSignalIt) {
    forEachSeed([&] {
        AsioHost host("asio host");
        ASSERT_TRUE(host.open());
        ASSERT_EQ(host.switchChannels(0x3, 0x3, true), STATUS_SUCCESS);
        auto& sim = machine().scheduler();
        HANDLE last = nullptr;
        auto replace = sim.spawn("host", [&] {
            for (int i = 0; i < 40; ++i) {
                nt::ProcessScope in_host(host.process());
                HANDLE event;
                ASSERT_EQ(ZwCreateEvent(&event, EVENT_MODIFY_STATE | SYNCHRONIZE, nullptr, SynchronizationEvent, FALSE),
                          STATUS_SUCCESS);
                auto m = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
                m.setU64(msg::kPeriodEvent, reinterpret_cast<uint64_t>(event));
                EXPECT_EQ(host.send(m), STATUS_SUCCESS);
                if (last != nullptr) ZwClose(last);
                last = event;
                sim.sleepFor(machine::Microseconds(700));
            }
        });
        sim.join(replace);
        KEVENT* slot = fdo()->core->eventSlots[EVENT_ASIO_PERIOD];
        ASSERT_NE(slot, nullptr);
        KeClearEvent(slot);
        sim.runFor(machine::Milliseconds(20));
        EXPECT_EQ(KeReadStateEvent(slot), 1);

        ASSERT_EQ(host.switchChannels(0x3, 0x3, false), STATUS_SUCCESS);
        auto clear = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
        EXPECT_EQ(host.send(clear), STATUS_SUCCESS);
        nt::ProcessScope in_host(host.process());
        ZwClose(last);
    });
}

}  // namespace
}  // namespace core
