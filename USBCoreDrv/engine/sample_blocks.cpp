// Each loop below is inlined into one function per build; the SSSE3/SSE4.1 functions carry the
// target attribute, so only they use those instructions, and code shared with the rest of the
// driver (the per-sample forms, the standard library) stays baseline.
#include "USBCoreDrv/engine/sample_blocks.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "USBCoreDrv/engine/sample_format.h"
#include "platform/nt/processor.h"

namespace core {

namespace {

#define ALWAYS_INLINE [[gnu::always_inline]] inline

ALWAYS_INLINE void WidenLoop(const uint8_t* __restrict wire, int32_t* __restrict samples, size_t count) {
    for (size_t s = 0; s < count; ++s) samples[s] = WireToSample(wire + 3 * s);
}

ALWAYS_INLINE void NarrowLoop(const int32_t* __restrict samples, uint8_t* __restrict wire, size_t count) {
    for (size_t s = 0; s < count; ++s) SampleToWire(samples[s], wire + 3 * s);
}

// SaturatingAdd without the 64-bit sum, so that it vectorises: the wrapped sum overflowed when
// it differs in sign from both operands, and then the limit takes the destination's sign.
ALWAYS_INLINE int32_t AddClipped(int32_t destination, int32_t source) {
    auto sum = static_cast<int32_t>(static_cast<uint32_t>(destination) + static_cast<uint32_t>(source));
    int32_t limit = (destination >> 31) ^ INT32_MAX;  // INT32_MAX, or INT32_MIN when negative
    return ((destination ^ sum) & (source ^ sum)) < 0 ? limit : sum;
}

// Strides known at compile time let the compiler vectorise the gathers and scatters; 0 means
// the column's own stride, read at run time.
template <uint32_t kTo, uint32_t kFrom, bool kAdd>
ALWAYS_INLINE void MoveLoop(Column to, ConstColumn from, size_t frames) {
    const size_t to_stride = kTo != 0 ? kTo : to.stride;
    const size_t from_stride = kFrom != 0 ? kFrom : from.stride;
    int32_t* __restrict out = to.samples;
    const int32_t* __restrict in = from.samples;
    for (size_t f = 0; f < frames; ++f) {
        int32_t sample = in[f * from_stride];
        out[f * to_stride] = kAdd ? AddClipped(out[f * to_stride], sample) : sample;
    }
}

constexpr uint64_t Strides(uint32_t to, uint32_t from) { return uint64_t{to} << 32 | from; }

// The strides the data path meets: 4 for a period, 1 for the ASIO driver's mono rings and the
// route buses, the endpoint's stereo rings, and a ring that carries all six channels.
template <bool kAdd>
ALWAYS_INLINE void Move(Column to, ConstColumn from, size_t frames) {
    switch (Strides(to.stride, from.stride)) {
    case Strides(1, 1): return MoveLoop<1, 1, kAdd>(to, from, frames);
    case Strides(1, 4): return MoveLoop<1, 4, kAdd>(to, from, frames);
    case Strides(4, 1): return MoveLoop<4, 1, kAdd>(to, from, frames);
    case Strides(2, 4): return MoveLoop<2, 4, kAdd>(to, from, frames);
    case Strides(4, 2): return MoveLoop<4, 2, kAdd>(to, from, frames);
    case Strides(6, 4): return MoveLoop<6, 4, kAdd>(to, from, frames);
    case Strides(4, 6): return MoveLoop<4, 6, kAdd>(to, from, frames);
    default: return MoveLoop<0, 0, kAdd>(to, from, frames);
    }
}

// How the four lanes lie, which decides the loop that serves them all.
enum class LaneShape {
    Mono,      // four mono columns, apart from each other
    Adjacent,  // four adjacent samples of each frame of one ring
    Pairs,     // two adjacent samples of each frame of two rings, apart from each other
    Apart,     // anything else: one lane at a time
};

// The bytes a lane touches over `frames` frames, `width` adjacent samples per frame.
bool Apart(const int32_t* a, const int32_t* b, uint32_t stride, size_t frames, size_t width) {
    size_t span = (frames - 1) * stride + width;
    auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x + span * 4 <= y || y + span * 4 <= x;
}

// Lanes that are written must not share a sample, or the order of the writes would show.
template <typename Lane>
LaneShape ShapeOf(const Lane (&lanes)[4], size_t frames, bool written) {
    const uint32_t stride = lanes[0].stride;
    for (const Lane& lane : lanes)
        if (lane.samples == nullptr || lane.stride != stride) return LaneShape::Apart;
    if (frames == 0) return LaneShape::Apart;
    const auto* p = lanes[0].samples;
    const auto* q = lanes[2].samples;
    if (stride == 1) {
        for (size_t i = 0; written && i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                if (!Apart(lanes[i].samples, lanes[j].samples, 1, frames, 1)) return LaneShape::Apart;
        return LaneShape::Mono;
    }
    if (stride >= 4 && lanes[1].samples == p + 1 && q == p + 2 && lanes[3].samples == p + 3) return LaneShape::Adjacent;
    if (lanes[1].samples == p + 1 && lanes[3].samples == q + 1 && (!written || Apart(p, q, stride, frames, 2)))
        return LaneShape::Pairs;
    return LaneShape::Apart;
}

ALWAYS_INLINE int32_t Apply(bool add, int32_t destination, int32_t source) {
    return add ? AddClipped(destination, source) : source;
}

ALWAYS_INLINE void DeinterleaveLoop(const int32_t* __restrict period, const Lanes& to, size_t frames) {
    const Column* lanes = to.lane;
    switch (ShapeOf(to.lane, frames, true)) {
    case LaneShape::Mono: {
        int32_t* __restrict a = lanes[0].samples;
        int32_t* __restrict b = lanes[1].samples;
        int32_t* __restrict c = lanes[2].samples;
        int32_t* __restrict d = lanes[3].samples;
        for (size_t f = 0; f < frames; ++f) {
            a[f] = period[4 * f];
            b[f] = period[4 * f + 1];
            c[f] = period[4 * f + 2];
            d[f] = period[4 * f + 3];
        }
        return;
    }
    case LaneShape::Adjacent: {
        int32_t* __restrict out = lanes[0].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f)
            for (size_t k = 0; k < 4; ++k) out[f * stride + k] = period[4 * f + k];
        return;
    }
    case LaneShape::Pairs: {
        int32_t* __restrict p = lanes[0].samples;
        int32_t* __restrict q = lanes[2].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f) {
            p[f * stride] = period[4 * f];
            p[f * stride + 1] = period[4 * f + 1];
            q[f * stride] = period[4 * f + 2];
            q[f * stride + 1] = period[4 * f + 3];
        }
        return;
    }
    case LaneShape::Apart:
        for (size_t k = 0; k < 4; ++k)
            if (lanes[k].samples != nullptr) Move<false>(lanes[k], {period + k, 4}, frames);
        return;
    }
}

template <bool kAdd>
ALWAYS_INLINE void InterleaveLoop(int32_t* __restrict period, const ConstLanes& from, size_t frames) {
    const ConstColumn* lanes = from.lane;
    switch (ShapeOf(from.lane, frames, false)) {
    case LaneShape::Mono: {
        const int32_t* __restrict a = lanes[0].samples;
        const int32_t* __restrict b = lanes[1].samples;
        const int32_t* __restrict c = lanes[2].samples;
        const int32_t* __restrict d = lanes[3].samples;
        for (size_t f = 0; f < frames; ++f) {
            period[4 * f] = Apply(kAdd, period[4 * f], a[f]);
            period[4 * f + 1] = Apply(kAdd, period[4 * f + 1], b[f]);
            period[4 * f + 2] = Apply(kAdd, period[4 * f + 2], c[f]);
            period[4 * f + 3] = Apply(kAdd, period[4 * f + 3], d[f]);
        }
        return;
    }
    case LaneShape::Adjacent: {
        const int32_t* __restrict in = lanes[0].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f)
            for (size_t k = 0; k < 4; ++k) period[4 * f + k] = Apply(kAdd, period[4 * f + k], in[f * stride + k]);
        return;
    }
    case LaneShape::Pairs: {
        const int32_t* __restrict p = lanes[0].samples;
        const int32_t* __restrict q = lanes[2].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f) {
            period[4 * f] = Apply(kAdd, period[4 * f], p[f * stride]);
            period[4 * f + 1] = Apply(kAdd, period[4 * f + 1], p[f * stride + 1]);
            period[4 * f + 2] = Apply(kAdd, period[4 * f + 2], q[f * stride]);
            period[4 * f + 3] = Apply(kAdd, period[4 * f + 3], q[f * stride + 1]);
        }
        return;
    }
    case LaneShape::Apart:
        for (size_t k = 0; k < 4; ++k)
            if (lanes[k].samples != nullptr) Move<kAdd>({period + k, 4}, lanes[k], frames);
        return;
    }
}

