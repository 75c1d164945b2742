/*
 * Builds ramp samples and compares a received sequence with them: feed locks on the first non-zero
 * sample, then advances next_frame_ by one per sample, using decode to decide whether it can
 * resynchronise.
 */
#include "platform/device/ramp.h"

#include <cstdio>

#include "platform/device/audio_frame.h"

namespace pellor::device {

int32_t rampSample(uint64_t frame, uint32_t channel) {
    return signExtend24(((channel + 1) << kRampFrameBits) | (frame & kRampFrameMask));
}

bool RampChecker::decode(int32_t sample, uint32_t& frame) const {
    const auto bits = static_cast<uint32_t>(sample) & 0xFFFFFF;
    frame = bits & kRampFrameMask;
    // Rebuilding the whole sample also checks the channel bits and the sign extension above bit
    // 23.
    return rampSample(frame, channel_) == sample;
}

void RampChecker::feed(int32_t sample) {
    const uint64_t index = fed_++;
    uint32_t frame = 0;
    if (!locked_) {
        if (sample == 0) return;
        locked_ = true;
        if (decode(sample, frame)) {
            next_frame_ = (frame + 1) & kRampFrameMask;
            return;
        }
        // Not this channel's ramp at all: count it below like any other mismatch.
    }
    ++checked_;
    const int32_t expected = rampSample(next_frame_, channel_);
    if (sample != expected) {
        if (errors_++ == 0) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "sample %llu: expected %#08x (channel %u, frame %u), got %#08x",
                          static_cast<unsigned long long>(index),
                          static_cast<unsigned>(expected) & 0xFFFFFF, channel_, next_frame_,
                          static_cast<unsigned>(sample) & 0xFFFFFF);
            first_error_ = text;
        }
        // If frame 12 arrives where 10 was due, 13 is expected next, so the gap counts one error.
        // A sample that is not this channel's ramp leaves the expected sequence running.
        if (decode(sample, frame)) next_frame_ = frame;
    }
    next_frame_ = (next_frame_ + 1) & kRampFrameMask;
}

}  // namespace pellor::device
