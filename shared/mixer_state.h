// The device settings record: read and written whole by the panel, stored by the core as one
// registry value and in the panel's preset files. Reserved bytes are kept and returned as they
// are, so the record is a plain 792-byte structure with explicit padding fields.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core_codes.h"

namespace pellor {

// One routing cell, indexed [client][channel] in MixerState::routes.
struct RouteEntry {
    uint32_t playbackRouted;  // nonzero: this channel's playback also goes to bus [targetClient][targetChannel]
    uint32_t captureRouted;   // nonzero: this channel's capture comes from route bus [client][channel]
    uint32_t targetClient;    // 0..3
    uint32_t reserved0C;
    uint32_t targetChannel;   // 0..5
    uint32_t exclusive;       // with playbackRouted: not also played on its own USB output
    uint32_t reserved18;
};
static_assert(sizeof(RouteEntry) == 28);
static_assert(offsetof(RouteEntry, targetClient) == 0x08);
static_assert(offsetof(RouteEntry, targetChannel) == 0x10);
static_assert(offsetof(RouteEntry, exclusive) == 0x14);

struct MixerState {
    static constexpr size_t kSize = 792;

    uint32_t sampleRate;          // Hz, a kSampleRateTable entry
    uint32_t bufferFrames;        // 32..2048
    uint32_t usbBufferCount;      // 2..9
    uint32_t reserved0C;
    uint32_t outputMute[4];       // per USB output, nonzero = muted
    uint32_t reserved20[2];
    uint32_t outputAttenuation[4];  // per USB output, whole dB; sent negated as the device volume
    uint32_t reserved38[2];
    uint32_t metersEnabled;
    uint32_t reserved44[4];
    uint32_t mirrorPair2;         // playback channels 2/3 of endpoint and ASIO also into outputs 0/1
    uint32_t mirrorPair3;         // playback channels 4/5 of endpoint and ASIO also into outputs 0/1
    uint32_t reserved5C;
    uint32_t inputLoop;           // the panel's input-loop switch; no effect in the core
    uint32_t outputOrder[4];      // each below 4; no effect in the core
    uint32_t panelFlag74;         // kept for the panel
    RouteEntry routes[kClientCount][kChannelsPerClient];
};

static_assert(sizeof(MixerState) == MixerState::kSize);
static_assert(offsetof(MixerState, bufferFrames) == 0x04);
static_assert(offsetof(MixerState, usbBufferCount) == 0x08);
static_assert(offsetof(MixerState, outputMute) == 0x10);
static_assert(offsetof(MixerState, outputAttenuation) == 0x28);
static_assert(offsetof(MixerState, metersEnabled) == 0x40);
static_assert(offsetof(MixerState, mirrorPair2) == 0x54);
static_assert(offsetof(MixerState, mirrorPair3) == 0x58);
static_assert(offsetof(MixerState, inputLoop) == 0x60);
static_assert(offsetof(MixerState, outputOrder) == 0x64);
static_assert(offsetof(MixerState, panelFlag74) == 0x74);
static_assert(offsetof(MixerState, routes) == 0x78);

// The factory settings: 48000 Hz, 256 frames, 4 USB buffers, meters on, input loop on,
// identity output order, no mute, no attenuation, no routes.
MixerState DefaultMixerState();

// Replaces out-of-range rate, buffer size, USB buffer count and output order entries by their
// defaults, as done when a stored record is loaded.
void ValidateSettings(MixerState& state);

// Clears the routed flag and the bad target of every entry whose target client or channel is
// out of range. Returns whether any routing is active afterwards (a mirror or a routed entry).
bool ValidateRoutes(MixerState& state);

}  // namespace pellor
