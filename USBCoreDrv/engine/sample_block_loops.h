// The loops every build of the sample blocks is made of, and the analysis of how a pass's lanes
// lie. Each is inlined into one function per build (sample_blocks_portable.cpp,
// sample_blocks_shuffle.cpp); the SSSE3/SSE4.1 functions carry the target attribute, so only
// they use those instructions, and code shared with the rest of the driver (the per-sample
// forms, the standard library) stays baseline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "USBCoreDrv/engine/sample_blocks.h"
#include "USBCoreDrv/engine/sample_format.h"

namespace core::blocks {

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
    None,      // no lane at all
};

// The bytes a lane touches over `frames` frames, `width` adjacent samples per frame.
inline bool Apart(const int32_t* a, const int32_t* b, uint32_t stride, size_t frames, size_t width) {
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
    case LaneShape::None:
        for (size_t k = 0; k < 4; ++k)
            if (lanes[k].samples != nullptr) Move<false>(lanes[k], {period + k, 4}, frames);
        return;
    }
}

ALWAYS_INLINE void InterleaveAddLoop(int32_t* __restrict period, const ConstLanes& from, size_t frames) {
    const ConstColumn* lanes = from.lane;
    switch (ShapeOf(from.lane, frames, false)) {
    case LaneShape::Mono: {
        const int32_t* __restrict a = lanes[0].samples;
        const int32_t* __restrict b = lanes[1].samples;
        const int32_t* __restrict c = lanes[2].samples;
        const int32_t* __restrict d = lanes[3].samples;
        for (size_t f = 0; f < frames; ++f) {
            period[4 * f] = AddClipped(period[4 * f], a[f]);
            period[4 * f + 1] = AddClipped(period[4 * f + 1], b[f]);
            period[4 * f + 2] = AddClipped(period[4 * f + 2], c[f]);
            period[4 * f + 3] = AddClipped(period[4 * f + 3], d[f]);
        }
        return;
    }
    case LaneShape::Adjacent: {
        const int32_t* __restrict in = lanes[0].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f)
            for (size_t k = 0; k < 4; ++k) period[4 * f + k] = AddClipped(period[4 * f + k], in[f * stride + k]);
        return;
    }
    case LaneShape::Pairs: {
        const int32_t* __restrict p = lanes[0].samples;
        const int32_t* __restrict q = lanes[2].samples;
        const size_t stride = lanes[0].stride;
        for (size_t f = 0; f < frames; ++f) {
            period[4 * f] = AddClipped(period[4 * f], p[f * stride]);
            period[4 * f + 1] = AddClipped(period[4 * f + 1], p[f * stride + 1]);
            period[4 * f + 2] = AddClipped(period[4 * f + 2], q[f * stride]);
            period[4 * f + 3] = AddClipped(period[4 * f + 3], q[f * stride + 1]);
        }
        return;
    }
    case LaneShape::Apart:
    case LaneShape::None:
        for (size_t k = 0; k < 4; ++k)
            if (lanes[k].samples != nullptr) Move<true>({period + k, 4}, lanes[k], frames);
        return;
    }
}

ALWAYS_INLINE void PeaksLoop(const int32_t* __restrict frames, size_t count, ColumnPeaks* peaks) {
    for (size_t f = 0; f < count; ++f)
        for (size_t c = 0; c < 4; ++c) {
            peaks->top[c] = std::max(peaks->top[c], frames[f * 4 + c]);
            peaks->bottom[c] = std::min(peaks->bottom[c], frames[f * 4 + c]);
        }
}

template <typename Set>
bool HasNoLanes(const Set& set) {
    for (const auto& lane : set.lane)
        if (lane.samples != nullptr) return false;
    return true;
}

// A set's lanes from `frames` frames on.
template <typename Set>
Set Advanced(const Set& set, size_t frames) {
    Set rest = set;
    for (auto& lane : rest.lane)
        if (lane.samples != nullptr) lane.samples += frames * lane.stride;
    return rest;
}

// One set after another; the joined passes' own form, and theirs for what they do not join.
ALWAYS_INLINE void FanOutInTurn(const int32_t* period, const Lanes* sets, size_t count, size_t frames) {
    for (size_t s = 0; s < count; ++s) DeinterleaveLoop(period, sets[s], frames);
}

ALWAYS_INLINE void MixInTurn(int32_t* period, const ConstLanes* sets, size_t count, size_t frames) {
    if (frames == 0) return;
    std::memset(period, 0, frames * 4 * sizeof(int32_t));
    for (size_t s = 0; s < count; ++s) InterleaveAddLoop(period, sets[s], frames);
}

// Whether one pass serves every set: each of a shape it knows, and, when they are written, each
// set's bytes apart from every other's (so the order of the writes cannot show). Gives each
// set's shape.
template <typename Set>
bool Joinable(const Set* sets, size_t count, size_t frames, bool written, LaneShape* shapes) {
    uintptr_t low[kMaxLaneSets] = {}, high[kMaxLaneSets] = {};
    for (size_t s = 0; s < count; ++s) {
        if (HasNoLanes(sets[s])) {
            shapes[s] = LaneShape::None;
            continue;
        }
        shapes[s] = ShapeOf(sets[s].lane, frames, written);
        if (shapes[s] == LaneShape::Apart) return false;
        if (!written) continue;
        low[s] = UINTPTR_MAX;
        for (const auto& lane : sets[s].lane) {
            auto start = reinterpret_cast<uintptr_t>(lane.samples);
            low[s] = std::min(low[s], start);
            high[s] = std::max(high[s], start + ((frames - 1) * lane.stride + 1) * sizeof(int32_t));
        }
        for (size_t t = 0; t < s; ++t)
            if (shapes[t] != LaneShape::None && low[s] < high[t] && low[t] < high[s]) return false;
    }
    return true;
}

}  // namespace core::blocks
