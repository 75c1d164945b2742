// One frame of the device's four channels and its form on the USB wire: each sample is a signed
// 24-bit value, sent as 3 bytes least significant first, four channels interleaved (12 bytes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pellor::device {

inline constexpr size_t kChannels = 4;
inline constexpr size_t kBytesPerSample = 3;
inline constexpr size_t kBytesPerFrame = kChannels * kBytesPerSample;  // 12
inline constexpr int32_t kSampleMax = 0x7FFFFF;                          // largest 24-bit sample
inline constexpr int32_t kSampleMin = -0x800000;

// Samples are 24-bit values held in int32_t, range kSampleMin..kSampleMax.
using Frame = std::array<int32_t, kChannels>;

// Interprets the low 24 bits of `bits` as a two's-complement sample.
constexpr int32_t signExtend24(uint32_t bits) {
    bits &= 0xFFFFFF;
    return (bits & 0x800000) ? static_cast<int32_t>(bits) - 0x1000000 : static_cast<int32_t>(bits);
}

// Writes one frame as 12 wire bytes.
inline void packFrame(const Frame& frame, uint8_t* wire) {
    for (int32_t sample : frame) {
        const auto bits = static_cast<uint32_t>(sample);
        *wire++ = static_cast<uint8_t>(bits);
        *wire++ = static_cast<uint8_t>(bits >> 8);
        *wire++ = static_cast<uint8_t>(bits >> 16);
    }
}

// Reads one frame from 12 wire bytes.
inline Frame unpackFrame(const uint8_t* wire) {
    Frame frame{};
    for (int32_t& sample : frame) {
        sample = signExtend24(wire[0] | (uint32_t{wire[1]} << 8) | (uint32_t{wire[2]} << 16));
        wire += kBytesPerSample;
    }
    return frame;
}

}  // namespace pellor::device
