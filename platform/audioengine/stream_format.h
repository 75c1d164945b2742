// A stream's PCM format as the engine and its applications see it, and the conversion between
// the applications' samples and the cyclic buffer. Applications exchange interleaved signed
// 32-bit samples, left-justified (a 24-bit sample in the upper three bytes, a 16-bit one in
// the upper two); the buffer holds the stream's containers.
#pragma once

#include <cstdint>

#include "platform/portcls/ks.h"

namespace audioengine {

struct StreamFormat {
    uint32_t rateHz = 0;
    uint16_t channels = 0;
    uint16_t containerBits = 0;  // 16 or 32
    uint16_t validBits = 0;      // 16 or 24
    uint32_t frameBytes() const { return channels * (containerBits / 8u); }
    friend bool operator==(const StreamFormat&, const StreamFormat&) = default;
};

StreamFormat FormatOf(const KSDATAFORMAT_WAVEFORMATEXTENSIBLE& format);
// A stereo PCM WAVE_FORMAT_EXTENSIBLE format with the usual header.
KSDATAFORMAT_WAVEFORMATEXTENSIBLE MakeFormat(const StreamFormat& format);

// Writes `frames` application frames into the cyclic buffer of `buffer_bytes` from byte
// `offset_bytes` on, wrapping at its end.
void WriteFrames(const StreamFormat& format, const int32_t* samples, uint32_t frames, uint8_t* buffer,
                 uint32_t buffer_bytes, uint64_t offset_bytes);
// Reads `frames` frames from the cyclic buffer into application samples.
void ReadFrames(const StreamFormat& format, const uint8_t* buffer, uint32_t buffer_bytes, uint64_t offset_bytes,
                uint32_t frames, int32_t* samples);

}  // namespace audioengine
