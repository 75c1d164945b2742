#include "USBCoreDrv/engine/mixer_apply.h"

#include <cstring>

#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/shared_memory/asio_ring.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/settings/settings.h"
#include "USBCoreDrv/device/usb_requests.h"

namespace core {

void GetMixerState(const StreamEngine* engine, pellor::MixerState* out) { *out = engine->mixer; }

namespace {

// A level the device did not take is recorded: every level is sent again at the next apply.
void SendOutputLevel(StreamEngine* engine, bool is_mute, LONG value, ULONG channel) {
    if (!NT_SUCCESS(SendLevelRequest(engine->devicePipe, is_mute, value, channel))) engine->levelsNeedResend = TRUE;
}

// Volume or mute for every output whose level changed; mute requests address the master
// channel, so the last one sent wins.
void SendOutputLevels(StreamEngine* engine, const pellor::MixerState& next) {
    const pellor::MixerState& current = engine->mixer;
    bool resend = engine->levelsNeedResend;
    for (ULONG i = 0; i < pellor::kUsbChannels; ++i) {
        if (next.outputAttenuation[i] != current.outputAttenuation[i] || resend) {
            if (next.outputMute[i] == 0)
                // Negated in unsigned arithmetic: any attenuation the caller stored, 2^31 included,
                // wraps to the 16-bit volume the request carries instead of overflowing.
                SendOutputLevel(engine, false, static_cast<LONG>(0u - next.outputAttenuation[i]), i + 1);
            else
                SendOutputLevel(engine, true, 1, 0);
        }
        if (next.outputMute[i] != current.outputMute[i] || resend)
            SendOutputLevel(engine, true, next.outputMute[i] != 0 ? 1 : 0, 0);
    }
}

// A capture channel whose route source changed starts its bus afresh; one that goes back to
// the hardware input also starts with an empty ring.
void ResetReroutedCaptureChannels(StreamEngine* engine, const pellor::MixerState& next) {
    for (ULONG c = 0; c < pellor::kClientCount; ++c) {
        for (ULONG j = 0; j < pellor::kChannelsPerClient; ++j) {
            if ((next.routes[c][j].captureRouted != 0) == (engine->mixer.routes[c][j].captureRouted != 0)) continue;
            ResetBusIndices(engine, c, j);
            if (next.routes[c][j].captureRouted != 0) continue;
            if (c == pellor::CLIENT_ASIO) {
                ResetAsioRing(engine, AsioRingOf(engine, pellor::DIR_CAPTURE, j));
            } else if (pellor::ClientRing* ring = ClientRingOf(engine, pellor::DIR_CAPTURE, j)) {
                std::memset(reinterpret_cast<void*>(ring->data), 0, size_t{ring->capacity} * ring->elementBytes);
                ResetClientRing(ring);
            }
        }
    }
}

bool OutputsZeroOrOnePlaying(const StreamEngine* engine) {
    for (ULONG c = pellor::CLIENT_ENDPOINT; c <= pellor::CLIENT_ASIO; ++c)
        if (ChannelMaskOf(engine, c, pellor::DIR_PLAYBACK) & 0x3) return true;
    return false;
}

void ClearPlaybackPeriods(StreamEngine* engine) {
    KIRQL irql;
    KeAcquireSpinLock(&engine->playbackLock, &irql);
    PeriodRing& periods = engine->playbackPeriods;
    periods.ring.readIndex = periods.ring.writeIndex = 0;
    if (periods.storage != nullptr) std::memset(periods.storage, 0, periods.storageBytes);
    KeReleaseSpinLock(&engine->playbackLock, irql);
}

// The completion routines read the record (routes, mirrors) under their locks: the whole
// record changes between two of their runs, never during one.
void SetMixer(StreamEngine* engine, const pellor::MixerState& next) {
    KIRQL irql;
    KeAcquireSpinLock(&engine->captureLock, &irql);
    KeAcquireSpinLockAtDpcLevel(&engine->playbackLock);
    engine->mixer = next;
    KeReleaseSpinLockFromDpcLevel(&engine->playbackLock);
    KeReleaseSpinLock(&engine->captureLock, irql);
}

}  // namespace

NTSTATUS ApplyMixerState(StreamEngine* engine, const pellor::MixerState& incoming) {
    pellor::MixerState next = incoming;
    SendOutputLevels(engine, next);
    engine->status->routingActive = pellor::ValidateRoutes(next) ? 1 : 0;

    if (next.usbBufferCount != engine->mixer.usbBufferCount) {
        if (next.usbBufferCount < pellor::kUsbBufferCountMin || next.usbBufferCount > pellor::kUsbBufferCountMax)
            next.usbBufferCount = pellor::kUsbBufferCountDefault;
        StopStreaming(engine);
        engine->status->usbBufferCount = next.usbBufferCount;
        engine->mixer.usbBufferCount = next.usbBufferCount;
        LogIfFailed(StartStreaming(engine), "StartStreaming");  // the next channel switched on starts again
    }
    if (next.sampleRate != engine->mixer.sampleRate) {
        if (!pellor::IsSupportedSampleRate(next.sampleRate)) next.sampleRate = pellor::kDefaultSampleRate;
        LogIfFailed(SetSampleRate(engine, next.sampleRate, false), "SetSampleRate");  // the record keeps what runs
    }
    // What the settings record keeps is what runs: a rate the device refused is not stored.
    next.sampleRate = engine->sampleRate;

    ResetReroutedCaptureChannels(engine, next);
    if ((next.mirrorPair2 != engine->mixer.mirrorPair2 || next.mirrorPair3 != engine->mixer.mirrorPair3) &&
        !OutputsZeroOrOnePlaying(engine))
        ClearPlaybackPeriods(engine);

    SetMixer(engine, next);
    engine->status->metersEnabled = next.metersEnabled;
    static_cast<void>(SaveMixerState(engine->core, engine->mixer));  // a failed save is logged there; the state runs
    ZeroMeters(engine);
    return STATUS_SUCCESS;
}

}  // namespace core
