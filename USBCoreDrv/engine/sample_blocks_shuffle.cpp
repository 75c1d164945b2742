// The SSSE3/SSE4.1 build: the wire form's conversions written out with byte shuffles, and passes
// that join up to two sets of lanes of known shapes four frames at a time.
#include "USBCoreDrv/engine/sample_block_loops.h"

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/nt/processor.h"

namespace core {

#if defined(__x86_64__) || defined(__i386__)
namespace {

using namespace blocks;

#define SHUFFLE_TARGET [[gnu::target("ssse3,sse4.1")]]
#define SHUFFLE_TARGET [[gnu::target("ssse3,sse4.1")]]

// The compiler's own shuffles for the 3-byte form take three times the instructions of one
// byte shuffle per four samples, so these two are written out: one byte shuffle per four
// samples, sixteen samples (48 wire bytes) per step, through unaligned 16-byte loads and stores
// that never touch a byte outside either buffer; the rest one sample at a time.
SHUFFLE_TARGET void WidenShuffle(const uint8_t* wire, int32_t* samples, size_t count) {
    // Wire bytes b0 b1 b2 of four samples to 00 b0 b1 b2 each, from the first twelve bytes of a
    // load, or from its last twelve for the step's last four samples (the load then starts four
    // bytes early instead of reading past the step).
    const __m128i spread = _mm_setr_epi8(-1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11);
    const __m128i spread_last = _mm_setr_epi8(-1, 4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15);
    // The loop runs on the wire pointer alone, two steps a turn where it can: its own counting
    // would be a third of the step's instructions.
    const uint8_t* const steps_end = wire + count / 16 * 48;
#pragma GCC unroll 2
    for (; wire != steps_end; wire += 48, samples += 16) {
        for (size_t q = 0; q < 3; ++q)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + 4 * q),
                             _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wire + 12 * q)), spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + 12),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wire + 32)), spread_last));
    }
    WidenLoop(wire, samples, count % 16);
}

SHUFFLE_TARGET void NarrowShuffle(const int32_t* samples, uint8_t* wire, size_t count) {
    // The upper three bytes of four samples packed into the first twelve bytes; each store's
    // last four bytes are written again by the next. The step's last store starts four bytes
    // early instead of writing past the step, so its first four bytes repeat the third set's last.
    const __m128i pack = _mm_setr_epi8(1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, -1, -1, -1, -1);
    const __m128i pack_tail = _mm_setr_epi8(11, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i pack_last = _mm_setr_epi8(-1, -1, -1, -1, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15);
    size_t s = 0;
    for (; s + 16 <= count; s += 16, samples += 16, wire += 48) {
        __m128i third = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 8));
        for (size_t q = 0; q < 2; ++q)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(wire + 12 * q),
                             _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 4 * q)), pack));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wire + 24), _mm_shuffle_epi8(third, pack));
        __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wire + 32),
                         _mm_or_si128(_mm_shuffle_epi8(third, pack_tail), _mm_shuffle_epi8(last, pack_last)));
    }
    NarrowLoop(samples, wire, count - s);
}

SHUFFLE_TARGET void CopyShuffle(Column to, ConstColumn from, size_t frames) { Move<false>(to, from, frames); }
SHUFFLE_TARGET void AddShuffle(Column to, ConstColumn from, size_t frames) { Move<true>(to, from, frames); }

// The joined passes hold four frames in four registers, register i frame i ("frame form"), and
// turn them into four columns, register k column k, for mono lanes.
using Frames4 = __m128i[4];

#define SHUFFLE_INLINE [[gnu::always_inline, gnu::target("ssse3,sse4.1")]] inline

SHUFFLE_INLINE __m128i Load(const int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
SHUFFLE_INLINE void Store(int32_t* p, __m128i x) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x); }

SHUFFLE_INLINE void Transpose(Frames4& x) {
    __m128i a = _mm_unpacklo_epi32(x[0], x[1]), b = _mm_unpacklo_epi32(x[2], x[3]);
    __m128i c = _mm_unpackhi_epi32(x[0], x[1]), d = _mm_unpackhi_epi32(x[2], x[3]);
    x[0] = _mm_unpacklo_epi64(a, b);
    x[1] = _mm_unpackhi_epi64(a, b);
    x[2] = _mm_unpacklo_epi64(c, d);
    x[3] = _mm_unpackhi_epi64(c, d);
}

