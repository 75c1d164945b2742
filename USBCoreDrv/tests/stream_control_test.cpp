// Control paths while audio flows: position callbacks per period, sleep and resume, meters,
// the ASIO frame count and heartbeat, stopping and restarting, and levels sent again after a
// request the device failed.
#include <cstddef>
#include <utility>
#include <vector>

#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/nt/object.h"
#include "platform/nt/user_memory.h"

namespace core {
namespace {

using namespace pellor;

class StreamControl : public StreamFixture {
protected:
    void TearDown() override {
        host.close();
        machine().unplug();
    }
    NTSTATUS apply(const MixerState& state) {
        MixerState sent = state;
        return host.sendState(MIXER_SET_STATE, &sent);
    }

    AsioHost host{"host"};
};

struct CallbackCase {
    uint32_t rate_hz;
    uint32_t callback_frames;  // the endpoint's period; a transfer is rate / 1000 frames
};

class PositionCallbacks : public StreamFixture, public ::testing::WithParamInterface<CallbackCase> {};

void CountCall(ULONG, void* context, ULONG) { ++*static_cast<uint64_t*>(context); }

// Every period reached is one call, also when a transfer covers several periods.
TEST_P(PositionCallbacks, FireOncePerPeriodReached) {
    const CallbackCase c = GetParam();
    startClient(c.rate_hz, 256);
    uint64_t calls[kDirectionCount] = {};
    for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE})
        message(MSG_REGISTER_POSITION_CALLBACK,
                link::PositionRegistration::make(direction, c.callback_frames, 0, reinterpret_cast<uint64_t>(&CountCall),
                                                 reinterpret_cast<uint64_t>(&calls[direction])));
    machine().scheduler().runFor(machine::Milliseconds(100));
    for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE})
        message(MSG_REGISTER_POSITION_CALLBACK, link::PositionRegistration::make(direction, 0, 0, 0, 0));
    stopClient();
    const double expected = c.rate_hz / 10.0 / c.callback_frames;
    const double slack = 3.0 * (c.rate_hz / 1000.0) / c.callback_frames + 2;  // transfers at the edges
    for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE}) {
        EXPECT_NEAR(static_cast<double>(calls[direction]), expected, slack) << "direction " << direction;
    }
    machine().unplug();  // the device's output tap calls into this fixture
}

INSTANTIATE_TEST_SUITE_P(ShortAndLongPeriods, PositionCallbacks,
                         ::testing::Values(CallbackCase{48000, 16}, CallbackCase{48000, 480}, CallbackCase{192000, 24},
                                           CallbackCase{192000, 64}),
                         [](const auto& test) {
                             return std::to_string(test.param.rate_hz) + "Hz_" + std::to_string(test.param.callback_frames);
                         });

// The machine sleeps with audio flowing; after it wakes the device's input ramps reach the
// client's capture ring again, sample-exact.
TEST_F(StreamControl, AudioFlowsIntactAfterSleepAndResume) {
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Milliseconds(200));
    stopClient(false);
    for (uint32_t ch = 0; ch < 4; ++ch) EXPECT_TRUE(report.capture[ch].ok()) << "before sleep, capture " << ch;

    machine().sleep();
    machine().resume();
    EXPECT_EQ(fdo()->devicePowerState, PowerDeviceD0);
    ASSERT_TRUE(engine()->streaming);

    // Channels 0 and 1 carry the inputs' ramps; the first 30 ms may hold the restart's gap.
    auto& sim = machine().scheduler();
    device::RampChecker after[2] = {device::RampChecker(0), device::RampChecker(1)};
    pellor::ClientRing* ring = engine()->clientRings[DIR_CAPTURE][0];
    ASSERT_NE(ring, nullptr);
    machine::TimeNs settled = sim.now() + machine::Milliseconds(30);
    for (machine::TimeNs end = sim.now() + machine::Milliseconds(200); sim.now() < end;) {
        sim.sleepFor(machine::Milliseconds(1));
        RingView ready = ReadView(*ring, ring->capacity);
        for (uint32_t i = 0; sim.now() >= settled && i < ready.total(); ++i) {
            auto* frame = reinterpret_cast<const int32_t*>(ring->data) + ((ready.index + i) & ring->slotMask) * 4;
            for (uint32_t c = 0; c < 2; ++c) after[c].feed(frame[c] >> 8);
        }
        CommitRead(*ring, ready.total());
    }
    for (uint32_t c = 0; c < 2; ++c) {
        EXPECT_TRUE(after[c].ok()) << "after resume, capture " << c << ": " << after[c].firstError();
        EXPECT_GT(after[c].checked(), 48000u / 10);
    }
    for (uint32_t direction : {DIR_PLAYBACK, DIR_CAPTURE}) {
        message(MSG_STOP_CHANNELS, link::ChannelRange::make(direction, 0, 0, 4));
        message(MSG_SET_CHANNEL_RING, link::ChannelRange::make(direction, 0, 0, 4));
    }
}

