/*
 * Buffers wire frames between the bus and the converters, and counts what is lost on the way. The
 * Adc hands its queued frames to packets, while the Dac queues packets and plays them through a
 * small state machine: it primes to a start level, plays until the FIFO runs dry, then starves
 * until the level is reached again. Loss counts accumulate across starts and stops.
 */
#include "platform/device/converters.h"

#include <algorithm>

namespace pellor::device {

namespace {
// Counts the frames a FIFO had no room for: consecutive lost frames, across calls, are one event.
void CountLoss(FifoLoss& loss, bool& losing, size_t stored, size_t lost) {
    // Room found in this call ends the earlier run before new losses count. Storing 3 and losing
    // 5, then storing 0 and losing 2, makes one event of 7 frames.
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

void Adc::countOverrun(size_t stored, size_t lost) { CountLoss(overruns_, losing_, stored, lost); }

size_t Adc::read(std::span<uint8_t> packet, size_t max_frames) {
    return fifo_.pop(reinterpret_cast<WireFrame*>(packet.data()), std::min(max_frames, packet.size() / kBytesPerFrame));
}

void Dac::start(size_t start_level_frames) {
    fifo_.clear();
    // A level above the capacity could never be reached, and the Dac would stay silent for good.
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
    // An idle Dac stays idle, since only start() begins streaming.
    if (state_ != State::Idle) state_ = State::Priming;
}

void Dac::write(std::span<const uint8_t> wire) {
    if (state_ == State::Idle) return;
    const size_t frames = wire.size() / kBytesPerFrame;
    const size_t stored = fifo_.push(reinterpret_cast<const WireFrame*>(wire.data()), frames);
    CountLoss(overruns_, losing_, stored, frames - stored);
}

// Plays as many frames at a time as the state allows; the FIFO does not fill meanwhile.
void Dac::play(std::span<WireFrame> frames) {
    size_t done = 0;
    while (done < frames.size()) {
        WireFrame* out = frames.data() + done;
        const size_t left = frames.size() - done;
        switch (state_) {
        case State::Idle:
            std::fill_n(out, left, WireFrame{});
            return;
        case State::Priming:
        case State::Starved:
            if (fifo_.size() < start_level_frames_) {
                if (state_ == State::Starved) underruns_.frames += left;
                std::fill_n(out, left, WireFrame{});
                return;
            }
            state_ = State::Playing;
            break;
        case State::Playing: {
            const size_t n = fifo_.pop(out, left);
            done += n;
            if (n < left) {  // ran dry: the next edge plays silence
                // One silent frame is counted here and the Starved case counts the rest. With 10
                // frames asked, 4 queued and a start level of 12, that is 1 + 5 = 6 silent frames
                // and one event.
                ++underruns_.events;
                ++underruns_.frames;
                state_ = State::Starved;
                frames[done++] = WireFrame{};
            }
            break;
        }
        }
    }
}

}  // namespace pellor::device
