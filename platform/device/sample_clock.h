// The device's sample clock, seen from the bus: how many frames the converters make in each
// 125 us microframe. The count is a pure function of the microframe number, so a run replays
// exactly: the clock edges up to the start of microframe m number
//     C(m) = C(b) + floor(rate_hz * (1 + drift) * (t(m) - t(b))),
// where b is the microframe of the last rate or drift change and t(m) = m * 125 us + j(m) is
// the moment microframe m starts as the converters see it, shifted by a seeded jitter j(m)
// drawn uniformly from [-jitter, +jitter]. Jitter moves single counts (6 becomes 5 or 7 at
// 48000 Hz) but never the long-run total; drift changes the total by drift_ppm per million.
#pragma once

#include <cstdint>

namespace pellor::device {

inline constexpr uint32_t kDefaultRateHz = 48000;
inline constexpr uint32_t kMicroframesPerSecond = 8000;
inline constexpr double kDriftPpmLimit = 1000.0;      // beyond a real crystal's tolerance
inline constexpr uint32_t kJitterNsLimit = 25000;     // a fifth of a microframe
// Most frames one microframe can carry at the limits above: 192000 Hz * 1.001 * (125 + 50) us.
inline constexpr uint32_t kMaxFramesPerMicroframe = 34;

class SampleClock {
public:
    // Changes take effect from `microframe` on, which must not precede an earlier change.
    // Drift outside +-kDriftPpmLimit, jitter above kJitterNsLimit and a rate of 0 throw
    // std::invalid_argument.
    void setRate(uint32_t rate_hz, uint64_t microframe);
    void setDrift(double drift_ppm, uint64_t microframe);
    void setJitter(uint32_t jitter_ns, uint64_t seed, uint64_t microframe);

    uint32_t rateHz() const { return rate_hz_; }

    // Frames the converters make during microframe `microframe` (not before the last change).
    uint32_t framesIn(uint64_t microframe) const;

private:
    void rebase(uint64_t microframe);
    int64_t jitterNs(uint64_t microframe) const;
    uint64_t edgesBefore(uint64_t microframe) const;  // C(microframe)

    uint32_t rate_hz_ = kDefaultRateHz;
    int64_t drift_ppb_ = 0;
    uint32_t jitter_ns_ = 0;
    uint64_t jitter_seed_ = 0;
    uint64_t base_microframe_ = 0;
    uint64_t base_edges_ = 0;
    // C(next_microframe_), worked out by the last framesIn for the one that usually follows it;
    // forgotten at every change.
    mutable uint64_t next_microframe_ = 0;
    mutable uint64_t next_edges_ = 0;
    mutable bool next_known_ = false;
};

}  // namespace pellor::device
