#include "platform/device/converters.h"

#include <algorithm>

namespace pellor::device {

void Adc::start() {
    fifo_.clear();
    running_ = true;
    losing_ = false;
}

void Adc::stop() {
    fifo_.clear();
    running_ = false;
}

void Adc::convert(std::span<const Frame> frames) {
    if (!running_) return;
    for (const Frame& frame : frames) {
        if (fifo_.push(frame)) {
            losing_ = false;
            continue;
        }
        if (!losing_) ++overruns_.events;
        losing_ = true;
        ++overruns_.frames;
    }
}

size_t Adc::read(std::span<uint8_t> packet, size_t max_frames) {
    const size_t frames = std::min({max_frames, packet.size() / kBytesPerFrame, fifo_.size()});
    Frame frame{};
    for (size_t i = 0; i < frames; ++i) {
        fifo_.pop(frame);
        packFrame(frame, packet.data() + i * kBytesPerFrame);
    }
    return frames;
}

void Dac::start(size_t start_level_frames) {
    fifo_.clear();
    start_level_frames_ = std::min(start_level_frames, fifo_.capacity());
    state_ = State::Priming;
    losing_ = false;
}

void Dac::stop() {
    fifo_.clear();
    state_ = State::Idle;
}

void Dac::flush() {
    fifo_.clear();
    if (state_ != State::Idle) state_ = State::Priming;
}

void Dac::write(std::span<const uint8_t> wire) {
    if (state_ == State::Idle) return;
    for (size_t offset = 0; offset + kBytesPerFrame <= wire.size(); offset += kBytesPerFrame) {
        if (fifo_.push(unpackFrame(wire.data() + offset))) {
            losing_ = false;
            continue;
        }
        if (!losing_) ++overruns_.events;
        losing_ = true;
        ++overruns_.frames;
    }
}

void Dac::play(std::span<Frame> frames) {
    for (Frame& frame : frames) frame = playOne();
}

Frame Dac::playOne() {
    Frame frame{};
    switch (state_) {
    case State::Idle:
        return frame;
    case State::Priming:
    case State::Starved:
        if (fifo_.size() < start_level_frames_) {
            if (state_ == State::Starved) ++underruns_.frames;
            return frame;
        }
        state_ = State::Playing;
        [[fallthrough]];
    case State::Playing:
        if (fifo_.pop(frame)) return frame;
        ++underruns_.events;
        ++underruns_.frames;
        state_ = State::Starved;
        return frame;
    }
    return frame;
}

}  // namespace pellor::device
