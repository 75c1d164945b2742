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
// Up to `wanted` frames to read (playback) or room to write (capture).
RingView AsioReadView(const AsioRing& ring, uint32_t wanted);
RingView AsioWriteView(const AsioRing& ring, uint32_t wanted);
ChannelSpans AsioSpans(const AsioRing& ring, const RingView& view);
void AsioCommitRead(const AsioRing& ring, uint32_t frames);
void AsioCommitWrite(const AsioRing& ring, uint32_t frames);
// Zeroes a ring's samples and both indices (a capture channel that stops being routed).
void ResetAsioRing(const StreamEngine* engine, pellor::SharedRing* header);

}  // namespace core
