// The driver's side of a SharedRing: initialisation and the copies between a ring and a host
// buffer. For a playback ring the driver owns writeIndex, for a capture ring readIndex; the core
// owns the other. Data always moves before the index that publishes it (release), and the
// other side's index is read once per call (acquire). The data is found through dataOffset,
// never through dataAddress, which is only this process's address of it.
#pragma once

#include <cstdint>

#include "shared/rings.h"

namespace asiodrv {

inline constexpr uint32_t kRingCapacityFrames = 16384;
inline constexpr uint32_t kRingBytes = sizeof(pellor::SharedRing) + kRingCapacityFrames * 4;  // 65576
static_assert(kRingBytes == 65576);

// Lays a ring of `capacity` 32-bit frames out at `ring` (header, then the zeroed data); -1 and
// nothing written when `capacity` is not a power of two, else 0.
int ringInit(pellor::SharedRing* ring, uint32_t capacity);
// Frames queued.
uint32_t ringFill(const pellor::SharedRing* ring);
// Copies up to `frames` frames in (as many as there is room for); returns the frames written.
uint32_t ringWrite(pellor::SharedRing* ring, const int32_t* source, uint32_t frames);
// Copies up to `frames` queued frames out; returns the frames read.
uint32_t ringRead(pellor::SharedRing* ring, int32_t* destination, uint32_t frames);
// Passes over up to `frames` queued frames; returns how many.
uint32_t ringSkip(pellor::SharedRing* ring, uint32_t frames);
// Queues up to `frames` frames of silence (as many as there is room for); returns how many.
uint32_t ringWriteSilence(pellor::SharedRing* ring, uint32_t frames);
// Both indices to 0.
void ringReset(pellor::SharedRing* ring);

}  // namespace asiodrv