// Meters follow the ramps the inputs carry and the client plays, and clear when the
// channels stop.
TEST_F(StreamControl, MetersShowARealSignal) {
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Milliseconds(100));
    const SharedStatus& status = *engine()->status;
    EXPECT_GT(status.inputMeters[0], 0u);
    EXPECT_GT(status.inputMeters[1], 0u);
    EXPECT_GT(status.outputMeters[0], 0u);
    stopClient();
    EXPECT_EQ(status.inputMeters[0], 0u);
    EXPECT_EQ(status.outputMeters[0], 0u);
}

// Playback-only ASIO counts frames per period; with capture on the count restarts each period.
// The heartbeat the host sets counts down one per period.
TEST_F(StreamControl, AsioFrameCountAndHeartbeatFollowThePeriods) {
    startClient(48000, 256);
    ASSERT_TRUE(host.open());
    ASSERT_EQ(host.switchChannels(0x1, 0, true), STATUS_SUCCESS);
    SharedStatus& status = *engine()->status;
    status.asioHeartbeat = 100;
    machine().scheduler().runFor(machine::Milliseconds(54));  // about ten periods
    const uint32_t periods = 100 - status.asioHeartbeat;
    EXPECT_GE(periods, 8u);
    EXPECT_LE(periods, 12u);
    EXPECT_EQ(status.asioFrameCount % 256, 0u);
    EXPECT_GE(status.asioFrameCount, 256u * (periods - 2));

    ASSERT_EQ(host.switchChannels(0x1, 0x1, true), STATUS_SUCCESS);
    machine().scheduler().runFor(machine::Milliseconds(20));
    EXPECT_EQ(status.asioFrameCount, 0u);
    ASSERT_EQ(host.switchChannels(0x1, 0x1, false), STATUS_SUCCESS);
    stopClient();
}

// MIXER_STOP_STREAMING stops both streams with the channels still on; ASIO_RESET_PERIODS with
// the run flag starts them again, and the client's audio resumes.
TEST_F(StreamControl, StopStreamingAndResetPeriodsRestartsTheStreams) {
    startClient(48000, 256);
    ASSERT_TRUE(host.open());
    auto stop = ControlMessage::make(GROUP_MIXER, MIXER_STOP_STREAMING);
    ASSERT_EQ(host.send(stop), STATUS_SUCCESS);
    EXPECT_FALSE(engine()->streaming);
    EXPECT_EQ(engine()->captureStream, nullptr);
    EXPECT_EQ(engine()->playbackStream, nullptr);

    auto reset = ControlMessage::make(GROUP_ASIO, ASIO_RESET_PERIODS);
    reset.setU32(msg::kRunFlag, 1);
    ASSERT_EQ(host.send(reset), STATUS_SUCCESS);
    EXPECT_TRUE(engine()->streaming);
    pellor::ClientRing* ring = engine()->clientRings[DIR_CAPTURE][0];
    uint32_t before = LoadIndex(*ring, &ClientRing::writeIndex);
    machine().scheduler().runFor(machine::Milliseconds(20));
    EXPECT_NE(LoadIndex(*ring, &ClientRing::writeIndex), before);
    stopClient();
}

