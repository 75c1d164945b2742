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
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/audio_frame.h"

namespace pellor::device {

// A fixed-capacity ring of frames; allocates only when constructed. Frames go in and out a
// contiguous run at a time (at most two runs fill or empty it), so whole packets and
// microframes move without a check per frame.
class FrameFifo {
public:
    explicit FrameFifo(size_t capacity_frames) : frames_(capacity_frames) {}

    size_t size() const { return size_; }
    size_t capacity() const { return frames_.size(); }
    // The free slots after the newest frame, up to the end of the storage (empty when full);
    // pushed(n) then adds the first n of them, written by the caller.
    std::span<Frame> freeRun() {
        size_t tail = head_ + size_;
        if (tail >= frames_.size()) tail -= frames_.size();
        const size_t end = tail < head_ || size_ == frames_.size() ? head_ : frames_.size();
        return {frames_.data() + tail, end - tail};
    }
    void pushed(size_t n) { size_ += n; }
    // The oldest frames, up to the end of the storage (empty when empty); popped(n) then drops
    // the first n of them.
    std::span<const Frame> dataRun() const {
        return {frames_.data() + head_, std::min(size_, frames_.size() - head_)};
    }
    void popped(size_t n) {
        head_ += n;
        if (head_ >= frames_.size()) head_ -= frames_.size();
        size_ -= n;
    }
    void clear() { head_ = size_ = 0; }

private:
    std::vector<Frame> frames_;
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

    // Stores the frames converted at consecutive clock edges while streaming.
    void convert(std::span<const Frame> frames);

    // Moves up to `max_frames` frames into `packet` as wire bytes; returns the frames moved.
    size_t read(std::span<uint8_t> packet, size_t max_frames);

    const FifoLoss& overruns() const { return overruns_; }

private:
    FrameFifo fifo_{kFifoFrames};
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
    void play(std::span<Frame> frames);

    const FifoLoss& underruns() const { return underruns_; }
    const FifoLoss& overruns() const { return overruns_; }

private:
    enum class State { Idle, Priming, Playing, Starved };

    FrameFifo fifo_{kFifoFrames};
    State state_ = State::Idle;
    size_t start_level_frames_ = 0;
    bool losing_ = false;
    FifoLoss underruns_;
    FifoLoss overruns_;
};

}  // namespace pellor::device
