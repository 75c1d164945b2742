// The data path's inner loops, over blocks of samples rather than one sample at a time. Each
// loop is written once, plainly enough for the compiler to vectorise, and built twice: for the
// baseline instruction set, and for SSSE3 with SSE4.1 (byte shuffles for the 3-byte wire form,
// 32-bit minimum and maximum for clipping and meters), which the engine takes where every
// processor has them. Both builds give exactly the results of the per-sample forms in
// sample_format.h.
//
// Only the 128-bit registers are used: kernel code may use them at DISPATCH_LEVEL as they are,
// whereas the 256-bit AVX registers would need KeSaveExtendedProcessorState around each use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace core {

// One channel's samples in a buffer of interleaved frames: `stride` samples from one frame to
// the next (1 for a mono buffer).
struct Column {
    int32_t* samples;
    uint32_t stride;
};
struct ConstColumn {
    const int32_t* samples;
    uint32_t stride;
};

// Columns 0-3 of a period and, for each, the column that is its counterpart elsewhere; a lane
// without samples takes no part.
struct Lanes {
    Column lane[4];
};
struct ConstLanes {
    ConstColumn lane[4];
};

// The destination never overlaps the source.
struct SampleBlocks {
    const char* name;
    // `count` wire samples (3 bytes, signed 24-bit little-endian) to 32-bit samples with the
    // value in the upper three bytes, and back (the low byte dropped).
    void (*widen)(const uint8_t* wire, int32_t* samples, size_t count);
    void (*narrow)(const int32_t* samples, uint8_t* wire, size_t count);
    // `frames` samples of one channel copied, or added with saturation at the 32-bit limits.
    void (*copy)(Column to, ConstColumn from, size_t frames);
    void (*add)(Column to, ConstColumn from, size_t frames);
    // Columns 0-3 of `frames` four-sample frames out to their lanes, and in from them (copied,
    // or added with saturation). Four mono lanes, four adjacent columns of one ring, and two
    // stereo rings each take one pass over the frames; other lanes one pass each, in order.
    void (*deinterleave)(const int32_t* period, const Lanes& to, size_t frames);
    void (*interleave)(int32_t* period, const ConstLanes& from, size_t frames);
    void (*interleaveAdd)(int32_t* period, const ConstLanes& from, size_t frames);
    // The meter byte of the largest magnitude in each column of `frames` four-sample frames.
    void (*peaks)(const int32_t* frames, size_t count, uint8_t peak[4]);
};

const SampleBlocks& PortableSampleBlocks();
// The SSSE3/SSE4.1 build, or nullptr where it is not built or a processor lacks either.
const SampleBlocks* ShuffleSampleBlocks();
// The fastest build this machine runs.
const SampleBlocks& ChooseSampleBlocks();

// Zeroes `frames` samples of one channel.
inline void SilenceColumn(Column to, size_t frames) {
    if (frames == 0) return;
    if (to.stride == 1) {
        std::memset(to.samples, 0, frames * sizeof(int32_t));
        return;
    }
    for (size_t f = 0; f < frames; ++f) to.samples[f * to.stride] = 0;
}

}  // namespace core
