#include "USBCoreDrv/stream_engine.h"

#include <algorithm>

#include "USBCoreDrv/core_object.h"
#include "USBCoreDrv/settings.h"
#include "USBCoreDrv/usb_requests.h"
#include "platform/nt/pool.h"

namespace core {

namespace {
constexpr ULONG kEngineTag = 'wNcP';  // "PcNw"
constexpr ULONG kPhysicalChannelBits = 0x0F;
constexpr UCHAR kPlaybackEndpoint = 0x03;
constexpr UCHAR kCaptureEndpoint = 0x82;
}  // namespace

NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** engine) {
    auto* e = static_cast<StreamEngine*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(StreamEngine), kEngineTag));
    if (e == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *e = StreamEngine{};
    e->core = core;
    e->lowerDevice = core->fdo->lowerDevice;
    e->status = core->status;
    e->mixer = pellor::DefaultMixerState();
    e->status->sampleRate = e->mixer.sampleRate;
    e->status->bufferFrames = e->mixer.bufferFrames;
    e->status->usbBufferCount = e->mixer.usbBufferCount;
    e->status->metersEnabled = e->mixer.metersEnabled;
    *engine = e;
    return STATUS_SUCCESS;
}

void DestroyStreamEngine(StreamEngine* engine) {
    StopStreaming(engine);
    ExFreePoolWithTag(engine, kEngineTag);
}

NTSTATUS StartStreaming(StreamEngine* engine) {
    engine->streaming = TRUE;
    return STATUS_SUCCESS;
}

void StopStreaming(StreamEngine* engine) { engine->streaming = FALSE; }

NTSTATUS SetSampleRate(StreamEngine* engine, ULONG rate_hz, bool force) {
    if (!force && rate_hz == engine->status->sampleRate) return STATUS_SUCCESS;
    return SendDeviceRate(engine, rate_hz);
}

NTSTATUS SendDeviceRate(StreamEngine* engine, ULONG rate_hz) {
    SendRateRequest(engine->lowerDevice, kPlaybackEndpoint, rate_hz);
    NTSTATUS status = SendRateRequest(engine->lowerDevice, kCaptureEndpoint, rate_hz);  // this answer decides
    if (NT_SUCCESS(status)) {
        engine->status->sampleRate = rate_hz;
        engine->mixer.sampleRate = rate_hz;
        SetBufferSize(engine, engine->status->bufferFrames);
    } else {
        status = STATUS_DEVICE_DATA_ERROR;
    }
    SignalEventSlot(engine->core, pellor::EVENT_RATE_CHANGED);
    return status;
}

NTSTATUS SetBufferSize(StreamEngine* engine, ULONG frames) {
    frames = std::clamp(frames, pellor::kBufferFramesMin, pellor::kBufferFramesMax);
    engine->status->bufferFrames = frames;
    engine->mixer.bufferFrames = frames;
    SaveMixerState(engine->core, engine->mixer);
    return STATUS_SUCCESS;
}

ULONG SwitchChannel(StreamEngine* engine, ULONG client, ULONG direction, ULONG channel, bool run) {
    if (client >= pellor::kClientCount || direction >= pellor::kDirectionCount || channel >= pellor::kChannelsPerClient)
        return 0;
    ULONG& mask = engine->channelMask[client][direction];
    if (run) {
        if (client == pellor::CLIENT_ASIO) engine->status->asioFrameCount = 0;  // ASIO masks are set whole
        else mask |= 1u << channel;
    } else {
        mask &= ~(1u << channel);
    }
    return 0;
}

void ResetPeriods(StreamEngine* engine, bool restart) {
    if (restart) StartStreaming(engine);
}

bool ClientHasPhysicalChannelRunning(const StreamEngine* engine, ULONG client, LONG direction) {
    const ULONG* masks = engine->channelMask[client];
    if (direction < 0) return ((masks[0] | masks[1]) & kPhysicalChannelBits) != 0;
    return (masks[direction == 0 ? 0 : 1] & kPhysicalChannelBits) != 0;
}

bool AnyAsioChannelOn(const StreamEngine* engine) {
    return (engine->channelMask[pellor::CLIENT_ASIO][0] | engine->channelMask[pellor::CLIENT_ASIO][1]) != 0;
}

}  // namespace core
