// The data path's inner loops, over blocks of samples rather than one sample at a time. Each
// loop is written once, plainly enough for the compiler to vectorise, and built twice: for the
// baseline instruction set, and for SSSE3 with SSE4.1 (byte shuffles for the 3-byte wire form,
// 32-bit minimum and maximum for clipping and meters), which the engine takes where every
// processor has them. The SSSE3/SSE4.1 build also writes out the wire form's conversions and
// the passes that join several clients' lanes and the meters in one crossing of a period; the
// baseline build does those one set after another. Both builds give exactly the results of the
// per-sample forms in sample_format.h.
//
// Only the 128-bit registers are used: kernel code may use them at DISPATCH_LEVEL as they are,
// whereas the 256-bit AVX registers would need KeSaveExtendedProcessorState around each use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "USBCoreDrv/engine/sample_format.h"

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

// At most this many sets of lanes go through one pass: one per client.
inline constexpr size_t kMaxLaneSets = 4;

// The extremes of each of four columns, from which their meter bytes follow: the largest
// magnitude is that of the largest or of the smallest sample. Both start at 0.
struct ColumnPeaks {
    int32_t top[4];
    int32_t bottom[4];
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
    // Columns 0-3 of `frames` four-sample frames out to each of `count` sets of lanes, as if
    // one set after another and one lane after another were written; with `peaks`, the
    // columns' extremes too. Sets apart from each other, each four mono lanes, four adjacent
    // columns of one ring or two stereo rings, take one pass over the frames together.
    void (*fanOut)(const int32_t* period, const Lanes* sets, size_t count, size_t frames, ColumnPeaks* peaks);
    // Columns 0-3 of `frames` four-sample frames set to the sum of the sets' lanes, added in
    // set order with saturation onto zero (a column no lane feeds is zero); with `peaks`, the
    // extremes of the sums too. One pass when every set is of a shape named above.
    void (*mix)(int32_t* period, const ConstLanes* sets, size_t count, size_t frames, ColumnPeaks* peaks);
    // The extremes of each column of `frames` four-sample frames, added to `peaks`.
    void (*peaks)(const int32_t* frames, size_t count, ColumnPeaks* peaks);
};

const SampleBlocks& PortableSampleBlocks();
// The SSSE3/SSE4.1 build, or nullptr where it is not built or a processor lacks either.
const SampleBlocks* ShuffleSampleBlocks();
// The fastest build this machine runs.
const SampleBlocks& ChooseSampleBlocks();

// The meter byte of each column (MeterLevel of its largest magnitude).
inline void MeterBytes(const ColumnPeaks& peaks, uint8_t meter[4]) {
    for (size_t c = 0; c < 4; ++c) {
        uint8_t top = MeterLevel(peaks.top[c]), bottom = MeterLevel(peaks.bottom[c]);
        meter[c] = top > bottom ? top : bottom;
    }
}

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
