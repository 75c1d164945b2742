// The engine's control operations: starting and stopping streaming, rate, period and channels.
// They run at PASSIVE_LEVEL in the callers' threads, under the FDO's control lock, which their
// callers (the entry points) hold.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/settings/settings.h"
#include "USBCoreDrv/device/usb_requests.h"
#include "platform/nt/pool.h"
#include "platform/usb/usbd_helpers.h"

namespace core {

namespace {

constexpr ULONG kPhysicalChannelBits = 0x0F;
constexpr UCHAR kPlaybackEndpoint = 0x03;
constexpr UCHAR kCaptureEndpoint = 0x82;
constexpr UCHAR kIdleAlternate = 0;

// Selects an alternate setting and takes the pipes it brings into the engine's pipe list.
[[nodiscard]] NTSTATUS SelectAlternate(StreamEngine* engine, UCHAR interface_number, UCHAR alternate) {
    UsbDeviceInfo& usb = engine->core->usb;
    if (usb.configuration == nullptr) return STATUS_INVALID_DEVICE_STATE;
    USB_INTERFACE_DESCRIPTOR* descriptor = USBD_ParseConfigurationDescriptorEx(
        usb.configuration, usb.configuration, interface_number, alternate, -1, -1, -1);
    if (descriptor == nullptr) return STATUS_INVALID_PARAMETER;
    ULONG pipes = descriptor->bNumEndpoints;
    USHORT size = GET_SELECT_INTERFACE_REQUEST_SIZE(pipes);
    auto* urb = static_cast<URB*>(ExAllocatePoolWithTag(NonPagedPoolNx, size, kUrbTag));
    if (urb == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memset(urb, 0, size);
    UsbBuildSelectInterfaceRequest(urb, size, usb.configurationHandle, interface_number, alternate);
    for (ULONG i = 0; i < pipes; ++i)
        urb->UrbSelectInterface.Interface.Pipes[i].MaximumTransferSize = USBD_DEFAULT_MAXIMUM_TRANSFER_SIZE;
    NTSTATUS status = SubmitUrb(engine->devicePipe, urb);
    if (NT_SUCCESS(status)) {
        InterfacePipes& list = engine->interfacePipes[interface_number];
        const USBD_INTERFACE_INFORMATION& info = urb->UrbSelectInterface.Interface;
        list.count = std::min<ULONG>(info.NumberOfPipes, kPipesPerInterface);
        for (ULONG i = 0; i < list.count; ++i) list.pipes[i] = info.Pipes[i];
    }
    ExFreePoolWithTag(urb, kUrbTag);
    return status;
}

// Clears the period flags the completion routines act on, each under its direction's lock. A
// pending mix is left alone while the streams run: dropping it would send a transfer of silence
// and shift every later playback period against the capture ones (the ASIO round trip with them).
void ClearPeriodFlags(StreamEngine* engine) {
    KIRQL irql;
    KeAcquireSpinLock(&engine->captureLock, &irql);
    engine->capturePeriodReady = FALSE;
    KeReleaseSpinLock(&engine->captureLock, irql);
    if (engine->streaming) return;
    KeAcquireSpinLock(&engine->playbackLock, &irql);
    engine->playbackPeriodNeeded = FALSE;
    KeReleaseSpinLock(&engine->playbackLock, irql);
}

// Switches on an endpoint capture channel. A channel whose ring no endpoint client runs yet,
// started while the streams run, is owed the frames the core holds: it gets none converted
// before its start. The count and the mask change together under the capture lock,
// so the first period delivered to the channel sees both.
void StartEndpointCapture(StreamEngine* engine, ULONG client, ULONG channel) {
    const ULONG bit = 1u << channel;
    const bool ring_runs =
        ((ChannelMaskOf(engine, pellor::CLIENT_ENDPOINT, pellor::DIR_CAPTURE) | ChannelMaskOf(engine, pellor::CLIENT_SPARE, pellor::DIR_CAPTURE)) &
         bit) != 0;
    ULONG& mask = engine->channelMask[client][pellor::DIR_CAPTURE];
    KIRQL irql;
    KeAcquireSpinLock(&engine->captureLock, &irql);
    if (!ring_runs) {
        const pellor::ClientRing& periods = engine->capturePeriods.ring;
        engine->captureHeldAtStart[channel] =
            engine->streaming ? engine->captureFill + ReadView(periods, periods.capacity).total() * engine->periodFrames : 0;
    }
    StoreShared(mask, mask | bit);
    KeReleaseSpinLock(&engine->captureLock, irql);
}

}  // namespace

void ResetClientRing(pellor::ClientRing* ring) {
    if (ring == nullptr) return;
    StoreShared(ring->writeIndex, 0u);
    StoreShared(ring->readIndex, 0u);
    uint32_t reset = 1;
    std::memcpy(reinterpret_cast<uint8_t*>(ring) + pellor::kClientRingResetFlagOffset, &reset, sizeof reset);
}

NTSTATUS StartStreaming(StreamEngine* engine) {
    if (engine->streaming) StopStreaming(engine);
    NTSTATUS status = ConfigureEngine(engine);
    if (!NT_SUCCESS(status)) return status;
    if (engine->captureStream == nullptr && engine->playbackStream == nullptr) {
        bool capture = NT_SUCCESS(SelectAlternate(engine, kCaptureInterface, kStreamingAlternate));
        bool playback = NT_SUCCESS(SelectAlternate(engine, kPlaybackInterface, kStreamingAlternate));
        if (capture || playback) engine->levelsNeedResend = FALSE;
    }
    status = StartUsbStreams(engine);
    ZeroMeters(engine);
    return status;
}

void StopStreaming(StreamEngine* engine) {
    if (engine->playbackStream != nullptr) {
        ResetRouteBuses(engine);
        ResetPeriodPositions(engine);
        engine->status->asioHeartbeat = 0;
    }
    if (!engine->stopGuard) {
        engine->stopGuard = TRUE;
        engine->streaming = FALSE;
        for (UsbStream** field : {&engine->playbackStream, &engine->captureStream}) {
            UsbStream* stream = *field;
            StoreShared(*field, static_cast<UsbStream*>(nullptr));
            if (stream != nullptr) StopUsbStream(engine, stream);
        }
        ZeroMeters(engine);
        engine->stopGuard = FALSE;
    }
    // The streams are stopped whatever the device answers; a setting it kept is replaced by the
    // next selection, and after a capture refusal the playback one is not tried.
    if (engine->captureStream == nullptr && engine->playbackStream == nullptr &&
        NT_SUCCESS(SelectAlternate(engine, kCaptureInterface, kIdleAlternate)))
        LogIfFailed(SelectAlternate(engine, kPlaybackInterface, kIdleAlternate), "SelectAlternate");
    StoreShared(engine->stopping, BOOLEAN{TRUE});
}

NTSTATUS SetSampleRate(StreamEngine* engine, ULONG rate_hz, bool force) {
    if (!pellor::IsSupportedSampleRate(rate_hz)) return STATUS_INVALID_PARAMETER;
    if (!force && rate_hz == engine->sampleRate) return STATUS_SUCCESS;
    if (AnyChannelOn(engine) || force) {
        StopStreaming(engine);
        NTSTATUS status = STATUS_SUCCESS;
        if (rate_hz != engine->sampleRate) status = SendDeviceRate(engine, rate_hz);
        NTSTATUS started = StartStreaming(engine);
        return NT_SUCCESS(status) ? started : status;
    }
    return SendDeviceRate(engine, rate_hz);
}

NTSTATUS SendDeviceRate(StreamEngine* engine, ULONG rate_hz) {
    if (!pellor::IsSupportedSampleRate(rate_hz)) return STATUS_INVALID_PARAMETER;
    // The capture endpoint's answer decides: one clock serves both.
    static_cast<void>(SendRateRequest(engine->devicePipe, kPlaybackEndpoint, rate_hz));
    NTSTATUS status = SendRateRequest(engine->devicePipe, kCaptureEndpoint, rate_hz);
    if (NT_SUCCESS(status)) {
        StoreShared(engine->sampleRate, rate_hz);
        engine->status->sampleRate = rate_hz;
        engine->mixer.sampleRate = rate_hz;
        status = SetBufferSize(engine, engine->periodFrames);
    } else {
        status = STATUS_DEVICE_DATA_ERROR;
    }
    SignalEventSlot(engine->core, pellor::EVENT_RATE_CHANGED);
    return status;
}

NTSTATUS SetBufferSize(StreamEngine* engine, ULONG frames) {
    bool was_streaming = engine->streaming;
    if (was_streaming) StopStreaming(engine);

    frames = std::clamp<ULONG>(frames, pellor::kBufferFramesMin, pellor::kBufferFramesMax);
    StoreShared(engine->periodFrames, frames);
    engine->status->bufferFrames = frames;
    engine->mixer.bufferFrames = frames;
    NTSTATUS status = ConfigureEngine(engine);
    static_cast<void>(SaveMixerState(engine->core, engine->mixer));  // a failed save is logged there; the size runs

    if (was_streaming) {
        status = StartStreaming(engine);
        // Every running ring of the endpoint driver starts again from empty at the new period.
        for (ULONG client = pellor::CLIENT_ENDPOINT; client <= pellor::CLIENT_SPARE; ++client)
            for (ULONG direction = 0; direction < pellor::kDirectionCount; ++direction)
                for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel)
                    if (ChannelMaskOf(engine, client, direction) & (1u << channel))
                        ResetClientRing(ClientRingOf(engine, direction, channel));
    }
    return status;
}

ULONG SwitchChannel(StreamEngine* engine, ULONG client, ULONG direction, ULONG channel, bool run) {
    if (engine->status == nullptr || client >= pellor::kClientCount || direction >= pellor::kDirectionCount ||
        channel >= pellor::kChannelsPerClient)
        return 0;
    ULONG& mask = engine->channelMask[client][direction];
    const ULONG bit = 1u << channel;
    if (run) {
        // A stream left with fewer than two transfers in flight is dead.
        if (engine->captureStream != nullptr && LoadShared(engine->captureStream->outstanding) < 2)
            StoreShared(engine->captureAlive, BOOLEAN{FALSE});
        if (engine->playbackStream != nullptr && LoadShared(engine->playbackStream->outstanding) < 2)
            StoreShared(engine->playbackAlive, BOOLEAN{FALSE});
        if (!LoadShared(engine->captureAlive) || !LoadShared(engine->playbackAlive)) StopStreaming(engine);

        bool any_before = AnyChannelOn(engine);
        if (client == pellor::CLIENT_ASIO) {
            // ASIO masks are set whole, after this; the client's output is held back again from
            // its first capture period on.
            engine->status->asioFrameCount = 0;
            StoreShared(engine->asioFirstMix, kNoAsioMix);
            StoreShared(engine->asioStartRequests, LoadShared(engine->asioStartRequests) + 1);
        } else if (direction == pellor::DIR_CAPTURE) {
            StartEndpointCapture(engine, client, channel);
        } else {
            StoreShared(mask, mask | bit);
        }
        // Streams that already run keep their periods: clearing a pending mix here would send a
        // transfer of silence and shift every later period against the capture ones. The outcome
        // of a start is the engine's streaming state, looked at below: a channel of a stream that
        // did not start is not left on.
        if (!any_before && !engine->streaming) {
            LogIfFailed(SendDeviceRate(engine, engine->sampleRate), "SendDeviceRate");
            LogIfFailed(StartStreaming(engine), "StartStreaming");
            if (!engine->streaming && client != pellor::CLIENT_ASIO) StoreShared(mask, mask & ~bit);
        }
    } else {
        StoreShared(mask, mask & ~bit);
        if (!AnyChannelOn(engine)) {
            ResetRouteBuses(engine);
            // While the streams run, their periods stay where they are (silenced, so no client's
            // last audio plays again); stopped, they start over.
            if (engine->streaming) {
                SilencePlaybackPeriods(engine);
            } else {
                ResetPeriodPositions(engine);
                ClearPeriodFlags(engine);
            }
        }
        ZeroMeters(engine);
    }
    if (direction == pellor::DIR_CAPTURE) ResetBusIndices(engine, client, channel);
    return 0;
}

void ResetPeriods(StreamEngine* engine, bool restart) {
    ClearPeriodFlags(engine);
    if (restart) LogIfFailed(StartStreaming(engine), "StartStreaming");  // the command has no result
}

bool ClientHasPhysicalChannelRunning(const StreamEngine* engine, ULONG client, LONG direction) {
    ULONG playback = ChannelMaskOf(engine, client, 0), capture = ChannelMaskOf(engine, client, 1);
    if (direction < 0) return ((playback | capture) & kPhysicalChannelBits) != 0;
    return ((direction == 0 ? playback : capture) & kPhysicalChannelBits) != 0;
}

bool AnyChannelOn(const StreamEngine* engine) {
    for (ULONG client = 0; client < pellor::kClientCount; ++client)
        if ((ChannelMaskOf(engine, client, 0) | ChannelMaskOf(engine, client, 1)) != 0) return true;
    return false;
}

bool AnyAsioChannelOn(const StreamEngine* engine) {
    return (ChannelMaskOf(engine, pellor::CLIENT_ASIO, 0) | ChannelMaskOf(engine, pellor::CLIENT_ASIO, 1)) != 0;
}

}  // namespace core
