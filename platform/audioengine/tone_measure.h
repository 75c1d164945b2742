// What a recorded tone measures: its level and its frequency, for the tools' own checks of what
// they recorded.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

namespace audioengine {

struct ToneMeasure {
    uint64_t frames = 0;
    double peakDbfs = -INFINITY;  // of full scale; -inf for digital silence
    double rmsDbfs = -INFINITY;
    double frequencyHz = 0;       // from the median cycle between rising zero crossings; 0 when fewer than two
};

// Measures channel `channel` of interleaved left-justified 32-bit samples at `rate_hz`.
ToneMeasure MeasureTone(std::span<const int32_t> samples, uint32_t channels, uint32_t channel, uint32_t rate_hz);

// Measures channel `channel` (0-based) of a WAV file; false with *error set when it cannot be read.
bool MeasureToneInFile(const std::string& path, uint32_t channel, ToneMeasure* measure, std::string* error);

}  // namespace audioengine
