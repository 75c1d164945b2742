// WaveRT streams on a fake core: buffers, block timing in polling and packet mode, packets,
// the request order over a stream's life, and the 16-bit sample layout in the ring.
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "WaveRTDrv/tests/miniport_fixture.h"

namespace wavert::test {
namespace {

using namespace pellor;

class StreamTest : public MiniportFixture {
protected:
    struct Buffer {
        MDL* mdl = nullptr;
        ULONG bytes = 0;
        uint8_t* data() const { return static_cast<uint8_t*>(mdl->MappedSystemVa); }
    };
    Buffer allocate(IMiniportWaveRTStreamNotification* s, ULONG bytes, ULONG notifications = 0) {
        Buffer b;
        ULONG offset;
        MEMORY_CACHING_TYPE cache;
        NTSTATUS status = notifications == 0 ? s->AllocateAudioBuffer(bytes, &b.mdl, &b.bytes, &offset, &cache)
                                             : s->AllocateBufferWithNotification(notifications, bytes, &b.mdl, &b.bytes, &offset, &cache);
        EXPECT_EQ(status, STATUS_SUCCESS);
        return b;
    }
    ClientRing& ring(uint32_t direction, uint32_t channel) { return *core.rings[direction][channel]; }
    ULONGLONG playOffset(IMiniportWaveRTStreamNotification* s) {
        KSAUDIO_POSITION p{};
        s->GetPosition(&p);
        return p.PlayOffset;
    }
    // Takes a stopped stream to run as the port does: through acquire and pause.
    void run(IMiniportWaveRTStreamNotification* s) {
        s->SetState(KSSTATE_ACQUIRE);
        s->SetState(KSSTATE_PAUSE);
        s->SetState(KSSTATE_RUN);
    }
    // Frees and releases as the port does at close.
    void close(IMiniportWaveRTStreamNotification* s, Buffer& b) {
        s->SetState(KSSTATE_STOP);
        s->FreeAudioBuffer(b.mdl, b.bytes);
        EXPECT_EQ(s->Release(), 0u);
    }
};

TEST_F(StreamTest, PollingRenderStepsOnlyWhileTheRingHoldsAtMostTheFillTarget) {
    // 48000 Hz 16-bit stereo: step 480 frames (1920 bytes), extra 48 frames (192 bytes),
    // core block 256 frames: fill target 512 frames.
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(16, 16, 48000));
    Buffer b = allocate(s, 19200);
    run(s);
    EXPECT_EQ(playOffset(s), 2112u);  // ring empty: step + extra
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 528u);
    // 528 frames held, above the fill target: however often the engine asks, nothing more
    // moves until the device has played some.
    EXPECT_EQ(playOffset(s), 2112u);
    EXPECT_EQ(playOffset(s), 2112u);
    core.playPeriod();  // 272 frames held: below the target, step + extra
    EXPECT_EQ(playOffset(s), 2u * 2112u);
    core.playPeriod();
    core.playPeriod();  // 288 frames held
    EXPECT_EQ(playOffset(s), 3u * 2112u);
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 816u);
    KSRTAUDIO_HWLATENCY latency;
    s->GetHWLatency(&latency);
    EXPECT_EQ(latency.FifoSize, 512u * 4 + 1920u + 192u);  // the most the ring holds after a step
    close(s, b);
}

TEST_F(StreamTest, PollingCaptureMovesFiveMillisecondBlocksOnlyWhenTheRingHoldsThem) {
    core.rate = 44100;  // capture block 221 frames (441 / 2 rounded up)
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_CAPTURE), Format(32, 24, 44100));
    Buffer b = allocate(s, 44100 * 8 / 10);
    run(s);
    KSAUDIO_POSITION p{};
    s->GetPosition(&p);
    EXPECT_EQ(p.WriteOffset, 0u);  // nothing captured yet
    core.capturePeriod();          // 256 frames
    s->GetPosition(&p);
    EXPECT_EQ(p.WriteOffset, 221u * 8);
    EXPECT_EQ(p.PlayOffset, 0u);
    int32_t first;
    std::memcpy(&first, b.data(), 4);
    EXPECT_EQ(first, 0x100 * 256);
    s->GetPosition(&p);
    EXPECT_EQ(p.WriteOffset, 221u * 8);  // 35 frames left: no block
    close(s, b);
}

