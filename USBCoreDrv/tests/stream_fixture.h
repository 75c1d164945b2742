// The core streaming on a plugged-in device with a client of the endpoint's kind: interleaved
// four-channel rings attached through the core link, a client thread that keeps the playback
// ring fed with the counting ramp and checks the capture ring against it, and checkers on the
// device's outputs.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/tests/machine_fixture.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "platform/device/ramp.h"

namespace core {

// A ring of four-channel frames in the layout the endpoint driver hands the core.
struct TestRing {
    explicit TestRing(uint32_t capacity) : storage(capacity * 4) {
        InitRing(&ring, capacity, 16, storage.data(), 4);
    }
    pellor::ClientRing ring;
    std::vector<int32_t> storage;
};

inline uint32_t RingCapacityFor(uint32_t queued_frames) {
    uint32_t capacity = 1024;
    while (capacity < 2 * queued_frames) capacity *= 2;
    return capacity;
}

struct PathReport {
    std::array<pellor::device::RampChecker, 4> capture{pellor::device::RampChecker(0), pellor::device::RampChecker(1),
                                                       pellor::device::RampChecker(0), pellor::device::RampChecker(1)};
    std::array<pellor::device::RampChecker, 4> output{pellor::device::RampChecker(0), pellor::device::RampChecker(1),
                                                      pellor::device::RampChecker(2), pellor::device::RampChecker(3)};
    uint64_t wrongChannel = 0;          // captured samples carrying another channel's ramp
    int64_t captureLatencyFrames = -1;  // device frames from conversion to the client
    int64_t playbackLatencyFrames = -1; // device frames from the client's write to the output
};

class StreamFixture : public MachineFixture {
protected:
    using MachineFixture::MachineFixture;

    StreamEngine* engine() { return fdo()->core->engine; }

    void message(uint32_t type, pellor::CoreMessage m) { MessageDisPatch(fdo()->core, type, &m); }

    // Plugs the device in with ramps on its inputs and the client attached at this rate and period.
    void startClient(uint32_t rate_hz, uint32_t period_frames) {
        machine().plug();
        ASSERT_NE(fdo(), nullptr);
        ASSERT_EQ(SetBufferSize(engine(), period_frames), STATUS_SUCCESS);
        ASSERT_EQ(SetSampleRate(engine(), rate_hz, true), STATUS_SUCCESS);
        ASSERT_EQ(engine()->status->sampleRate, rate_hz);
        attachClient();
    }

    // Attaches the client to the plugged-in device at the rate and period it runs, with ramps on
    // the device's inputs from now on.
    void attachClient() {
        machine().device().setInputGenerator(0, pellor::device::InputGenerator::ramp());
        machine().device().setInputGenerator(1, pellor::device::InputGenerator::ramp());
        machine().device().setOutputTap([this](std::span<const pellor::device::Frame> frames) { onOutput(frames); });
        const uint32_t rate_hz = engine()->sampleRate;
        const uint32_t period_frames = engine()->periodFrames;
        // The client keeps two periods and two of its wake-ups queued.
        periodFrames_ = period_frames;
        writeAheadFrames_ = 2 * period_frames + static_cast<uint32_t>(2 * rate_hz * clientWakeNs / machine::Seconds(1));
        uint32_t capacity = RingCapacityFor(writeAheadFrames_);
        capture_ = std::make_unique<TestRing>(capacity);
        playback_ = std::make_unique<TestRing>(capacity);
        for (uint32_t direction : {pellor::DIR_PLAYBACK, pellor::DIR_CAPTURE}) {
            TestRing& ring = direction == pellor::DIR_PLAYBACK ? *playback_ : *capture_;
            message(pellor::MSG_SET_CHANNEL_RING, {direction, 0, 0, 4, reinterpret_cast<uint64_t>(&ring.ring), 0, 0});
            message(pellor::MSG_START_CHANNELS, {direction, 0, 0, 4, 0, 0, 0});
        }
        running_ = true;
        settleTime_ = machine().scheduler().now() + machine::Milliseconds(20) +
                      machine::Seconds(2) * period_frames / rate_hz;  // the first two periods
        client_ = machine().scheduler().spawn("client", [this] { clientLoop(); });
    }