// AddClipped on four samples.
SHUFFLE_INLINE __m128i AddClipped4(__m128i destination, __m128i source) {
    __m128i sum = _mm_add_epi32(destination, source);
    __m128i overflow = _mm_and_si128(_mm_xor_si128(destination, sum), _mm_xor_si128(source, sum));
    __m128i limit = _mm_xor_si128(_mm_srai_epi32(destination, 31), _mm_set1_epi32(INT32_MAX));
    return _mm_castps_si128(_mm_blendv_ps(_mm_castsi128_ps(sum), _mm_castsi128_ps(limit), _mm_castsi128_ps(overflow)));
}

// The wrapped sums of four frames, and whether none overflowed (then they are AddClipped's).
// A sum wrapped exactly when it fell below the destination while the source was not negative,
// or did not while it was: the sign of (destination > sum) ^ source, one compare and one xor
// per register.
SHUFFLE_INLINE bool AddWithoutOverflow(Frames4& destination, const Frames4& source) {
    __m128i overflow = _mm_setzero_si128();
    for (size_t i = 0; i < 4; ++i) {
        __m128i sum = _mm_add_epi32(destination[i], source[i]);
        overflow = _mm_or_si128(overflow, _mm_xor_si128(_mm_cmpgt_epi32(destination[i], sum), source[i]));
        destination[i] = sum;
    }
    return _mm_testz_si128(overflow, _mm_set1_epi32(INT32_MIN)) != 0;
}

// A set of lanes of one shape, read or written four frames at a time in frame form; the
// lanes' pointers and stride are held in registers for the whole pass.
template <LaneShape kShape, typename Set>
struct FourFrames {
    using Sample = std::remove_reference_t<decltype(*Set{}.lane[0].samples)>;
    Sample* lane[4];
    size_t stride;

    SHUFFLE_INLINE explicit FourFrames(const Set& set) : stride(set.lane[0].stride) {
        for (size_t k = 0; k < 4; ++k) lane[k] = set.lane[k].samples;
    }
    SHUFFLE_INLINE void load(size_t f, Frames4& x) const {
        if constexpr (kShape == LaneShape::Mono) {
            for (size_t k = 0; k < 4; ++k) x[k] = Load(lane[k] + f);
            Transpose(x);
        } else if constexpr (kShape == LaneShape::Adjacent) {
            for (size_t i = 0; i < 4; ++i) x[i] = Load(lane[0] + (f + i) * stride);
        } else if constexpr (kShape == LaneShape::Pairs) {
            for (size_t i = 0; i < 4; ++i)
                x[i] = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lane[0] + (f + i) * stride)),
                                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lane[2] + (f + i) * stride)));
        } else {
            for (__m128i& frame : x) frame = _mm_setzero_si128();
        }
    }
    // The frames in the form the shape takes: columns for mono lanes, frame form otherwise.
    SHUFFLE_INLINE void store(size_t f, const Frames4& x) const {
        if constexpr (kShape == LaneShape::Mono) {
            for (size_t k = 0; k < 4; ++k) Store(lane[k] + f, x[k]);
        } else if constexpr (kShape == LaneShape::Adjacent) {
            for (size_t i = 0; i < 4; ++i) Store(lane[0] + (f + i) * stride, x[i]);
        } else if constexpr (kShape == LaneShape::Pairs) {
            for (size_t i = 0; i < 4; ++i) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(lane[0] + (f + i) * stride), x[i]);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(lane[2] + (f + i) * stride), _mm_unpackhi_epi64(x[i], x[i]));
            }
        }
    }
};

// The peaks by column: the frame form's register lanes are the columns.
struct Extremes {
    __m128i top, bottom;
    SHUFFLE_INLINE void take(const Frames4& x) {
        for (size_t i = 0; i < 4; ++i) {
            top = _mm_max_epi32(top, x[i]);
            bottom = _mm_min_epi32(bottom, x[i]);
        }
    }
};

SHUFFLE_TARGET void PeaksShuffle(const int32_t* frames, size_t count, ColumnPeaks* peaks) {
    Extremes extremes{Load(peaks->top), Load(peaks->bottom)};
    size_t f = 0;
    for (; f + 4 <= count; f += 4) {
        Frames4 x;
        for (size_t i = 0; i < 4; ++i) x[i] = Load(frames + 4 * (f + i));
        extremes.take(x);
    }
    for (; f < count; ++f) extremes.take({Load(frames + 4 * f), Load(frames + 4 * f), Load(frames + 4 * f), Load(frames + 4 * f)});
    Store(peaks->top, extremes.top);
    Store(peaks->bottom, extremes.bottom);
}