// The endpoint's second channel of a ring started while its first streams, mid-period: the ring
// goes on for the first channel without a break, and the second gets nothing the device
// converted before it started (the period under way then was captured for the first only).
TEST_F(StreamControl, ACaptureChannelStartedBesideARunningOneGetsNoFrameFromBeforeItsStart) {
    machine().plug();
    ASSERT_NE(fdo(), nullptr);
    constexpr uint32_t kCapacity = 8192;  // the whole run, read afterwards
    pellor::ClientRing ring;
    std::vector<int32_t> storage(kCapacity * 2);
    InitRing(&ring, kCapacity, 8, storage.data(), 2);
    // The ramps' frame n is converted at device frame `origin` + n.
    const auto origin = static_cast<int64_t>(machine().device().framesConverted());
    for (uint32_t input : {0u, 1u}) machine().device().setInputGenerator(input, pellor::device::InputGenerator::ramp());
    message(MSG_SET_CHANNEL_RING, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 2, reinterpret_cast<uint64_t>(&ring)));
    message(MSG_START_CHANNELS, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 1));
    machine().scheduler().runFor(machine::Milliseconds(53));  // into a period (256 frames, 5.3 ms)
    const auto start = static_cast<int64_t>(machine().device().framesConverted());
    message(MSG_START_CHANNELS, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 2));
    machine().scheduler().runFor(machine::Milliseconds(50));
    message(MSG_STOP_CHANNELS, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 2));
    message(MSG_SET_CHANNEL_RING, link::ChannelRange::make(DIR_CAPTURE, 0, 0, 2));

    const uint32_t frames = LoadIndex(ring, &ClientRing::writeIndex) & ring.slotMask;
    ASSERT_GT(frames, 48000u * 90 / 1000);
    int64_t first[2] = {-1, -1};  // each channel's first ramp frame, then its ring frame
    for (uint32_t f = 0; f < frames; ++f) {
        for (uint32_t c = 0; c < 2; ++c) {
            const int32_t sample = storage[f * 2 + c] >> 8;
            if (first[c] < 0 && sample == 0) continue;
            const int64_t ramp = static_cast<uint32_t>(sample) & pellor::device::kRampFrameMask;
            if (first[c] < 0) {
                first[c] = ramp - f;
                if (c == 1) {
                    EXPECT_GE(origin + ramp, start) << "converted " << start - origin - ramp << " frames before its start";
                }
            }
            ASSERT_EQ(ramp, first[c] + f) << "channel " << c << ", ring frame " << f;
        }
    }
    EXPECT_GE(first[1], 0) << "the second channel got no ramp";
}

// A level request the device stalls is sent again, with every other level, at the next apply.
TEST_F(StreamControl, LevelsAreSentAgainAfterAFailedLevelRequest) {
    machine().plug();
    ASSERT_TRUE(host.open());
    MixerState state = engine()->mixer;
    state.outputAttenuation[0] = 6;
    machine().device().faults().failControlRequests(1);
    ASSERT_EQ(apply(state), STATUS_SUCCESS);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(1), 0);
    EXPECT_TRUE(engine()->levelsNeedResend);

    ASSERT_EQ(apply(state), STATUS_SUCCESS);  // nothing changed, everything is sent
    EXPECT_EQ(machine().device().outputLevels().volumeDb(1), -6);
}

