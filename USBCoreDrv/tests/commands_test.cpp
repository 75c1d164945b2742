#include "USBCoreDrv/tests/core_fixture.h"
#include "platform/nt/object.h"

namespace core {
namespace {

using namespace pellor;

class CommandsTest : public CoreFixture {
protected:
    MixerState current() {
        MixerState s{};
        EXPECT_EQ(sendState(MIXER_GET_STATE, &s).status, STATUS_SUCCESS);
        return s;
    }
    void switchAsio(uint32_t playback_mask, uint32_t capture_mask, bool run) {
        ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS);
        m.setU32(msg::kPlaybackMask, playback_mask);
        m.setU32(msg::kCaptureMask, capture_mask);
        m.setU32(msg::kRunFlag, run ? 1 : 0);
        EXPECT_EQ(send(m).status, STATUS_SUCCESS);
    }
};

TEST_F(CommandsTest, StateRoundTripsWithInvalidRouteTargetsCleared) {
    MixerState s = current();
    EXPECT_EQ(0, std::memcmp(&s, &ext->core->engine->mixer, sizeof s));
    s.routes[0][0] = {1, 0, 9, 0, 3, 1, 0};
    s.routes[2][1] = {1, 0, 1, 0, 4, 0, 0};
    s.reserved44[2] = 0xDEADBEEF;  // reserved bytes are kept
    MixerState sent = s;
    ASSERT_EQ(sendState(MIXER_SET_STATE, &sent).status, STATUS_SUCCESS);
    MixerState back = current();
    EXPECT_EQ(back.routes[0][0].playbackRouted, 0u);
    EXPECT_EQ(back.routes[0][0].targetClient, 0u);
    EXPECT_EQ(back.routes[0][0].targetChannel, 3u);
    EXPECT_EQ(back.routes[2][1].playbackRouted, 1u);
    EXPECT_EQ(back.reserved44[2], 0xDEADBEEFu);
    EXPECT_EQ(ext->core->status->routingActive, 1u);
}

// The state travels in the request's own buffer: a request too short to carry it (in for a
// set, out for a get) fails before the core looks at it and changes nothing, and a get
// answers with exactly the message and the state.
TEST_F(CommandsTest, StateRequestsTooShortForTheStateFailAndChangeNothing) {
    MixerState before = current();
    const struct {
        uint32_t command;
        ULONG input, output;
    } cases[] = {
        {MIXER_GET_STATE, 128, 128},
        {MIXER_GET_STATE, 920, 919},
        {MIXER_SET_STATE, 128, 920},
        {MIXER_SET_STATE, 919, 920},
        {MIXER_APPLY_AND_SAVE, 128, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.input << "/" << c.output);
        StateMessage block{ControlMessage::make(GROUP_MIXER, c.command), before};
        for (uint32_t& attenuation : block.state.outputAttenuation) attenuation = 30;
        Reply reply = send(block.message, c.input, c.output);
        EXPECT_EQ(reply.status, STATUS_BUFFER_TOO_SMALL);
        EXPECT_EQ(reply.information, 0u);
    }
    MixerState after = current();
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
    StateMessage block{ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE), {}};
    Reply reply = send(block.message, sizeof block, sizeof block);
    EXPECT_EQ(reply.status, STATUS_SUCCESS);
    EXPECT_EQ(reply.information, sizeof block);
    EXPECT_EQ(0, std::memcmp(&block.state, &before, sizeof before));
}

TEST_F(CommandsTest, BufferSizeIsClampedRefusedBelowTheMinimumAndWhileChannelsRun) {
    auto set = [&](uint32_t frames, uint32_t flag) {
        ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
        m.setU32(msg::kBufferFrames, frames);
        m.setU32(msg::kBufferFlag, flag);
        return send(m).status;
    };
    auto get = [&] {
        ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_GET_BUFFER_SIZE);
        send(m);
        return m.u32(msg::kBufferFrames);
    };
    EXPECT_EQ(get(), 256u);
    EXPECT_EQ(set(5000, 0), STATUS_SUCCESS);
    EXPECT_EQ(get(), 2048u);
    EXPECT_EQ(set(16, 0), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(get(), 2048u);
    EXPECT_EQ(set(32, 1), STATUS_SUCCESS);
    EXPECT_EQ(get(), 32u);

    // Channel masks set as the engine keeps them (this machine has no device to stream from).
    ULONG& endpoint_capture = ext->core->engine->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE];
    endpoint_capture = 1u << 3;
    EXPECT_EQ(set(128, 1), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(set(128, 0), STATUS_SUCCESS);
    endpoint_capture = 1u << 4;  // not a USB channel
    EXPECT_EQ(set(64, 1), STATUS_SUCCESS);
    EXPECT_EQ(current().bufferFrames, 64u);
}