// The joined passes over the frames that come in fours, for at most two sets of lanes with a
// shape each (None for a set that is not there): one loop per pair of shapes, so that each is a
// straight run. They return the frames done.
struct FanOutPass {
    template <LaneShape kFirst, LaneShape kSecond>
    SHUFFLE_TARGET static size_t run(const int32_t* period, const Lanes* sets, size_t frames, Extremes* extremes) {
        return extremes != nullptr ? loop<kFirst, kSecond, true>(period, sets, frames, extremes)
                                   : loop<kFirst, kSecond, false>(period, sets, frames, extremes);
    }
    // With the peaks or without, each loop its own, so neither tests for them in every step.
    template <LaneShape kFirst, LaneShape kSecond, bool kPeaks>
    SHUFFLE_INLINE static size_t loop(const int32_t* period, const Lanes* sets, size_t frames, Extremes* extremes) {
        const FourFrames<kFirst, Lanes> first(sets[0]);
        const FourFrames<kSecond, Lanes> second(sets[1]);
        constexpr bool kColumns = kFirst == LaneShape::Mono || kSecond == LaneShape::Mono;
        Extremes peaks = kPeaks ? *extremes : Extremes{};  // in registers: the stores may alias memory
        size_t f = 0;
        // Two steps a turn, so that eight frames share the loop's counting and pointer steps.
        // The frames go out in frame form first and are then turned into columns where they
        // are: with the two-operand instructions, a copy kept for later costs one per register.
#pragma GCC unroll 2
        for (; f + 4 <= frames; f += 4) {
            Frames4 x;
            for (size_t i = 0; i < 4; ++i) x[i] = Load(period + 4 * (f + i));
            if constexpr (kPeaks) peaks.take(x);
            if constexpr (kFirst != LaneShape::Mono) first.store(f, x);
            if constexpr (kSecond != LaneShape::Mono) second.store(f, x);
            if constexpr (kColumns) {
                Transpose(x);
                if constexpr (kFirst == LaneShape::Mono) first.store(f, x);
                if constexpr (kSecond == LaneShape::Mono) second.store(f, x);
            }
        }
        if constexpr (kPeaks) *extremes = peaks;
        return f;
    }
};

struct MixPass {
    template <LaneShape kFirst, LaneShape kSecond>
    SHUFFLE_TARGET static size_t run(int32_t* period, const ConstLanes* sets, size_t frames, Extremes* extremes) {
        return extremes != nullptr ? loop<kFirst, kSecond, true>(period, sets, frames, extremes)
                                   : loop<kFirst, kSecond, false>(period, sets, frames, extremes);
    }
    template <LaneShape kFirst, LaneShape kSecond, bool kPeaks>
    SHUFFLE_INLINE static size_t loop(int32_t* period, const ConstLanes* sets, size_t frames, Extremes* extremes) {
        const FourFrames<kFirst, ConstLanes> first(sets[0]);
        const FourFrames<kSecond, ConstLanes> second(sets[1]);
        Extremes peaks = kPeaks ? *extremes : Extremes{};  // in registers: the stores may alias memory
        size_t f = 0;
        for (; f + 4 <= frames; f += 4) {
            Frames4 sum;
            first.load(f, sum);  // a sum onto zero is the samples themselves
            if constexpr (kSecond != LaneShape::None) {
                Frames4 x;
                second.load(f, x);
                // Sums seldom clip: the limits are worked out only for four frames where one
                // did, from the samples loaded again (the fence keeps the compiler from holding
                // the first loads in registers for it), so that the common path keeps few.
                if (!AddWithoutOverflow(sum, x)) [[unlikely]] {
                    std::atomic_signal_fence(std::memory_order_seq_cst);
                    first.load(f, sum);
                    second.load(f, x);
                    for (size_t i = 0; i < 4; ++i) sum[i] = AddClipped4(sum[i], x[i]);
                }
            }
            if constexpr (kPeaks) peaks.take(sum);
            for (size_t i = 0; i < 4; ++i) Store(period + 4 * (f + i), sum[i]);
        }
        if constexpr (kPeaks) *extremes = peaks;
        return f;
    }
};

template <typename Pass, LaneShape kFirst, typename... Args>
SHUFFLE_INLINE size_t WithSecondShape(LaneShape second, Args... args) {
    switch (second) {
    case LaneShape::Mono: return Pass::template run<kFirst, LaneShape::Mono>(args...);
    case LaneShape::Adjacent: return Pass::template run<kFirst, LaneShape::Adjacent>(args...);
    case LaneShape::Pairs: return Pass::template run<kFirst, LaneShape::Pairs>(args...);
    default: return Pass::template run<kFirst, LaneShape::None>(args...);
    }
}

