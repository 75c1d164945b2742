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

// One frame as it travels on the wire and waits in the converters' FIFOs; a packet's bytes are
// an array of them.
using WireFrame = std::array<uint8_t, kBytesPerFrame>;
static_assert(sizeof(WireFrame) == kBytesPerFrame && alignof(WireFrame) == 1);

// Writes one frame as 12 wire bytes. The words are stored as an 8-byte and a 4-byte store from
// registers: words built in memory and copied out would be read back across two smaller stores,
// which the processor cannot forward (a stall of a dozen cycles per frame).
inline void packFrame(const Frame& frame, uint8_t* wire) {
    const auto s0 = static_cast<uint32_t>(frame[0]), s1 = static_cast<uint32_t>(frame[1]);
    const auto s2 = static_cast<uint32_t>(frame[2]), s3 = static_cast<uint32_t>(frame[3]);
    const uint64_t low = (s0 & 0xFFFFFF) | uint64_t{s1 & 0xFFFFFF} << 24 | uint64_t{s2 & 0xFFFF} << 48;
    const uint32_t high = ((s2 >> 16) & 0xFF) | s3 << 8;
    std::memcpy(wire, &low, sizeof low);
    std::memcpy(wire + sizeof low, &high, sizeof high);
}

// Reads one frame from 12 wire bytes.
inline Frame unpackFrame(const uint8_t* wire) {
    uint32_t words[3];
    std::memcpy(words, wire, sizeof words);
    return {signExtend24(words[0]), signExtend24(words[0] >> 24 | words[1] << 8), signExtend24(words[1] >> 16 | words[2] << 16),
            signExtend24(words[2] >> 8)};
}

}  // namespace pellor::device
