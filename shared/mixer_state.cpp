#include "mixer_state.h"

namespace pellor {

MixerState DefaultMixerState() {
    MixerState state{};
    state.sampleRate = kDefaultSampleRate;
    state.bufferFrames = kBufferFramesDefault;
    state.usbBufferCount = kUsbBufferCountDefault;
    state.metersEnabled = 1;
    state.inputLoop = 1;
    for (uint32_t i = 0; i < 4; ++i) state.outputOrder[i] = i;
    state.panelFlag74 = 1;
    return state;
}

void ValidateSettings(MixerState& state) {
    if (!IsSupportedSampleRate(state.sampleRate)) state.sampleRate = kDefaultSampleRate;
    if (state.bufferFrames < kBufferFramesMin || state.bufferFrames > kBufferFramesMax)
        state.bufferFrames = kBufferFramesDefault;
    if (state.usbBufferCount < kUsbBufferCountMin || state.usbBufferCount > kUsbBufferCountMax)
        state.usbBufferCount = kUsbBufferCountDefault;
    for (uint32_t i = 0; i < 4; ++i)
        if (state.outputOrder[i] >= 4) state.outputOrder[i] = i;
}

bool ValidateRoutes(MixerState& state) {
    bool active = state.mirrorPair2 != 0 || state.mirrorPair3 != 0;
    for (auto& client : state.routes) {
        for (RouteEntry& entry : client) {
            if (entry.targetChannel >= kChannelsPerClient) {
                entry.targetChannel = 0;
                entry.playbackRouted = 0;
            }
            if (entry.targetClient >= kClientCount) {
                entry.targetClient = 0;
                entry.playbackRouted = 0;
            }
            if (entry.playbackRouted != 0 || entry.captureRouted != 0) active = true;
        }
    }
    return active;
}

}  // namespace pellor