template <typename Pass, typename... Args>
SHUFFLE_INLINE size_t WithShapes(const LaneShape (&shapes)[2], Args... args) {
    switch (shapes[0]) {
    case LaneShape::Mono: return WithSecondShape<Pass, LaneShape::Mono>(shapes[1], args...);
    case LaneShape::Adjacent: return WithSecondShape<Pass, LaneShape::Adjacent>(shapes[1], args...);
    case LaneShape::Pairs: return WithSecondShape<Pass, LaneShape::Pairs>(shapes[1], args...);
    default: return WithSecondShape<Pass, LaneShape::None>(shapes[1], args...);
    }
}

// The sets one joined pass serves, in order and without those that have no lanes: false when
// that is not every set or more than two remain.
template <typename Set>
bool JoinedSets(const Set* sets, size_t count, size_t frames, bool written, Set (&joined)[2], LaneShape (&shapes)[2]) {
    LaneShape all[kMaxLaneSets];
    if (count > kMaxLaneSets || !Joinable(sets, count, frames, written, all)) return false;
    size_t n = 0;
    for (size_t s = 0; s < count; ++s) {
        if (all[s] == LaneShape::None) continue;
        if (n == 2) return false;
        joined[n] = sets[s];
        shapes[n++] = all[s];
    }
    for (; n < 2; ++n) {
        joined[n] = Set{};
        shapes[n] = LaneShape::None;
    }
    return true;
}

// Four frames at a time through the sets in one pass; the frames left over (fewer than four),
// and sets one pass does not serve, in turn.
SHUFFLE_TARGET void FanOutShuffle(const int32_t* period, const Lanes* sets, size_t count, size_t frames, ColumnPeaks* peaks) {
    Lanes joined[2];
    LaneShape shapes[2];
    size_t f = 0;
    if (JoinedSets(sets, count, frames, true, joined, shapes)) {
        Extremes extremes{};
        if (peaks != nullptr) extremes = {Load(peaks->top), Load(peaks->bottom)};
        f = WithShapes<FanOutPass>(shapes, period, static_cast<const Lanes*>(joined), frames, peaks != nullptr ? &extremes : nullptr);
        if (peaks != nullptr) {
            Store(peaks->top, extremes.top);
            Store(peaks->bottom, extremes.bottom);
        }
    }
    if (f == frames) return;
    Lanes rest[kMaxLaneSets];
    for (size_t s = 0; s < count; ++s) rest[s] = Advanced(sets[s], f);
    FanOutInTurn(period + 4 * f, rest, count, frames - f);
    if (peaks != nullptr) PeaksShuffle(period + 4 * f, frames - f, peaks);
}

SHUFFLE_TARGET void MixShuffle(int32_t* period, const ConstLanes* sets, size_t count, size_t frames, ColumnPeaks* peaks) {
    ConstLanes joined[2];
    LaneShape shapes[2];
    size_t f = 0;
    if (JoinedSets(sets, count, frames, false, joined, shapes)) {
        Extremes extremes{};
        if (peaks != nullptr) extremes = {Load(peaks->top), Load(peaks->bottom)};
        f = WithShapes<MixPass>(shapes, period, static_cast<const ConstLanes*>(joined), frames, peaks != nullptr ? &extremes : nullptr);
        if (peaks != nullptr) {
            Store(peaks->top, extremes.top);
            Store(peaks->bottom, extremes.bottom);
        }
    }
    if (f == frames) return;
    ConstLanes rest[kMaxLaneSets];
    for (size_t s = 0; s < count; ++s) rest[s] = Advanced(sets[s], f);
    MixInTurn(period + 4 * f, rest, count, frames - f);
    if (peaks != nullptr) PeaksShuffle(period + 4 * f, frames - f, peaks);
}

constexpr SampleBlocks kShuffle{"ssse3+sse4.1", WidenShuffle, NarrowShuffle, CopyShuffle, AddShuffle, FanOutShuffle, MixShuffle, PeaksShuffle};

}  // namespace
#endif

const SampleBlocks* ShuffleSampleBlocks() {
#if defined(__x86_64__) || defined(__i386__)
    if (ExIsProcessorFeaturePresent(PF_SSSE3_INSTRUCTIONS_AVAILABLE) && ExIsProcessorFeaturePresent(PF_SSE4_1_INSTRUCTIONS_AVAILABLE))
        return &kShuffle;
#endif
    return nullptr;
}

}  // namespace core
