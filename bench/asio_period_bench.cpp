// The ASIO driver's work in each period against a memcpy of the same bytes, side by side, at 32
// and 256 frames: the host's output halves copied into the playback rings and the capture rings
// copied into the host's input halves, every channel of the device both ways, through the
// driver's own ring copies (AsioDrv/ring_access.cpp), in the order its buffer-switch thread
// makes them; the host's callback is not part of it. The core's side of each ring only moves its
// index (it takes a period of playback and delivers a period of capture), so the figure is the
// driver's work alone; the indices run through the whole ring, wrapping as they do in use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "AsioDrv/ring_access.h"
#include "bench/ratio_reporter.h"
#include "shared/core_codes.h"
#include "shared/rings.h"

namespace {

using asiodrv::kRingBytes;
using asiodrv::kRingCapacityFrames;
using pellor::SharedRing;

constexpr uint32_t kChannels = pellor::kChannelsPerClient;  // each way
constexpr size_t kPageBytes = 4096;

// The driver's layout: one ring per created channel at kRingBytes steps in the shared view (page
// aligned), inputs first as hosts create them, and a double buffer of `frames` per channel.
class AsioPeriod {
public:
    explicit AsioPeriod(uint32_t frames) : frames_(frames), view_(2 * kChannels * kRingBytes + kPageBytes) {
        auto address = reinterpret_cast<uintptr_t>(view_.data());
        uint8_t* base = view_.data() + ((kPageBytes - address % kPageBytes) % kPageBytes);
        for (uint32_t i = 0; i < 2 * kChannels; ++i) {
            auto* ring = reinterpret_cast<SharedRing*>(base + i * kRingBytes);
            asiodrv::ringInit(ring, kRingCapacityFrames);
            if (i < kChannels)
                inputRings_[i] = ring;
            else
                outputRings_[i - kChannels] = ring;
            host_[i].assign(2 * static_cast<size_t>(frames), static_cast<int32_t>(i));
        }
        // The core has delivered a period of capture when the thread wakes.
        for (SharedRing* in : inputRings_) in->writeIndex = frames;
    }

    // One period; returns the frames that moved (every channel moves `frames` both ways).
    uint32_t period() {
        const size_t half = static_cast<size_t>(index_) * frames_;
        uint32_t moved = 0;
        for (uint32_t ch = 0; ch < kChannels; ++ch) moved += asiodrv::ringWrite(outputRings_[ch], host_[kChannels + ch].data() + half, frames_);
        for (uint32_t ch = 0; ch < kChannels; ++ch) moved += asiodrv::ringRead(inputRings_[ch], host_[ch].data() + half, frames_);
        index_ = 1 - index_;
        for (uint32_t ch = 0; ch < kChannels; ++ch) {
            SharedRing* out = outputRings_[ch];
            SharedRing* in = inputRings_[ch];
            out->readIndex = out->writeIndex;
            in->writeIndex = (in->writeIndex + frames_) & in->indexMask;
        }
        return moved;
    }

    uint32_t framesPerPeriod() const { return 2 * kChannels * frames_; }
    static size_t bytesPerPeriod(uint32_t frames) { return 2 * kChannels * static_cast<size_t>(frames) * sizeof(int32_t); }

private:
    uint32_t frames_;
    uint32_t index_ = 0;
    std::vector<uint8_t> view_;
    SharedRing* inputRings_[kChannels] = {};
    SharedRing* outputRings_[kChannels] = {};
    std::vector<int32_t> host_[2 * kChannels];  // inputs, then outputs
};

void AsioPeriodCopies(benchmark::State& state) {
    const auto period_frames = static_cast<uint32_t>(state.range(0));
    AsioPeriod period(period_frames);
    uint64_t short_periods = 0;
    for (auto _ : state) {
        short_periods += period.period() != period.framesPerPeriod();
        benchmark::ClobberMemory();
    }
    if (short_periods != 0) state.SkipWithError("a ring did not move a whole period; the figure would cover less than it claims");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(AsioPeriod::bytesPerPeriod(period_frames)));
}
BENCHMARK(AsioPeriodCopies)->Arg(32)->Arg(256);

void MemcpyOfTheSameBytes(benchmark::State& state) {
    std::vector<uint8_t> from(AsioPeriod::bytesPerPeriod(static_cast<uint32_t>(state.range(0))), 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}
BENCHMARK(MemcpyOfTheSameBytes)->Arg(32)->Arg(256);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({
        {"ASIO period copies / memcpy of the same bytes, 32 frames", "AsioPeriodCopies/32", "MemcpyOfTheSameBytes/32"},
        {"ASIO period copies / memcpy of the same bytes, 256 frames", "AsioPeriodCopies/256", "MemcpyOfTheSameBytes/256"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