TEST_F(StreamTest, PacketModeRenderMovesOnePacketPerPeriodAndSignalsTheEvent) {
    // 48000 Hz 24-in-32, 7680 bytes in 2 packets: 480 frames, 10 ms, FIFO 3840 bytes. With a
    // core block of 16 frames a step runs while the ring holds at most 120 frames.
    core.bufferFrames = 16;
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(32, 24, 48000));
    Buffer b = allocate(s, 7680, 2);
    KSRTAUDIO_HWLATENCY latency;
    s->GetHWLatency(&latency);
    EXPECT_EQ(latency.FifoSize, 3840u);
    KEVENT event;
    KeInitializeEvent(&event, SynchronizationEvent, FALSE);
    ASSERT_EQ(s->RegisterNotificationEvent(&event), STATUS_SUCCESS);
    EXPECT_EQ(s->RegisterNotificationEvent(&event), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(core.callbacks[0][0].period, 480u);

    IMiniportWaveRTOutputStream* out = nullptr;
    ASSERT_EQ(s->QueryInterface(IID_IMiniportWaveRTOutputStream, reinterpret_cast<PVOID*>(&out)), STATUS_SUCCESS);
    EXPECT_EQ(out->SetWritePacket(0, 0, 0), STATUS_SUCCESS);  // before run: the packet counter itself
    run(s);
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 480u);  // packet 0, written before run, moves at once
    core.passFrames(0, 1);  // the callback's accumulator starts full: the first period is due
    EXPECT_NE(KeReadStateEvent(&event), 0);
    KeClearEvent(&event);
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 960u);  // packet 1 moves as its period begins
    ULONG packets = 0;
    out->GetPacketCount(&packets);
    EXPECT_EQ(packets, 1u);
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 960u);  // a query moves nothing in packet mode
    EXPECT_EQ(out->SetWritePacket(1, 0, 0), STATUS_DATA_LATE_ERROR);  // running: counter + 1 is due
    EXPECT_EQ(out->SetWritePacket(3, 0, 0), STATUS_DATA_OVERRUN);
    EXPECT_EQ(out->SetWritePacket(2, KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM, 0), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(out->SetWritePacket(2, 0, 0), STATUS_SUCCESS);

    for (int i = 0; i < 30; ++i) core.playPeriod();  // 480 frames taken
    core.passFrames(0, 478);  // the accumulator kept one frame from the first period
    EXPECT_EQ(KeReadStateEvent(&event), 0);
    core.passFrames(0, 1);
    EXPECT_NE(KeReadStateEvent(&event), 0);
    EXPECT_EQ(FakeCore::Fill(ring(0, 0)), 960u);
    out->Release();
    ASSERT_EQ(s->UnregisterNotificationEvent(&event), STATUS_SUCCESS);
    EXPECT_EQ(s->UnregisterNotificationEvent(&event), STATUS_NOT_FOUND);
    EXPECT_EQ(core.callbacks[0][0].function, nullptr);
    close(s, b);
}

