/*
 * Translates between the driver's wave format structures and the engine's StreamFormat, and moves
 * samples between an application's 32-bit form and a cyclic byte buffer. WriteFrames and
 * ReadFrames walk the buffer one sample at a time and leave the container's width to Store and
 * Load. No state is kept between calls: the caller supplies the byte offset and advances it
 * itself.
 */
#include "platform/audioengine/stream_format.h"

#include <cstring>

namespace audioengine {

StreamFormat FormatOf(const KSDATAFORMAT_WAVEFORMATEXTENSIBLE& format) {
    const WAVEFORMATEXTENSIBLE& w = format.WaveFormatExt;
    // The valid bits exist only in the 22-byte extension, so both tag and size must announce it;
    // otherwise the container width counts as valid.
    bool extensible = w.Format.wFormatTag == WAVE_FORMAT_EXTENSIBLE && w.Format.cbSize >= 22;
    return {w.Format.nSamplesPerSec, w.Format.nChannels, w.Format.wBitsPerSample,
            extensible ? w.Samples.wValidBitsPerSample : w.Format.wBitsPerSample};
}

KSDATAFORMAT_WAVEFORMATEXTENSIBLE MakeFormat(const StreamFormat& f) {
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE format{};
    format.DataFormat = {sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO,
                         KSDATAFORMAT_SUBTYPE_PCM, KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
    WAVEFORMATEXTENSIBLE& w = format.WaveFormatExt;
    w.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    w.Format.nChannels = f.channels;
    w.Format.nSamplesPerSec = f.rateHz;
    // For example, 48000 Hz with two channels in 32-bit containers gives 8-byte frames and 384000
    // bytes per second.
    w.Format.nAvgBytesPerSec = f.rateHz * f.frameBytes();
    w.Format.nBlockAlign = static_cast<WORD>(f.frameBytes());
    w.Format.wBitsPerSample = f.containerBits;
    w.Format.cbSize = 22;
    w.Samples.wValidBitsPerSample = f.validBits;
    // The mask is stereo whatever f.channels holds, so callers should pass two channels.
    w.dwChannelMask = KSAUDIO_SPEAKER_STEREO;
    w.SubFormat = KSDATAFORMAT_SUBTYPE_PCM;
    return format;
}

namespace {

// One sample between its left-justified 32-bit form and its container.
void Store(uint16_t container_bits, int32_t sample, uint8_t* slot) {
    if (container_bits == 16) {
        // Keeps the upper half: 0x12345678 is stored as 0x1234.
        auto value = static_cast<int16_t>(sample >> 16);
        std::memcpy(slot, &value, 2);
    } else {
        std::memcpy(slot, &sample, 4);
    }
}
int32_t Load(uint16_t container_bits, const uint8_t* slot) {
    if (container_bits == 16) {
        int16_t value;
        std::memcpy(&value, slot, 2);
        // Going through unsigned types keeps the sign bits out of the shift: 0xFFFF becomes
        // 0xFFFF0000, which is -65536.
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(value)) << 16);
    }
    int32_t value;
    std::memcpy(&value, slot, 4);
    return value;
}

}  // namespace

void WriteFrames(const StreamFormat& format, const int32_t* samples, uint32_t frames, uint8_t* buffer,
                 uint32_t buffer_bytes, uint64_t offset_bytes) {
    const uint32_t sample_bytes = format.containerBits / 8u;
    // The offset may be a running total: 2000 in a buffer of 1920 bytes starts at byte 80. The
    // buffer's length must be a nonzero multiple of the container's bytes, so that no sample
    // straddles its end.
    uint64_t offset = offset_bytes % buffer_bytes;
    for (uint64_t i = 0; i < uint64_t{frames} * format.channels; ++i) {
        Store(format.containerBits, samples[i], buffer + offset);
        offset = (offset + sample_bytes) % buffer_bytes;
    }
}

void ReadFrames(const StreamFormat& format, const uint8_t* buffer, uint32_t buffer_bytes, uint64_t offset_bytes,
                uint32_t frames, int32_t* samples) {
    const uint32_t sample_bytes = format.containerBits / 8u;
    uint64_t offset = offset_bytes % buffer_bytes;
    for (uint64_t i = 0; i < uint64_t{frames} * format.channels; ++i) {
        samples[i] = Load(format.containerBits, buffer + offset);
        offset = (offset + sample_bytes) % buffer_bytes;
    }
}

}  // namespace audioengine
