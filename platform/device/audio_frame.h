// One frame of the device's four channels and its form on the USB wire: each sample is a signed
// 24-bit value, sent as 3 bytes least significant first, four channels interleaved (12 bytes).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
    return static_cast<int32_t>(bits << 8) >> 8;  // the right shift of a signed value is arithmetic
}

// The wire is little-endian, as is every host the machine runs on: a frame's 12 bytes are three
// 32-bit words, packed and unpacked whole.
static_assert(std::endian::native == std::endian::little, "frames are packed as little-endian words");
static_assert(kChannels == 4 && kBytesPerFrame == 3 * sizeof(uint32_t));

// Writes one frame as 12 wire bytes.
inline void packFrame(const Frame& frame, uint8_t* wire) {
    const auto s0 = static_cast<uint32_t>(frame[0]), s1 = static_cast<uint32_t>(frame[1]);
    const auto s2 = static_cast<uint32_t>(frame[2]), s3 = static_cast<uint32_t>(frame[3]);
    const uint32_t words[3] = {(s0 & 0xFFFFFF) | s1 << 24, ((s1 >> 8) & 0xFFFF) | s2 << 16, ((s2 >> 16) & 0xFF) | s3 << 8};
    std::memcpy(wire, words, sizeof words);
}

// Reads one frame from 12 wire bytes.
inline Frame unpackFrame(const uint8_t* wire) {
    uint32_t words[3];
    std::memcpy(words, wire, sizeof words);
    return {signExtend24(words[0]), signExtend24(words[0] >> 24 | words[1] << 8), signExtend24(words[1] >> 16 | words[2] << 16),
            signExtend24(words[2] >> 8)};
}

}  // namespace pellor::device