// The audio engine's side of packet mode at the driver's boundary: packet n of the buffer holds
// the stamp n + 1 in every sample. Whatever the phase of the core's transfers against the
// packets and however the engine queries in between, every packet the core plays is the one
// the engine wrote for that packet number, in order, with no gap.
TEST_F(StreamTest, PacketCounterNamesThePacketTheDataCameFromAtEveryPhaseAndQueryPattern) {
    const char* seed_text = std::getenv("PELLOR_SEED");
    const uint64_t seed = seed_text != nullptr ? std::strtoull(seed_text, nullptr, 0) : 11;
    SCOPED_TRACE("replay with PELLOR_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    constexpr ULONG kPacketFrames = 480, kPackets = 2, kMsFrames = 48;
    for (uint32_t phase = 0; phase < kPacketFrames; phase += 53) {
        SCOPED_TRACE("phase " + std::to_string(phase) + " frames");
        core.played[0].clear();
        IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(32, 24, 48000));
        Buffer b = allocate(s, kPacketFrames * 8 * kPackets, kPackets);
        auto stamp = [&](ULONG packet) {
            auto* samples = reinterpret_cast<int32_t*>(b.data() + (packet % kPackets) * kPacketFrames * 8);
            for (ULONG i = 0; i < 2 * kPacketFrames; ++i) samples[i] = static_cast<int32_t>(packet + 1);
        };
        KEVENT event;
        KeInitializeEvent(&event, NotificationEvent, FALSE);
        ASSERT_EQ(s->RegisterNotificationEvent(&event), STATUS_SUCCESS);
        IMiniportWaveRTOutputStream* out = nullptr;
        ASSERT_EQ(s->QueryInterface(IID_IMiniportWaveRTOutputStream, reinterpret_cast<PVOID*>(&out)), STATUS_SUCCESS);
        uint64_t core_frames = 0;
        auto pass = [&](ULONG frames) {  // the core's transfers, and a period each 256 frames
            core.passFrames(0, frames);
            if ((core_frames + frames) / core.bufferFrames != core_frames / core.bufferFrames) core.playPeriod();
            core_frames += frames;
        };
        auto query = [&] {
            KSAUDIO_POSITION position;
            KSAUDIO_PRESENTATION_POSITION presented;
            ULONG count;
            switch (random() % 3) {
            case 0: s->GetPosition(&position); break;
            case 1: out->GetOutputStreamPresentationPosition(&presented); break;
            default: out->GetPacketCount(&count); break;
            }
        };
        for (uint32_t f = 0; f < phase; f += 1) pass(1);
        stamp(0);
        stamp(1);
        ASSERT_EQ(out->SetWritePacket(0, 0, 0), STATUS_SUCCESS);
        run(s);
        int engine_delay_ms = -1;  // the engine wakes a few milliseconds after the event
        for (int ms = 0; ms < 600; ++ms) {
            pass(kMsFrames);
            for (int q = static_cast<int>(random() % 4); q > 0; --q) query();
            if (engine_delay_ms < 0 && KeReadStateEvent(&event) != 0) engine_delay_ms = static_cast<int>(random() % 5);
            if (engine_delay_ms > 0) --engine_delay_ms;
            else if (engine_delay_ms == 0) {
                engine_delay_ms = -1;
                KeClearEvent(&event);
                query();
                ULONG completed = 0;
                ASSERT_EQ(out->GetPacketCount(&completed), STATUS_SUCCESS);
                query();
                stamp(completed + 1);
                ASSERT_EQ(out->SetWritePacket(completed + 1, 0, 0), STATUS_SUCCESS) << "at ms " << ms;
            }
        }
        // The core played packets 0, 1, 2, … each whole, from the moment the stream ran.
        const std::vector<int32_t>& played = core.played[0];
        size_t i = 0;
        while (i < played.size() && played[i] == 0) ++i;
        ASSERT_LT(i, played.size());
        const size_t end = played.size() - (played.size() - i) % kPacketFrames;
        ASSERT_GT(end - i, 50 * kPacketFrames);
        for (size_t n = 0; i < end; ++i, ++n)
            ASSERT_EQ(played[i], static_cast<int32_t>(n / kPacketFrames + 1)) << "played frame " << n;
        out->Release();
        s->UnregisterNotificationEvent(&event);
        close(s, b);
    }
}

TEST_F(StreamTest, PacketModeRenderKeepsUpWhenThePacketIsNotAMultipleOfTheCorePeriod) {
    // 480-frame packets against 256-frame core periods: the ring always keeps a residue below
    // one period, which must not stop the next packet.
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(32, 24, 48000));
    Buffer b = allocate(s, 7680, 2);
    KEVENT event;
    KeInitializeEvent(&event, SynchronizationEvent, FALSE);
    s->RegisterNotificationEvent(&event);
    run(s);
    int events = 0;
    for (int ms = 0; ms < 1000; ++ms) {  // one second of 48-frame transfers; a core period every 256 frames
        core.passFrames(0, 48);
        if (KeReadStateEvent(&event) != 0) ++events;
        KeClearEvent(&event);
        if ((ms * 48) / 256 != ((ms + 1) * 48) / 256) core.playPeriod();
    }
    EXPECT_GE(events, 99);
    s->UnregisterNotificationEvent(&event);
    close(s, b);
}

