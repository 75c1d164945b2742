// A patch cable from one analogue output jack to one analogue input jack, the way a user
// measures round-trip latency: what the host plays on the output comes back on the input.
//
// The analogue side of the converters takes time. A frame the DAC takes from its FIFO at clock
// edge n reaches the output jack kDacDelayFrames edges later; a voltage at an input jack at edge
// n is the ADC's frame kAdcDelayFrames edges later. The output tap and the input generators sit
// at the converters' digital side, so these delays show only on the signal that crosses the
// jacks: through the cable, output frame n is captured as input frame n + kCableDelayFrames.
// The delays are counted in frames at every rate (the converters' filters run at the frame
// clock). Levels and mute act before the jack, so a muted output sends silence down the cable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pellor::device {

inline constexpr uint32_t kDacDelayFrames = 20;  // digital input to output jack
inline constexpr uint32_t kAdcDelayFrames = 12;  // input jack to digital output
inline constexpr uint32_t kCableDelayFrames = kDacDelayFrames + kAdcDelayFrames;

class LoopbackCable {
public:
    // Output jack `output` (0 or 1) to input jack `input` (0 or 1); the line starts silent.
    LoopbackCable(uint32_t output, uint32_t input) : output_(output), input_(input) {}

    uint32_t output() const { return output_; }
    uint32_t input() const { return input_; }

    // One clock edge: the jack's sample goes in, the sample captured at this edge comes out.
    int32_t carry(int32_t output_sample) {
        const int32_t captured = line_[next_];
        line_[next_] = output_sample;
        if (++next_ == line_.size()) next_ = 0;
        return captured;
    }

private:
    uint32_t output_;
    uint32_t input_;
    std::array<int32_t, kCableDelayFrames> line_{};
    size_t next_ = 0;  // the oldest sample, captured at this edge
};

}  // namespace pellor::device
