#include "USBCoreDrv/mixer_apply.h"

#include <cstring>

#include "USBCoreDrv/settings.h"
#include "USBCoreDrv/usb_requests.h"

namespace core {

void GetMixerState(const StreamEngine* engine, pellor::MixerState* out) { *out = engine->mixer; }

namespace {

NTSTATUS SendOutputLevel(StreamEngine* engine, bool is_mute, LONG value, ULONG channel) {
    NTSTATUS status = SendLevelRequest(engine->lowerDevice, is_mute, value, channel);
    if (NT_SUCCESS(status)) return status;
    engine->levelsNeedResend = TRUE;
    return STATUS_DEVICE_DATA_ERROR;
}

// Volume or mute for every output whose level changed; mute requests address the master
// channel, so the last one sent wins.
void SendOutputLevels(StreamEngine* engine, const pellor::MixerState& next) {
    const pellor::MixerState& current = engine->mixer;
    bool resend = engine->levelsNeedResend;
    for (ULONG i = 0; i < pellor::kUsbChannels; ++i) {
        if (next.outputAttenuation[i] != current.outputAttenuation[i] || resend) {
            if (next.outputMute[i] == 0)
                SendOutputLevel(engine, false, -static_cast<LONG>(next.outputAttenuation[i]), i + 1);
            else
                SendOutputLevel(engine, true, 1, 0);
        }
        if (next.outputMute[i] != current.outputMute[i] || resend)
            SendOutputLevel(engine, true, next.outputMute[i] != 0 ? 1 : 0, 0);
    }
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
        StartStreaming(engine);
    }
    if (next.sampleRate != engine->mixer.sampleRate) {
        if (!pellor::IsSupportedSampleRate(next.sampleRate)) next.sampleRate = pellor::kDefaultSampleRate;
        SetSampleRate(engine, next.sampleRate, false);
    }

    engine->mixer = next;
    engine->status->metersEnabled = next.metersEnabled;
    SaveMixerState(engine->core, engine->mixer);
    std::memset(engine->status->outputMeters, 0, sizeof engine->status->outputMeters);
    std::memset(engine->status->inputMeters, 0, sizeof engine->status->inputMeters);
    return STATUS_SUCCESS;
}

}  // namespace core