// The core must never be left calling a stream that is gone: not when the engine releases a
// running stream without unregistering its event, not when an event node cannot be allocated.
TEST_F(StreamTest, NoPeriodRoutineOutlivesItsStream) {
    for (bool node_allocation_fails : {false, true}) {
        SCOPED_TRACE(node_allocation_fails ? "node allocation fails" : "released while running");
        IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(32, 24, 48000));
        Buffer b = allocate(s, 7680, 2);
        KEVENT event;
        KeInitializeEvent(&event, NotificationEvent, FALSE);
        if (node_allocation_fails) {
            nt::FailNextPoolAllocations(1);
            EXPECT_EQ(s->RegisterNotificationEvent(&event), STATUS_INSUFFICIENT_RESOURCES);
            EXPECT_EQ(core.callbacks[0][0].function, nullptr);
        } else {
            ASSERT_EQ(s->RegisterNotificationEvent(&event), STATUS_SUCCESS);
        }
        run(s);
        core.passFrames(0, 960);
        s->FreeBufferWithNotification(b.mdl, b.bytes);
        EXPECT_EQ(s->Release(), 0u);
        EXPECT_EQ(core.callbacks[0][0].function, nullptr);
        EXPECT_EQ(core.callbacks[0][0].context, nullptr);
        core.passFrames(0, 960);  // under ASan a call into the freed stream would stop here
    }
}

TEST_F(StreamTest, CaptureReadPacketAnswersEachPacketOnce) {
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_CAPTURE), Format(32, 24, 48000));
    Buffer b = allocate(s, 4096, 2);  // 256-frame packets
    KEVENT event;
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    s->RegisterNotificationEvent(&event);
    IMiniportWaveRTInputStream* in = nullptr;
    ASSERT_EQ(s->QueryInterface(IID_IMiniportWaveRTInputStream, reinterpret_cast<PVOID*>(&in)), STATUS_SUCCESS);
    ULONG packet = 0;
    DWORD flags;
    ULONG64 qpc;
    BOOL more;
    EXPECT_EQ(in->GetReadPacket(&packet, &flags, &qpc, &more), STATUS_INVALID_DEVICE_STATE);
    run(s);
    EXPECT_EQ(in->GetReadPacket(&packet, &flags, &qpc, &more), STATUS_DEVICE_NOT_READY);
    core.capturePeriod();
    core.passFrames(1, 1);
    EXPECT_EQ(in->GetReadPacket(&packet, &flags, &qpc, &more), STATUS_SUCCESS);
    EXPECT_EQ(packet, 0u);
    EXPECT_EQ(in->GetReadPacket(&packet, &flags, &qpc, &more), STATUS_DEVICE_NOT_READY);
    in->Release();
    s->UnregisterNotificationEvent(&event);
    close(s, b);
}

