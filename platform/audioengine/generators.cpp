#include "platform/audioengine/generators.h"

#include <cmath>
#include <numbers>

#include "platform/device/ramp.h"

namespace audioengine {

void RampSource::render(std::span<int32_t> samples) {
    const uint32_t shift = 24u - format_.validBits;
    for (size_t i = 0; i + format_.channels <= samples.size(); i += format_.channels, ++frame_)
        for (uint32_t c = 0; c < format_.channels; ++c)
            samples[i + c] = static_cast<int32_t>(
                static_cast<uint32_t>(pellor::device::rampSample(frame_ << shift, firstChannel_ + c)) << 8);
}

void ToneSource::render(std::span<int32_t> samples) {
    const double step = frequencyHz_ / format_.rateHz;
    const double amplitude = level_ * 2147483647.0;
    for (size_t i = 0; i + format_.channels <= samples.size(); i += format_.channels) {
        auto value = static_cast<int32_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * phase_)));
        for (uint32_t c = 0; c < format_.channels; ++c) samples[i + c] = value;
        phase_ = std::fmod(phase_ + step, 1.0);
    }
}

}  // namespace audioengine
