#include "platform/device/converters.h"

#include <algorithm>

namespace pellor::device {

namespace {
// Counts the frames a FIFO had no room for: consecutive lost frames, across calls, are one event.
void CountLoss(FifoLoss& loss, bool& losing, size_t stored, size_t lost) {
    if (stored > 0) losing = false;
    if (lost == 0) return;
    if (!losing) ++loss.events;
    losing = true;
    loss.frames += lost;
}
}  // namespace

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
    size_t stored = 0;
    for (std::span<Frame> run = fifo_.freeRun(); stored < frames.size() && !run.empty(); run = fifo_.freeRun()) {
        const size_t n = std::min(run.size(), frames.size() - stored);
        std::copy_n(frames.data() + stored, n, run.data());
        fifo_.pushed(n);
        stored += n;
    }
    CountLoss(overruns_, losing_, stored, frames.size() - stored);
}

size_t Adc::read(std::span<uint8_t> packet, size_t max_frames) {
    const size_t frames = std::min({max_frames, packet.size() / kBytesPerFrame, fifo_.size()});
    uint8_t* wire = packet.data();
    for (size_t moved = 0; moved < frames;) {
        std::span<const Frame> run = fifo_.dataRun();
        const size_t n = std::min(run.size(), frames - moved);
        for (size_t i = 0; i < n; ++i, wire += kBytesPerFrame) packFrame(run[i], wire);
        fifo_.popped(n);
        moved += n;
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
    const size_t frames = wire.size() / kBytesPerFrame;
    const uint8_t* at = wire.data();
    size_t stored = 0;
    for (std::span<Frame> run = fifo_.freeRun(); stored < frames && !run.empty(); run = fifo_.freeRun()) {
        const size_t n = std::min(run.size(), frames - stored);
        for (size_t i = 0; i < n; ++i, at += kBytesPerFrame) run[i] = unpackFrame(at);
        fifo_.pushed(n);
        stored += n;
    }
    CountLoss(overruns_, losing_, stored, frames - stored);
}

// Plays as many frames at a time as the state allows; the FIFO does not fill meanwhile.
void Dac::play(std::span<Frame> frames) {
    size_t done = 0;
    while (done < frames.size()) {
        Frame* out = frames.data() + done;
        const size_t left = frames.size() - done;
        switch (state_) {
        case State::Idle:
            std::fill_n(out, left, Frame{});
            return;
        case State::Priming:
        case State::Starved:
            if (fifo_.size() < start_level_frames_) {
                if (state_ == State::Starved) underruns_.frames += left;
                std::fill_n(out, left, Frame{});
                return;
            }
            state_ = State::Playing;
            break;
        case State::Playing: {
            std::span<const Frame> run = fifo_.dataRun();
            if (run.empty()) {  // ran dry: this edge plays silence
                ++underruns_.events;
                ++underruns_.frames;
                state_ = State::Starved;
                *out = Frame{};
                ++done;
                break;
            }
            const size_t n = std::min(run.size(), left);
            std::copy_n(run.data(), n, out);
            fifo_.popped(n);
            done += n;
            break;
        }
        }
    }
}

}  // namespace pellor::device
