// The baseline build: every pass one set of lanes after another.
#include "USBCoreDrv/engine/sample_block_loops.h"

namespace core {

namespace {

using namespace blocks;

void WidenPortable(const uint8_t* wire, int32_t* samples, size_t count) { WidenLoop(wire, samples, count); }
void NarrowPortable(const int32_t* samples, uint8_t* wire, size_t count) { NarrowLoop(samples, wire, count); }
void CopyPortable(Column to, ConstColumn from, size_t frames) { Move<false>(to, from, frames); }
void AddPortable(Column to, ConstColumn from, size_t frames) { Move<true>(to, from, frames); }
void PeaksPortable(const int32_t* frames, size_t count, ColumnPeaks* peaks) { PeaksLoop(frames, count, peaks); }
void FanOutPortable(const int32_t* period, const Lanes* sets, size_t count, size_t frames, ColumnPeaks* peaks) {
    FanOutInTurn(period, sets, count, frames);
    if (peaks != nullptr) PeaksLoop(period, frames, peaks);
}
void MixPortable(int32_t* period, const ConstLanes* sets, size_t count, size_t frames, ColumnPeaks* peaks) {
    MixInTurn(period, sets, count, frames);
    if (peaks != nullptr) PeaksLoop(period, frames, peaks);
}

constexpr SampleBlocks kPortable{"portable", WidenPortable, NarrowPortable, CopyPortable, AddPortable, FanOutPortable, MixPortable, PeaksPortable};

}  // namespace

const SampleBlocks& PortableSampleBlocks() { return kPortable; }

}  // namespace core
