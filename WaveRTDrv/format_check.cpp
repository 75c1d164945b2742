// Format negotiation of the WaveRT miniport: the intersection offers stereo 24-in-32 at the
// core's rate; the check accepts a request only at that rate and only when it matches a device
// format of the pin.
#include "WaveRTDrv/wavert_miniport.h"

#include <cstring>

namespace wavert {

namespace {

bool SameHeaderGuids(const KSDATAFORMAT& a, const KSDATAFORMAT& b) {
    return a.MajorFormat == b.MajorFormat && a.SubFormat == b.SubFormat && a.Specifier == b.Specifier;
}

// Tests a–g of one device format against the request.
bool Matches(const KSDATAFORMAT_WAVEFORMATEXTENSIBLE& device, const KSDATAFORMAT* request, bool capture,
             USHORT max_channels) {
    const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(request + 1);
    const WAVEFORMATEX& own = device.WaveFormatExt.Format;
    bool extensible = wave->wFormatTag == WAVE_FORMAT_EXTENSIBLE;
    if (!SameHeaderGuids(device.DataFormat, *request) || device.DataFormat.FormatSize < sizeof(KSDATAFORMAT_WAVEFORMATEX))
        return false;
    if (!extensible && wave->wFormatTag != static_cast<WORD>(device.WaveFormatExt.SubFormat.Data1)) return false;
    if (wave->nChannels < 2 || wave->nChannels > max_channels) return false;
    if (wave->nSamplesPerSec != own.nSamplesPerSec) return false;
    if (capture && wave->nBlockAlign != own.nBlockAlign) return false;
    // The container is the stream's frame size, so it must be the device format's: a wider one
    // (64-bit with 24 valid bits) would be moved with the wrong frame size.
    if (wave->wBitsPerSample != own.wBitsPerSample) return false;
    // The byte rate divides buffer sizes later; only the one the format implies is accepted.
    if (wave->nAvgBytesPerSec != own.nAvgBytesPerSec) return false;
    if (!extensible) return true;
    if (request->FormatSize < sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE)) return false;
    const auto* ext = reinterpret_cast<const WAVEFORMATEXTENSIBLE*>(wave);
    // cbSize may not claim more than the format holds.
    if (wave->cbSize < 22 || sizeof(KSDATAFORMAT) + sizeof(WAVEFORMATEX) + wave->cbSize > request->FormatSize) return false;
    if (ext->Samples.wValidBitsPerSample != device.WaveFormatExt.Samples.wValidBitsPerSample) return false;
    if (capture && ext->dwChannelMask != device.WaveFormatExt.dwChannelMask) return false;
    return ext->SubFormat == device.WaveFormatExt.SubFormat;
}

}  // namespace

NTSTATUS WaveRtMiniport::ValidateFormat(ULONG pin, const KSDATAFORMAT* format) {
    if (pin >= description_.PinCount) return STATUS_INVALID_PARAMETER;
    if (format == nullptr || format->FormatSize < sizeof(KSDATAFORMAT_WAVEFORMATEX)) return STATUS_NO_MATCH;
    refreshRate();
    const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(format + 1);
    if (wave->nSamplesPerSec != currentRate_) return STATUS_NO_MATCH;
    bool capture = pair_->kind == DEVICE_KIND_CAPTURE;
    KIRQL irql;
    KeAcquireSpinLock(&lock_, &irql);
    bool accepted = false;
    if (pin < pinFormatCount_) {
        const PinFormatEntry& entry = pinFormats_[pin];
        for (ULONG i = 0; i < entry.formatCount && !accepted; ++i)
            accepted = Matches(entry.formats[i], format, capture, maxChannels_);
    }
    KeReleaseSpinLock(&lock_, irql);
    return accepted ? STATUS_SUCCESS : STATUS_NO_MATCH;
}

NTSTATUS WaveRtMiniport::DataRangeIntersection(ULONG, KSDATARANGE* client_range, KSDATARANGE* own_range,
                                               ULONG output_bytes, PVOID result, ULONG* result_bytes) {
    if (client_range->Specifier != KSDATAFORMAT_SPECIFIER_WAVEFORMATEX) return STATUS_NOT_IMPLEMENTED;
    if (output_bytes == 0) {
        *result_bytes = sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE);
        return STATUS_BUFFER_OVERFLOW;
    }
    if (output_bytes < sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE)) return STATUS_BUFFER_TOO_SMALL;
    refreshRate();
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE offer{};
    offer.DataFormat = *own_range;
    offer.DataFormat.FormatSize = sizeof offer;
    offer.DataFormat.Flags &= ~KSDATAFORMAT_ATTRIBUTES;  // no attribute list follows the offer
    offer.DataFormat.SampleSize = 8;
    offer.WaveFormatExt.Format = {WAVE_FORMAT_EXTENSIBLE, 2, currentRate_, 8 * currentRate_, 8, 32, 22};
    offer.WaveFormatExt.Samples.wValidBitsPerSample = 24;
    offer.WaveFormatExt.dwChannelMask = KSAUDIO_SPEAKER_STEREO;
    offer.WaveFormatExt.SubFormat = KSDATAFORMAT_SUBTYPE_PCM;
    std::memcpy(result, &offer, sizeof offer);
    *result_bytes = sizeof offer;
    return STATUS_SUCCESS;
}

// The signal-processing mode of a stream format: the last mode attribute of the list that
// follows the format (8-byte aligned), or the default mode without one.
NTSTATUS ReadSignalProcessingMode(const KSDATAFORMAT* format, GUID* mode) {
    *mode = AUDIO_SIGNALPROCESSINGMODE_DEFAULT;
    if ((format->Flags & KSDATAFORMAT_ATTRIBUTES) == 0) return STATUS_SUCCESS;
    const auto* base = reinterpret_cast<const uint8_t*>(format);
    const auto* list = reinterpret_cast<const KSMULTIPLE_ITEM*>(base + ((format->FormatSize + 7) & ~7u));
    if (list->Size < sizeof(KSMULTIPLE_ITEM)) return STATUS_INVALID_PARAMETER;
    const uint8_t* item = reinterpret_cast<const uint8_t*>(list + 1);
    const uint8_t* end = reinterpret_cast<const uint8_t*>(list) + list->Size;
    for (ULONG i = 0; i < list->Count; ++i) {
        if (end - item < static_cast<ptrdiff_t>(sizeof(KSATTRIBUTE))) return STATUS_INVALID_PARAMETER;
        const auto* attribute = reinterpret_cast<const KSATTRIBUTE*>(item);
        if (attribute->Size < sizeof(KSATTRIBUTE)) return STATUS_INVALID_PARAMETER;
        if (attribute->Attribute != KSATTRIBUTEID_AUDIOSIGNALPROCESSING_MODE) return STATUS_NOT_SUPPORTED;
        if (attribute->Size != sizeof(KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE) || end - item < attribute->Size)
            return STATUS_INVALID_PARAMETER;
        *mode = reinterpret_cast<const KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE*>(item)->SignalProcessingMode;
        item += (attribute->Size + 7) & ~7u;
    }
    return STATUS_SUCCESS;
}

}  // namespace wavert
