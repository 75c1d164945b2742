// A bounded recording of what the analogue outputs played, for tests and tools: attach it as
// the device's output tap. It keeps the first `capacity_frames` frames and counts the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/audio_frame.h"

namespace pellor::device {

class OutputRecorder {
public:
    explicit OutputRecorder(size_t capacity_frames) : capacity_frames_(capacity_frames) {
        frames_.reserve(capacity_frames);
    }

    void append(std::span<const Frame> frames) {
        for (const Frame& frame : frames) {
            if (frames_.size() < capacity_frames_) frames_.push_back(frame);
            else ++missed_frames_;
        }
    }

    const std::vector<Frame>& frames() const { return frames_; }
    uint64_t missedFrames() const { return missed_frames_; }
    void clear() {
        frames_.clear();
        missed_frames_ = 0;
    }

private:
    size_t capacity_frames_;
    std::vector<Frame> frames_;
    uint64_t missed_frames_ = 0;
};

}  // namespace pellor::device
