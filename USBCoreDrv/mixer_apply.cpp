#include "USBCoreDrv/mixer_apply.h"

#include <cstring>

#include "USBCoreDrv/settings.h"

namespace core {

void GetMixerState(const StreamEngine* engine, pellor::MixerState* out) { *out = engine->mixer; }

NTSTATUS ApplyMixerState(StreamEngine* engine, const pellor::MixerState& incoming) {
    pellor::MixerState next = incoming;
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