// The wide switch names playback channels in the low half of its mask and capture channels in
// the high half; stopping through it clears exactly those bits of the ASIO masks.
TEST_F(StreamControl, WideSwitchStopsTheChannelsItsMaskNames) {
    machine().plug();
    ASSERT_TRUE(host.open());
    ASSERT_EQ(host.switchChannels(0x3, 0x3, true), STATUS_SUCCESS);
    auto wide = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS_WIDE);
    wide.setU32(msg::kWideMask, 0x00020001);  // playback channel 0, capture channel 1
    wide.setU32(msg::kRunFlag, 0);
    ASSERT_EQ(host.send(wide), STATUS_SUCCESS);
    EXPECT_EQ(engine()->channelMask[CLIENT_ASIO][DIR_PLAYBACK], 0x2u);
    EXPECT_EQ(engine()->channelMask[CLIENT_ASIO][DIR_CAPTURE], 0x1u);
    EXPECT_TRUE(engine()->streaming);
}

// When the device goes the removal event is signalled and every slot is emptied, its event
// released.
TEST_F(StreamControl, GoneSignalsTheRemovalEventAndEmptiesEverySlot) {
    machine().plug();
    ASSERT_TRUE(host.open());
    HANDLE removal, rate;
    {
        nt::ProcessScope in_host(host.process());
        ASSERT_EQ(ZwCreateEvent(&removal, EVENT_MODIFY_STATE | SYNCHRONIZE, nullptr, NotificationEvent, FALSE),
                  STATUS_SUCCESS);
        ASSERT_EQ(ZwCreateEvent(&rate, EVENT_MODIFY_STATE | SYNCHRONIZE, nullptr, NotificationEvent, FALSE),
                  STATUS_SUCCESS);
    }
    for (auto [command, handle] : {std::pair{MIXER_SET_REMOVAL_EVENT, removal}, std::pair{MIXER_SET_RATE_EVENT, rate}}) {
        auto m = ControlMessage::make(GROUP_MIXER, command);
        m.setU64(msg::kMixerEvent, reinterpret_cast<uint64_t>(handle));
        ASSERT_EQ(host.send(m), STATUS_SUCCESS);
    }
    KEVENT* removal_event = fdo()->core->eventSlots[EVENT_DEVICE_REMOVED];
    ASSERT_NE(removal_event, nullptr);
    ObReferenceObject(removal_event);  // the test's own hold, to look at it afterwards
    NotifyGone(fdo()->core);
    EXPECT_EQ(KeReadStateEvent(removal_event), 1);
    for (KEVENT* slot : fdo()->core->eventSlots) EXPECT_EQ(slot, nullptr);
    ObDereferenceObject(removal_event);
    nt::ProcessScope in_host(host.process());
    ZwClose(removal);
    ZwClose(rate);
}

// A panel that maps the status block again and again keeps every earlier view readable: a view
// replaced in its slot is kept, not unmapped under the panel. A process holds a bounded number
// of views: one more is refused and the others stay.
TEST_F(StreamControl, ReplacedPanelViewsStayMappedUpToTheBound) {
    machine().plug();
    ASSERT_TRUE(host.open());
    std::vector<uint64_t> views;
    for (ULONG i = 0; i < kStatusViewsPerProcess; ++i) {
        auto m = ControlMessage::make(GROUP_MIXER, MIXER_MAP_STATUS);
        m.setU32(msg::kMapRequest, 1);
        ASSERT_EQ(host.send(m), STATUS_SUCCESS);
        views.push_back(m.u64(msg::kMapView));
    }
    auto more = ControlMessage::make(GROUP_MIXER, MIXER_MAP_STATUS);
    more.setU32(msg::kMapRequest, 1);
    EXPECT_EQ(host.send(more), STATUS_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(host.process().viewCount(), kStatusViewsPerProcess);
    nt::ProcessScope in_host(host.process());
    for (uint64_t view : views) {
        uint32_t rate = 0;
        EXPECT_EQ(nt::CopyFromUser(&rate, view + offsetof(SharedStatus, sampleRate), sizeof rate), STATUS_SUCCESS);
        EXPECT_EQ(rate, 48000u);
    }
}

}  // namespace
}  // namespace core
