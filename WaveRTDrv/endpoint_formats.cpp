#include "WaveRTDrv/endpoint_formats.h"

namespace wavert {

namespace {

constexpr KSDATAFORMAT_WAVEFORMATEXTENSIBLE StereoPcm(WORD container_bits, WORD valid_bits, DWORD rate_hz) {
    WORD block_align = static_cast<WORD>(2 * container_bits / 8);
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE f{};
    f.DataFormat = {sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE), 0, 0, 0, STATICGUIDOF(KSDATAFORMAT_TYPE_AUDIO),
                    STATICGUIDOF(KSDATAFORMAT_SUBTYPE_PCM), STATICGUIDOF(KSDATAFORMAT_SPECIFIER_WAVEFORMATEX)};
    f.WaveFormatExt.Format = {WAVE_FORMAT_EXTENSIBLE, 2, rate_hz, rate_hz * block_align, block_align, container_bits, 22};
    f.WaveFormatExt.Samples.wValidBitsPerSample = valid_bits;
    f.WaveFormatExt.dwChannelMask = KSAUDIO_SPEAKER_STEREO;
    f.WaveFormatExt.SubFormat = GUID{STATICGUIDOF(KSDATAFORMAT_SUBTYPE_PCM)};
    return f;
}

constexpr DWORD Rate(ULONG index) { return pellor::kSampleRateTable[index]; }

const ModeEntry kRenderModes[] = {{AUDIO_SIGNALPROCESSINGMODE_RAW, nullptr}};
const ModeEntry kCaptureModes[] = {{AUDIO_SIGNALPROCESSINGMODE_RAW, nullptr}, {AUDIO_SIGNALPROCESSINGMODE_RAW, nullptr}};

}  // namespace

// Stereo 16-bit, then stereo 24-in-32, each at every device rate in table order.
static_assert(pellor::kSampleRateCount == 6, "one entry per rate below");
const KSDATAFORMAT_WAVEFORMATEXTENSIBLE kDeviceFormats[kDeviceFormatCount] = {
    StereoPcm(16, 16, Rate(0)), StereoPcm(16, 16, Rate(1)), StereoPcm(16, 16, Rate(2)),
    StereoPcm(16, 16, Rate(3)), StereoPcm(16, 16, Rate(4)), StereoPcm(16, 16, Rate(5)),
    StereoPcm(32, 24, Rate(0)), StereoPcm(32, 24, Rate(1)), StereoPcm(32, 24, Rate(2)),
    StereoPcm(32, 24, Rate(3)), StereoPcm(32, 24, Rate(4)), StereoPcm(32, 24, Rate(5)),
};

const PinFormatEntry kRenderPinFormats[kPinsPerWaveFilter] = {
    {PIN_KIND_HOST_RENDER, kDeviceFormats, kDeviceFormatCount, kRenderModes, 1},
    {PIN_KIND_BRIDGE, nullptr, 0, nullptr, 0},
};
const PinFormatEntry kCapturePinFormats[kPinsPerWaveFilter] = {
    {PIN_KIND_BRIDGE, nullptr, 0, nullptr, 0},
    {PIN_KIND_HOST_CAPTURE, kDeviceFormats, kDeviceFormatCount, kCaptureModes, 2},
};

}  // namespace wavert