TEST_F(StreamTest, BufferParameterErrorsAndOneStreamPerPin) {
    WaveRtMiniport* render = miniport(DEVICE_KIND_RENDER);
    IMiniportWaveRTStreamNotification* s = stream(render, Format(32, 24, 48000));
    MDL* mdl;
    ULONG bytes, offset;
    MEMORY_CACHING_TYPE cache;
    EXPECT_EQ(s->AllocateBufferWithNotification(7, 7680, &mdl, &bytes, &offset, &cache), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(s->AllocateBufferWithNotification(0, 7680, &mdl, &bytes, &offset, &cache), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(s->AllocateBufferWithNotification(2, 0, &mdl, &bytes, &offset, &cache), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(s->AllocateAudioBuffer(4, &mdl, &bytes, &offset, &cache), STATUS_UNSUCCESSFUL);
    KEVENT event;
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    EXPECT_EQ(s->RegisterNotificationEvent(&event), STATUS_INSUFFICIENT_RESOURCES);  // polling mode

    NTSTATUS status;
    EXPECT_EQ(stream(render, Format(32, 24, 48000), &status), nullptr);
    EXPECT_EQ(status, STATUS_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(s->Release(), 0u);
    IMiniportWaveRTStreamNotification* again = stream(render, Format(32, 24, 48000), &status);
    EXPECT_EQ(status, STATUS_SUCCESS);
    again->Release();
}

TEST_F(StreamTest, CreationIsRefusedWithoutTheCoreLink) {
    core.rate = 48000;
    WaveRtMiniport* render = miniport(DEVICE_KIND_RENDER);
    IPortWaveRTStream* pages = nullptr;
    pcl::NewPortWaveRTStream(&pages);
    pellor::CoreLinkInterface none{};
    IUnknown* unknown = nullptr;
    CreateWaveRtMiniport(&unknown, CLSID_PortWaveRT, nullptr, NonPagedPoolNx, nullptr, &none, &g_renderPair);
    WaveRtMiniport* unlinked = MiniportOf(unknown);
    IPort* port = nullptr;
    PcNewPort(&port, CLSID_PortWaveRT);
    unlinked->Init(nullptr, nullptr, reinterpret_cast<IPortWaveRT*>(port));
    IMiniportWaveRTStream* s = nullptr;
    auto f = Format(32, 24, 48000);
    EXPECT_EQ(unlinked->NewStream(&s, pages, 0, FALSE, &f.DataFormat), STATUS_INVALID_DEVICE_STATE);
    EXPECT_EQ(unlinked->currentRate(), 48000u);  // the default rate stands without the link
    unlinked->Release();
    port->Release();
    pages->Release();
    (void)render;
}

TEST_F(StreamTest, RequestsOverAStreamLifeComeInOrderAndTheRingIsDetachedBeforeItIsFreed) {
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER, 2), Format(32, 24, 48000));
    Buffer b = allocate(s, 7680, 2);
    KEVENT event;
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    s->RegisterNotificationEvent(&event);
    run(s);
    EXPECT_EQ(core.channelMask[0], 0b110000u);  // endpoint 2: core playback channels 4 and 5
    s->SetState(KSSTATE_PAUSE);
    s->SetState(KSSTATE_ACQUIRE);
    s->SetState(KSSTATE_STOP);
    EXPECT_EQ(core.channelMask[0], 0u);
    s->UnregisterNotificationEvent(&event);
    s->FreeBufferWithNotification(b.mdl, b.bytes);
    EXPECT_EQ(core.rings[0][4], nullptr);
    s->Release();

    std::vector<uint32_t> stream_requests;
    for (const auto& r : core.requests)
        if (r.type != MSG_GET_FORMAT) stream_requests.push_back(r.type);
    EXPECT_EQ(stream_requests, (std::vector<uint32_t>{MSG_GET_BUFFER_FRAMES, MSG_SET_CHANNEL_RING,
                                                      MSG_REGISTER_POSITION_CALLBACK, MSG_GET_BUFFER_FRAMES,
                                                      MSG_START_CHANNELS, MSG_STOP_CHANNELS, MSG_STOP_CHANNELS,
                                                      MSG_REGISTER_POSITION_CALLBACK, MSG_SET_CHANNEL_RING}));
    const FakeCore::Request* attach_request = nullptr;
    for (const auto& r : core.requests)
        if (r.type == MSG_SET_CHANNEL_RING && attach_request == nullptr) attach_request = &r;
    ASSERT_NE(attach_request, nullptr);
    const auto& attach = attach_request->message;
    EXPECT_EQ(attach.a, 0u);
    EXPECT_EQ(attach.b, 2u);
    EXPECT_EQ(attach.count, 2u);
    EXPECT_NE(attach.p, 0u);
    EXPECT_EQ(core.requests.back().message.p, 0u);
}

TEST_F(StreamTest, SixteenBitRenderFillsTheUpperHalfOfEachRingSlot) {
    IMiniportWaveRTStreamNotification* s = stream(miniport(DEVICE_KIND_RENDER), Format(16, 16, 48000));
    Buffer b = allocate(s, 19200);
    for (ULONG i = 0; i < b.bytes / 2; ++i) {
        int16_t v = static_cast<int16_t>(i * 3 + 1);
        std::memcpy(b.data() + 2 * i, &v, 2);
    }
    run(s);
    playOffset(s);
    const ClientRing& r = ring(0, 0);
    const auto* slots = reinterpret_cast<const uint32_t*>(r.data);
    for (ULONG i = 0; i < 528 * 2; ++i) ASSERT_EQ(slots[i], uint32_t(uint16_t(i * 3 + 1)) << 16) << i;
    close(s, b);
}

}  // namespace
}  // namespace wavert::test
