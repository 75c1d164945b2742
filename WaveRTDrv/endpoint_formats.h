// The device formats and signal-processing modes of the streaming pins, and the per-pin format
// table the WaveRT miniport reads.
#pragma once

#include "platform/portcls/ks.h"
#include "shared/core_codes.h"

namespace wavert {

enum PinKind : uint32_t { PIN_KIND_BRIDGE = 1, PIN_KIND_HOST_RENDER = 2, PIN_KIND_HOST_CAPTURE = 3 };

struct ModeEntry {
    GUID mode;
    const KSDATAFORMAT_WAVEFORMATEXTENSIBLE* defaultFormat;  // none in this driver
};

struct PinFormatEntry {
    PinKind kind;
    const KSDATAFORMAT_WAVEFORMATEXTENSIBLE* formats;
    ULONG formatCount;
    const ModeEntry* modes;
    ULONG modeCount;
};

inline constexpr ULONG kDeviceFormatCount = 2 * pellor::kSampleRateCount;  // two sample shapes
inline constexpr ULONG kPinsPerWaveFilter = 2;
extern const KSDATAFORMAT_WAVEFORMATEXTENSIBLE kDeviceFormats[kDeviceFormatCount];
extern const PinFormatEntry kRenderPinFormats[kPinsPerWaveFilter];
extern const PinFormatEntry kCapturePinFormats[kPinsPerWaveFilter];

}  // namespace wavert