// The meter byte is the magnitude's top seven bits, so the largest magnitude gives the largest
// byte; x ^ (x >> 31) is the magnitude MeterLevel takes (~x for a negative x).
ALWAYS_INLINE void PeaksLoop(const int32_t* __restrict frames, size_t count, uint8_t peak[4]) {
    int32_t top[4] = {};
    for (size_t f = 0; f < count; ++f)
        for (size_t c = 0; c < 4; ++c) {
            int32_t x = frames[f * 4 + c];
            top[c] = std::max(top[c], x ^ (x >> 31));
        }
    for (size_t c = 0; c < 4; ++c) peak[c] = static_cast<uint8_t>(top[c] >> 24);
}

void WidenPortable(const uint8_t* wire, int32_t* samples, size_t count) { WidenLoop(wire, samples, count); }
void NarrowPortable(const int32_t* samples, uint8_t* wire, size_t count) { NarrowLoop(samples, wire, count); }
void CopyPortable(Column to, ConstColumn from, size_t frames) { Move<false>(to, from, frames); }
void AddPortable(Column to, ConstColumn from, size_t frames) { Move<true>(to, from, frames); }
void DeinterleavePortable(const int32_t* period, const Lanes& to, size_t frames) { DeinterleaveLoop(period, to, frames); }
void InterleavePortable(int32_t* period, const ConstLanes& from, size_t frames) { InterleaveLoop<false>(period, from, frames); }
void InterleaveAddPortable(int32_t* period, const ConstLanes& from, size_t frames) { InterleaveLoop<true>(period, from, frames); }
void PeaksPortable(const int32_t* frames, size_t count, uint8_t peak[4]) { PeaksLoop(frames, count, peak); }

