// Access to the ASIO driver's rings. Their headers live in memory the host process writes at
// any time, so each use reads every field it needs once, checks it, derives the masks itself,
// and touches nothing outside the shared block.
#pragma once

#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/stream_engine.h"

namespace core {

struct AsioRing {
    pellor::SharedRing* header;
    uint8_t* data;
    uint32_t capacity;
    uint32_t indexMask;
    uint32_t slotMask;
    uint32_t readIndex;   // as read for this use
    uint32_t writeIndex;  // as read for this use
};

// False when the ring's header does not describe a ring inside the shared block.
bool OpenAsioRing(const StreamEngine* engine, pellor::SharedRing* header, AsioRing* ring);
// Up to `wanted` frames to read (playback) or room to write (capture). Inline: the completion
// routines call these for every channel of every period.
inline RingView AsioReadView(const AsioRing& ring, uint32_t wanted) {
    uint32_t fill = std::min((ring.writeIndex - ring.readIndex) & ring.indexMask, ring.capacity);
    return MakeView(ring.readIndex, std::min(fill, wanted), ring.capacity, ring.slotMask);
}
inline RingView AsioWriteView(const AsioRing& ring, uint32_t wanted) {
    uint32_t fill = std::min((ring.writeIndex - ring.readIndex) & ring.indexMask, ring.capacity);
    return MakeView(ring.writeIndex, std::min(ring.capacity - fill, wanted), ring.capacity, ring.slotMask);
}
inline ChannelSpans AsioSpans(const AsioRing& ring, const RingView& view) {
    auto* start = reinterpret_cast<int32_t*>(ring.data);
    return {start + (view.index & ring.slotMask), start, view.first, view.total(), 1};
}
inline void AsioCommitRead(const AsioRing& ring, uint32_t frames) {
    std::atomic_ref<uint32_t>(ring.header->readIndex).store((ring.readIndex + frames) & ring.indexMask, std::memory_order_release);
}
inline void AsioCommitWrite(const AsioRing& ring, uint32_t frames) {
    std::atomic_ref<uint32_t>(ring.header->writeIndex).store((ring.writeIndex + frames) & ring.indexMask, std::memory_order_release);
}
// Zeroes a ring's samples and both indices (a capture channel that stops being routed).
void ResetAsioRing(const StreamEngine* engine, pellor::SharedRing* header);

}  // namespace core
