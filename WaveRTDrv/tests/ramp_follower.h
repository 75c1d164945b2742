// Follows one channel of the counting ramp (platform/device/ramp.h) after a trip through an
// endpoint stream, given as 24-bit samples. Through 24 valid bits the ramp arrives as it is:
// step 1, each value once. A 16-bit ramp played by RampSource is rampSample(n << 8): step
// 256, each value once. The device's own ramp captured at 16 bits loses its low byte: step 256,
// each value 256 times. Leading silence is skipped; a break is counted once and followed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/ramp.h"

namespace wavert::test {

class RampFollower {
public:
    RampFollower(uint32_t ramp_channel, uint32_t step, uint32_t repeat)
        : channel_(ramp_channel), step_(step), repeat_(repeat) {}

    void feed(int32_t sample) {
        if (!locked_) {
            if (sample == 0) return;
            if (pellor::device::rampSample(static_cast<uint32_t>(sample) & pellor::device::kRampFrameMask, channel_) != sample &&
                errors_++ == 0)
                firstError_ = "first sample " + std::to_string(sample) + " is another channel's";
            lock(sample);
            return;
        }
        ++checked_;
        if (sample == value_ && count_ < repeat_) {
            ++count_;
        } else if (sample == next() && (firstRun_ || count_ == repeat_)) {
            value_ = sample;
            count_ = 1;
            firstRun_ = false;
        } else {
            if (errors_++ == 0)
                firstError_ = "after " + std::to_string(checked_) + " samples: got " + std::to_string(sample) +
                              ", expected " + std::to_string(next()) + " or " + std::to_string(value_);
            lock(sample);
        }
    }
    bool ok() const { return locked_ && errors_ == 0; }
    uint64_t checked() const { return checked_; }
    uint64_t errors() const { return errors_; }
    const std::string& firstError() const { return firstError_; }

private:
    void lock(int32_t sample) {
        locked_ = true;
        value_ = sample;
        count_ = 1;
        firstRun_ = true;
    }
    int32_t next() const {
        uint64_t frame = (static_cast<uint32_t>(value_) & pellor::device::kRampFrameMask) + step_;
        return pellor::device::rampSample(frame, channel_);
    }

    uint32_t channel_;
    uint32_t step_;
    uint32_t repeat_;
    bool locked_ = false;
    bool firstRun_ = true;
    int32_t value_ = 0;
    uint32_t count_ = 0;
    uint64_t checked_ = 0;
    uint64_t errors_ = 0;
    std::string firstError_;
};

}  // namespace wavert::test
