// A bounded recording of what the analogue outputs played, for tests and tools: attach it as
// the device's output tap. It keeps the first `capacity_frames` frames.
#pragma once

#include <algorithm>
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
        size_t room = capacity_frames_ - frames_.size();
        frames_.insert(frames_.end(), frames.begin(), frames.begin() + static_cast<ptrdiff_t>(std::min(room, frames.size())));
    }

    const std::vector<Frame>& frames() const { return frames_; }
    void clear() { frames_.clear(); }

private:
    size_t capacity_frames_;
    std::vector<Frame> frames_;
};

}  // namespace pellor::device
