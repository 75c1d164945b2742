// The two sample forms: on the wire signed 24-bit little-endian in 3 bytes; inside the core a
// signed 32-bit value with the 24-bit sample in its upper three bytes.
#pragma once

#include <cstdint>

namespace core {

inline int32_t WireToSample(const uint8_t* wire) {
    return static_cast<int32_t>(uint32_t{wire[0]} << 8 | uint32_t{wire[1]} << 16 | uint32_t{wire[2]} << 24);
}

inline void SampleToWire(int32_t sample, uint8_t* wire) {
    auto bits = static_cast<uint32_t>(sample);
    wire[0] = static_cast<uint8_t>(bits >> 8);
    wire[1] = static_cast<uint8_t>(bits >> 16);
    wire[2] = static_cast<uint8_t>(bits >> 24);
}

// Adds with clipping at the ends of the 32-bit range.
inline int32_t SaturatingAdd(int32_t destination, int32_t source) {
    int64_t sum = int64_t{destination} + source;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

// A meter byte, 0..127: the magnitude's top seven bits.
inline uint8_t MeterLevel(int32_t sample) {
    uint32_t magnitude = static_cast<uint32_t>(sample < 0 ? ~sample : sample);
    return static_cast<uint8_t>(magnitude >> 24);
}

}  // namespace core
