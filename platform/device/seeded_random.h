// Deterministic pseudo-random numbers for jitter and fault injection: a seed replays a run.
#pragma once

#include <cstdint>

namespace pellor::device {

// SplitMix64 finaliser of (seed, index): a well-mixed 64-bit value that depends only on its
// arguments, so a value per microframe can be drawn in any order.
constexpr uint64_t mix64(uint64_t seed, uint64_t index) {
    uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A sequence of draws from one seed.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed = 0) : seed_(seed) {}

    uint64_t next() { return mix64(seed_, count_++); }

    // True with probability `p` (0..1).
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

private:
    uint64_t seed_;
    uint64_t count_ = 0;
};

}  // namespace pellor::device