    void stopClient(bool detach = true) {
        running_ = false;
        machine().scheduler().join(client_);
        if (!detach) return;
        for (uint32_t direction : {pellor::DIR_PLAYBACK, pellor::DIR_CAPTURE}) {
            message(pellor::MSG_STOP_CHANNELS, {direction, 0, 0, 4, 0, 0, 0});
            message(pellor::MSG_SET_CHANNEL_RING, {direction, 0, 0, 4, 0, 0, 0});
        }
    }

    PathReport report;
    machine::TimeNs clientWakeNs = machine::Milliseconds(1);

private:
    void clientLoop() {
        auto& sim = machine().scheduler();
        while (running_) {
            drainCapture();
            feedPlayback();
            sim.sleepFor(clientWakeNs);
        }
    }

    void drainCapture() {
        pellor::ClientRing& ring = capture_->ring;
        RingView ready = ReadView(ring, ring.capacity);
        // What the device converted before the capture stream first polled it may be cut short
        // by its converter FIFO; the check starts once streaming has settled.
        bool settled = machine().scheduler().now() >= settleTime_;
        for (uint32_t i = 0; settled && i < ready.total(); ++i) {
            const int32_t* frame = &capture_->storage[((ready.index + i) & ring.slotMask) * 4];
            for (uint32_t c = 0; c < 4; ++c) {
                report.capture[c].feed(frame[c] >> 8);
                // Inputs 1/2 carry the device's ramps, 3/4 the client's played channels 1/2.
                uint32_t id = (static_cast<uint32_t>(frame[c]) >> 29) & 7;
                if (frame[c] != 0 && id != (c % 2) + 1) ++report.wrongChannel;
            }
            if (report.captureLatencyFrames < 0 && frame[0] != 0) {
                uint64_t produced = machine().device().framesConverted();
                report.captureLatencyFrames = static_cast<int64_t>(produced) -
                                              (pellor::device::signExtend24(static_cast<uint32_t>(frame[0] >> 8)) & 0x1FFFFF);
            }
        }
        CommitRead(ring, ready.total());
    }

    void feedPlayback() {
        pellor::ClientRing& ring = playback_->ring;
        uint32_t fill = (ring.writeIndex - LoadIndex(ring, &pellor::ClientRing::readIndex)) & ring.indexMask;
        if (fill >= writeAheadFrames_) return;
        RingView room = WriteView(ring, writeAheadFrames_ - fill);
        if (nextPlayFrame_ == 0 && room.total() > 0) writeStartFrames_ = machine().device().framesConverted();
        for (uint32_t i = 0; i < room.total(); ++i, ++nextPlayFrame_) {
            int32_t* frame = &playback_->storage[((room.index + i) & ring.slotMask) * 4];
            for (uint32_t c = 0; c < 4; ++c) frame[c] = pellor::device::rampSample(nextPlayFrame_, c) * 256;
        }
        CommitWrite(ring, room.total());
    }

    void onOutput(std::span<const pellor::device::Frame> frames) {
        for (const auto& frame : frames) {
            if (report.playbackLatencyFrames < 0 && frame[0] != 0)
                report.playbackLatencyFrames = static_cast<int64_t>(outputFrames_ - writeStartFrames_);
            ++outputFrames_;
            for (uint32_t c = 0; c < 4; ++c) report.output[c].feed(frame[c]);
        }
    }

    std::unique_ptr<TestRing> capture_;
    std::unique_ptr<TestRing> playback_;
    uint32_t periodFrames_ = 0;
    uint32_t writeAheadFrames_ = 0;
    uint64_t nextPlayFrame_ = 0;
    uint64_t writeStartFrames_ = 0;
    uint64_t outputFrames_ = 0;
    bool running_ = false;
    machine::TimeNs settleTime_ = 0;
    machine::ThreadHandle client_;
};

}  // namespace core
