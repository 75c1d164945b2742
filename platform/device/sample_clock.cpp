#include "platform/device/sample_clock.h"

#include <cmath>
#include <stdexcept>

#include "platform/device/seeded_random.h"

namespace pellor::device {
namespace {

constexpr int64_t kMicroframeNs = 125'000;
constexpr int64_t kBillion = 1'000'000'000;

}  // namespace

void SampleClock::setRate(uint32_t rate_hz, uint64_t microframe) {
    if (rate_hz == 0) throw std::invalid_argument("sample clock: rate must be above 0 Hz");
    rebase(microframe);
    rate_hz_ = rate_hz;
}

void SampleClock::setDrift(double drift_ppm, uint64_t microframe) {
    if (!(std::fabs(drift_ppm) <= kDriftPpmLimit))
        throw std::invalid_argument("sample clock: drift must lie within +-1000 ppm");
    rebase(microframe);
    drift_ppb_ = std::llround(drift_ppm * 1000.0);
}

void SampleClock::setJitter(uint32_t jitter_ns, uint64_t seed, uint64_t microframe) {
    if (jitter_ns > kJitterNsLimit)
        throw std::invalid_argument("sample clock: jitter must not exceed 25000 ns");
    rebase(microframe);
    jitter_ns_ = jitter_ns;
    jitter_seed_ = seed;
}

uint32_t SampleClock::framesIn(uint64_t microframe) const {
    const uint64_t before = next_known_ && next_microframe_ == microframe ? next_edges_ : edgesBefore(microframe);
    next_microframe_ = microframe + 1;
    next_edges_ = edgesBefore(microframe + 1);
    next_known_ = true;
    return static_cast<uint32_t>(next_edges_ - before);
}

// Keeps the edge count continuous across a change: C(microframe) stays what it was.
void SampleClock::rebase(uint64_t microframe) {
    base_edges_ = edgesBefore(microframe);
    base_microframe_ = microframe;
    next_known_ = false;
}

int64_t SampleClock::jitterNs(uint64_t microframe) const {
    if (jitter_ns_ == 0) return 0;
    const uint64_t span = 2 * uint64_t{jitter_ns_} + 1;
    return static_cast<int64_t>(mix64(jitter_seed_, microframe) % span) - jitter_ns_;
}

uint64_t SampleClock::edgesBefore(uint64_t microframe) const {
    if (microframe <= base_microframe_) return base_edges_;
    // An exact clock: the general form below reduces to rate / 8000 edges per microframe, in
    // 64 bits (a day of microframes times the highest rate is far below 2^64).
    if (drift_ppb_ == 0 && jitter_ns_ == 0)
        return base_edges_ + (microframe - base_microframe_) * rate_hz_ / (kBillion / kMicroframeNs);
    // Elapsed nanoseconds since the base; jitter is below half a microframe, so this is > 0.
    const __int128 elapsed_ns =
        static_cast<__int128>(microframe - base_microframe_) * kMicroframeNs +
        jitterNs(microframe) - jitterNs(base_microframe_);
    const __int128 edges =
        elapsed_ns * rate_hz_ * (kBillion + drift_ppb_) / (static_cast<__int128>(kBillion) * kBillion);
    return base_edges_ + static_cast<uint64_t>(edges);
}

}  // namespace pellor::device
