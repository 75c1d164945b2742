// Applications that make sound: the counting ramp for sample-exact checks and a sine tone.
#pragma once

#include <cstdint>

#include "platform/audioengine/application.h"

namespace audioengine {

// The device's counting ramp (platform/device/ramp.h), channel c of the stream carrying ramp
// channel first_ramp_channel + c. At 16 valid bits the frame index advances in steps of 256
// within the 24-bit ramp, so that each 16-bit sample is still unique: frame n plays
// rampSample(n << (24 - valid bits), channel). The frame count runs on across renegotiations.
class RampSource : public AudioSource {
public:
    explicit RampSource(uint32_t first_ramp_channel) : firstChannel_(first_ramp_channel) {}
    void start(const StreamFormat& format) override { format_ = format; }
    void render(std::span<int32_t> samples) override;

private:
    uint32_t firstChannel_;
    StreamFormat format_;
    uint64_t frame_ = 0;
};

// A sine of `frequency_hz` at `level` (0..1 of full scale) on every channel.
class ToneSource : public AudioSource {
public:
    ToneSource(double frequency_hz, double level) : frequencyHz_(frequency_hz), level_(level) {}
    void start(const StreamFormat& format) override { format_ = format; }
    void render(std::span<int32_t> samples) override;

private:
    double frequencyHz_;
    double level_;
    StreamFormat format_;
    double phase_ = 0;  // cycles, 0..1
};

}  // namespace audioengine
