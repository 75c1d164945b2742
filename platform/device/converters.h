// The device's converters and their FIFOs between the clock domain and the bus.
//
// The ADC side turns each frame the clock makes into a FIFO entry while the capture interface
// streams; each IN packet takes what the FIFO holds. When no packet collects the frames, the
// FIFO fills and further frames are lost (an overrun).
//
// The DAC side is filled by OUT packets and drained one frame per clock edge while the playback
// interface streams. It starts playing once it holds a start level of frames (two microframes'
// worth), so that packets of varying size do not starve it; when it runs dry it counts an
// underrun, plays silence and waits for the start level again. Frames that find it full are
// lost (an overrun).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/device/audio_frame.h"

namespace pellor::device {

// A ring of `Capacity` frames in their wire form. Both converters hold what the bus carries, so
// a packet moves in and out with a copy of its bytes: at most two copies, where the ring wraps.
template <size_t Capacity>
class FrameFifo {
public:
    static constexpr size_t capacity() { return Capacity; }
    size_t size() const { return size_; }

    // Appends as many of the frames as there is room for; returns how many.
    size_t push(const WireFrame* frames, size_t count) {
        count = std::min(count, Capacity - size_);
        size_t tail = head_ + size_;
        if (tail >= Capacity) tail -= Capacity;
        const size_t first = std::min(count, Capacity - tail);
        std::memcpy(&frames_[tail], frames, first * sizeof(WireFrame));
        if (first < count) std::memcpy(&frames_[0], frames + first, (count - first) * sizeof(WireFrame));
        size_ += count;
        return count;
    }
    // Appends as many of `count` frames as there is room for, each written in place by
    // make(i, frame) for i = 0, 1, …; returns how many. (Frames made elsewhere and copied in
    // would be read back across their smaller stores, which the processor cannot forward.)
    template <typename Make>
    size_t pushMade(size_t count, Make make) {
        count = std::min(count, Capacity - size_);
        size_t tail = head_ + size_;
        if (tail >= Capacity) tail -= Capacity;
        const size_t first = std::min(count, Capacity - tail);
        for (size_t i = 0; i < first; ++i) make(i, frames_[tail + i]);
        for (size_t i = first; i < count; ++i) make(i, frames_[i - first]);
        size_ += count;
        return count;
    }
    // Takes up to `count` of the oldest frames; returns how many.
    size_t pop(WireFrame* frames, size_t count) {
        count = std::min(count, size_);
        const size_t first = std::min(count, Capacity - head_);
        std::memcpy(frames, &frames_[head_], first * sizeof(WireFrame));
        if (first < count) std::memcpy(frames + first, &frames_[0], (count - first) * sizeof(WireFrame));
        head_ += count;
        if (head_ >= Capacity) head_ -= Capacity;
        size_ -= count;
        return count;
    }
    void clear() { head_ = size_ = 0; }

private:
    std::array<WireFrame, Capacity> frames_;
    size_t head_ = 0;  // oldest frame
    size_t size_ = 0;
};

// Losses of one FIFO: `events` counts the times it started losing (consecutive lost frames are
// one event), `frames` the frames lost or, for a DAC underrun, played as silence.
struct FifoLoss {
    uint64_t events = 0;
    uint64_t frames = 0;
};

class Adc {
public:
    static constexpr size_t kFifoFrames = 52;  // two packets of the largest size (26 frames)

    // Streaming starts and stops with the capture interface's alternate setting; both empty the
    // FIFO, as does a reset of the endpoint (flush).
    void start();
    void stop();
    void flush() { fifo_.clear(); }
    bool running() const { return running_; }
    size_t level() const { return fifo_.size(); }

    // Stores the `count` frames converted at consecutive clock edges while streaming; frame i
    // is made by make(i, frame) in the FIFO (those that find it full are not made).
    template <typename Make>
    void convert(size_t count, Make make) {
        if (!running_) return;
        const size_t stored = fifo_.pushMade(count, make);
        countOverrun(stored, count - stored);
    }

    // Moves up to `max_frames` frames into `packet`; returns the frames moved.
    size_t read(std::span<uint8_t> packet, size_t max_frames);

    const FifoLoss& overruns() const { return overruns_; }

private:
    void countOverrun(size_t stored, size_t lost);

    FrameFifo<kFifoFrames> fifo_;
    bool running_ = false;
    bool losing_ = false;
    FifoLoss overruns_;
};

class Dac {
public:
    static constexpr size_t kFifoFrames = 256;

    // Begins streaming; plays silence until `start_level_frames` frames are queued.
    void start(size_t start_level_frames);
    void stop();
    void flush();  // empties the FIFO and primes again
    bool running() const { return state_ != State::Idle; }
    size_t level() const { return fifo_.size(); }

    // Queues the whole frames of an OUT packet's wire bytes.
    void write(std::span<const uint8_t> wire);

    // The frames to play at the next clock edges, one each (silence when idle, priming or
    // starved).
    void play(std::span<WireFrame> frames);

    const FifoLoss& underruns() const { return underruns_; }
    const FifoLoss& overruns() const { return overruns_; }

private:
    enum class State { Idle, Priming, Playing, Starved };

    FrameFifo<kFifoFrames> fifo_;
    State state_ = State::Idle;
    size_t start_level_frames_ = 0;
    bool losing_ = false;
    FifoLoss underruns_;
    FifoLoss overruns_;
};

}  // namespace pellor::device
