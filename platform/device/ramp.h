// The counting ramp used for sample-exact checks. Each 24-bit sample carries its channel and
// its frame index:
//     bits 23..21  channel + 1   (1..4 for channels 0..3)
//     bits 20..0   frame index modulo 2^21 (about 43 s at 48000 Hz)
// so a sample is never 0 (it cannot be mistaken for silence), channel 3's samples are negative
// (the sign survives every conversion), and a lost, doubled or swapped sample breaks the
// sequence. Playing clients use rampSample() to make the same ramp the device's input makes.
#pragma once

#include <cstdint>
#include <string>

namespace pellor::device {

inline constexpr uint32_t kRampFrameBits = 21;
inline constexpr uint32_t kRampFrameMask = (1u << kRampFrameBits) - 1;

// The ramp's sample for `channel` (0..3) at `frame`.
int32_t rampSample(uint64_t frame, uint32_t channel);

// Checks that a sequence of samples is the ramp of one channel. Leading silence (0) is skipped;
// the first ramp sample fixes the starting frame; every later sample must be the next one. After
// a mismatch the checker follows the sequence from the sample it got, so each break counts once.
class RampChecker {
public:
    explicit RampChecker(uint32_t ramp_channel) : channel_(ramp_channel) {}

    void feed(int32_t sample);

    bool locked() const { return locked_; }
    uint64_t checked() const { return checked_; }    // samples compared since locking
    uint64_t errors() const { return errors_; }
    bool ok() const { return locked_ && errors_ == 0; }
    const std::string& firstError() const { return first_error_; }  // empty while none

private:
    bool decode(int32_t sample, uint32_t& frame) const;  // true if `sample` is this channel's ramp

    uint32_t channel_;
    bool locked_ = false;
    uint32_t next_frame_ = 0;  // modulo 2^21
    uint64_t fed_ = 0;
    uint64_t checked_ = 0;
    uint64_t errors_ = 0;
    std::string first_error_;
};

}  // namespace pellor::device