constexpr SampleBlocks kPortable{"portable",           WidenPortable,      NarrowPortable,        CopyPortable, AddPortable,
                                 DeinterleavePortable, InterleavePortable, InterleaveAddPortable, PeaksPortable};

#if defined(__x86_64__) || defined(__i386__)
#define SHUFFLE_TARGET [[gnu::target("ssse3,sse4.1")]]

// The compiler's own shuffles for the 3-byte form take three times the instructions of one
// byte shuffle per four samples, so these two are written out. Sixteen samples (48 wire
// bytes) per step, read and written in whole 16-byte registers without touching a byte
// outside either buffer; the rest one sample at a time.
SHUFFLE_TARGET void WidenShuffle(const uint8_t* wire, int32_t* samples, size_t count) {
    // Wire bytes b0 b1 b2 of four samples to 00 b0 b1 b2 each.
    const __m128i spread = _mm_setr_epi8(-1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11);
    size_t s = 0;
    for (; s + 16 <= count; s += 16, wire += 48, samples += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wire));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wire + 16));
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wire + 32));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples), _mm_shuffle_epi8(a, spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + 4), _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + 8), _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + 12), _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
    }
    WidenLoop(wire, samples, count - s);
}

SHUFFLE_TARGET void NarrowShuffle(const int32_t* samples, uint8_t* wire, size_t count) {
    // The upper three bytes of four samples, packed into the first twelve bytes.
    const __m128i pack = _mm_setr_epi8(1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, -1, -1, -1, -1);
    size_t s = 0;
    for (; s + 16 <= count; s += 16, samples += 16, wire += 48) {
        __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples)), pack);
        __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 4)), pack);
        __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 8)), pack);
        __m128i d = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + 12)), pack);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wire), _mm_or_si128(a, _mm_slli_si128(b, 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wire + 16), _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wire + 32), _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(d, 4)));
    }
    NarrowLoop(samples, wire, count - s);
}

SHUFFLE_TARGET void CopyShuffle(Column to, ConstColumn from, size_t frames) { Move<false>(to, from, frames); }
SHUFFLE_TARGET void AddShuffle(Column to, ConstColumn from, size_t frames) { Move<true>(to, from, frames); }
SHUFFLE_TARGET void DeinterleaveShuffle(const int32_t* period, const Lanes& to, size_t frames) { DeinterleaveLoop(period, to, frames); }
SHUFFLE_TARGET void InterleaveShuffle(int32_t* period, const ConstLanes& from, size_t frames) { InterleaveLoop<false>(period, from, frames); }
SHUFFLE_TARGET void InterleaveAddShuffle(int32_t* period, const ConstLanes& from, size_t frames) { InterleaveLoop<true>(period, from, frames); }
SHUFFLE_TARGET void PeaksShuffle(const int32_t* frames, size_t count, uint8_t peak[4]) { PeaksLoop(frames, count, peak); }

constexpr SampleBlocks kShuffle{"ssse3+sse4.1",      WidenShuffle,      NarrowShuffle,        CopyShuffle, AddShuffle,
                                DeinterleaveShuffle, InterleaveShuffle, InterleaveAddShuffle, PeaksShuffle};
#endif

}  // namespace

const SampleBlocks& PortableSampleBlocks() { return kPortable; }

const SampleBlocks* ShuffleSampleBlocks() {
#if defined(__x86_64__) || defined(__i386__)
    if (ExIsProcessorFeaturePresent(PF_SSSE3_INSTRUCTIONS_AVAILABLE) && ExIsProcessorFeaturePresent(PF_SSE4_1_INSTRUCTIONS_AVAILABLE))
        return &kShuffle;
#endif
    return nullptr;
}

const SampleBlocks& ChooseSampleBlocks() {
    const SampleBlocks* shuffle = ShuffleSampleBlocks();
    return shuffle != nullptr ? *shuffle : kPortable;
}

}  // namespace core
