#include "tools/pellor-demo/streaming_client.h"

#include <cmath>
#include <cstdlib>

#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/shared_memory/ring_access.h"

namespace demo {

namespace {
constexpr uint32_t kRingFrames = 4096;
constexpr uint32_t kAheadFrames = 1024;
}  // namespace

StreamingClient::StreamingClient(core::CoreObject* core, double frequency_hz, double amplitude)
    : core_(core), frequency_hz_(frequency_hz), amplitude_(amplitude) {
    for (uint32_t dir = 0; dir < 2; ++dir) {
        storage_[dir].assign(kRingFrames * 4, 0);
        core::InitRing(&rings_[dir], kRingFrames, 16, storage_[dir].data(), 4);
    }
}

StreamingClient::~StreamingClient() { stop(); }

void StreamingClient::start() {
    for (uint32_t dir = 0; dir < 2; ++dir) {
        pellor::CoreMessage attach{dir, 0, 0, 4, reinterpret_cast<uint64_t>(&rings_[dir]), 0, 0};
        core::MessageDisPatch(core_, pellor::MSG_SET_CHANNEL_RING, &attach);
        pellor::CoreMessage run{dir, 0, 0, 4, 0, 0, 0};
        core::MessageDisPatch(core_, pellor::MSG_START_CHANNELS, &run);
    }
    running_ = true;
    thread_ = machine::Scheduler::current().spawn("demo client", [this] { loop(); });
}

void StreamingClient::stop() {
    if (!running_) return;
    running_ = false;
    machine::Scheduler::current().join(thread_);
    for (uint32_t dir = 0; dir < 2; ++dir) {
        pellor::CoreMessage halt{dir, 0, 0, 4, 0, 0, 0};
        core::MessageDisPatch(core_, pellor::MSG_STOP_CHANNELS, &halt);
        pellor::CoreMessage detach{dir, 0, 0, 4, 0, 0, 0};
        core::MessageDisPatch(core_, pellor::MSG_SET_CHANNEL_RING, &detach);
    }
}

void StreamingClient::loop() {
    const double rate_hz = core_->status->sampleRate;
    while (running_) {
        pellor::ClientRing& in = rings_[pellor::DIR_CAPTURE];
        core::RingView ready = core::ReadView(in, in.capacity);
        for (uint32_t i = 0; i < ready.total(); ++i)
            for (uint32_t c = 0; c < 4; ++c)
                peak_[c] = std::max(peak_[c], std::abs(storage_[pellor::DIR_CAPTURE][((ready.index + i) & in.slotMask) * 4 + c] >> 8));
        recorded_ += ready.total();
        core::CommitRead(in, ready.total());

        pellor::ClientRing& out = rings_[pellor::DIR_PLAYBACK];
        core::RingView room = core::WriteView(out, kAheadFrames);
        uint32_t queued = out.capacity - core::WriteView(out, out.capacity).total();
        uint32_t frames = queued < kAheadFrames ? std::min(room.total(), kAheadFrames - queued) : 0;
        for (uint32_t i = 0; i < frames; ++i, ++played_) {
            double value = amplitude_ * std::sin(2 * M_PI * frequency_hz_ * static_cast<double>(played_) / rate_hz);
            int32_t sample = static_cast<int32_t>(value * 0x7FFFFF) * 256;
            for (uint32_t c = 0; c < 4; ++c) storage_[pellor::DIR_PLAYBACK][((out.writeIndex + i) & out.slotMask) * 4 + c] = sample;
        }
        core::CommitWrite(out, frames);
        machine::Scheduler::current().sleepFor(machine::Milliseconds(2));
    }
}

}  // namespace demo