TEST_F(CommandsTest, QueryStreamingLooksAtUsbChannelsOfEachClient) {
    auto query = [&](uint32_t client, int32_t direction) {
        ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_QUERY_STREAMING);
        m.setU32(msg::kQueryClient, client);
        m.setU32(msg::kQueryDirection, static_cast<uint32_t>(direction));
        EXPECT_EQ(send(m).status, STATUS_SUCCESS);
        return m.u32(msg::kQueryResult);
    };
    EXPECT_EQ(query(0xFFFFFFFF, -1), 0u);
    switchAsio(0x01, 0x00, true);  // ASIO playback channel 0 only
    struct Case {
        uint32_t client;
        int32_t direction;
        uint32_t result;
    };
    const Case cases[] = {
        {0xFFFFFFFF, -1, 3}, {4, 0, 3}, {2, 0, 1}, {2, 1, 0}, {2, 7, 0}, {2, -5, 1}, {0, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(query(c.client, c.direction), c.result) << c.client << " " << c.direction;
    ext->core->engine->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE] = 1u << 0;
    EXPECT_EQ(query(0xFFFFFFFF, -1), 1u);
    switchAsio(0x01, 0x00, false);
    EXPECT_EQ(query(2, -1), 0u);
}

TEST_F(CommandsTest, EventSlotsTakeEventHandlesOfTheCallerAndSwitchingSignalsThePeriodEvent) {
    HANDLE event_handle, weak_handle;
    {
        nt::ProcessScope in_app(app);
        ASSERT_EQ(ZwCreateEvent(&event_handle, EVENT_MODIFY_STATE | SYNCHRONIZE, nullptr, SynchronizationEvent, FALSE),
                  STATUS_SUCCESS);
        ASSERT_EQ(ZwCreateEvent(&weak_handle, SYNCHRONIZE, nullptr, SynchronizationEvent, FALSE), STATUS_SUCCESS);
    }
    auto register_period = [&](HANDLE h) {
        ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
        m.setU64(msg::kPeriodEvent, reinterpret_cast<uint64_t>(h));
        return send(m).status;
    };
    EXPECT_EQ(register_period(handle), STATUS_OBJECT_TYPE_MISMATCH);  // the device's file handle
    EXPECT_EQ(register_period(weak_handle), STATUS_ACCESS_DENIED);
    EXPECT_EQ(register_period(reinterpret_cast<HANDLE>(0x7777)), STATUS_INVALID_HANDLE);
    EXPECT_EQ(ext->core->eventSlots[EVENT_ASIO_PERIOD], nullptr);
    ASSERT_EQ(register_period(event_handle), STATUS_SUCCESS);
    KEVENT* event = ext->core->eventSlots[EVENT_ASIO_PERIOD];
    ASSERT_NE(event, nullptr);

    {
        nt::ProcessScope in_app(app);
        ZwClose(event_handle);  // the slot keeps its own reference
    }
    switchAsio(0x03, 0x03, true);
    EXPECT_EQ(KeReadStateEvent(event), 1);
    EXPECT_EQ(ext->core->engine->channelMask[CLIENT_ASIO][DIR_PLAYBACK], 0x03u);
    EXPECT_EQ(ext->core->engine->channelMask[CLIENT_ASIO][DIR_CAPTURE], 0x03u);

    ext->core->status->asioHeartbeat = 20;
    ControlMessage heartbeat = ControlMessage::make(GROUP_ASIO, ASIO_GET_HEARTBEAT);
    send(heartbeat);
    EXPECT_EQ(heartbeat.u32(msg::kRunFlag), 20u);
    switchAsio(0x03, 0x03, false);
    send(heartbeat);
    EXPECT_EQ(heartbeat.u32(msg::kRunFlag), 0u);

    EXPECT_EQ(register_period(nullptr), STATUS_SUCCESS);
    EXPECT_EQ(ext->core->eventSlots[EVENT_ASIO_PERIOD], nullptr);
    nt::ProcessScope in_app(app);
    ZwClose(weak_handle);
}

}  // namespace
}  // namespace core
