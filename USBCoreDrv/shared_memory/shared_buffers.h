// Memory shared with user mode: the status block mappings of the panel and the ASIO driver,
// the ASIO driver's shared block and the rings attached inside it.
#pragma once

#include "USBCoreDrv/core/core_object.h"
#include "shared/control_message.h"

namespace core {

enum StatusMappingSlot : ULONG { STATUS_SLOT_PANEL = 0, STATUS_SLOT_ASIO = 1 };

// MIXER_MAP_STATUS and ASIO_MAP_STATUS; `caller` is the file the request came through.
NTSTATUS MapStatus(CoreObject* core, StatusMappingSlot slot, pellor::ControlMessage* message, FILE_OBJECT* caller);
// ASIO_ALLOCATE_SHARED.
NTSTATUS AsioAllocateShared(CoreObject* core, pellor::ControlMessage* message, FILE_OBJECT* caller);
// ASIO_SET_CHANNEL_RING.
NTSTATUS AsioSetChannelRing(CoreObject* core, pellor::ControlMessage* message);

// Driver unload: the shared block, if a host left it, goes too.
void FreeSharedAllocation();

// Cleanup of a handle (its process closed it or ended): the status views made through it are
// released, and the shared block if it was allocated through it. `core` may be null (the device
// stopped; the shared block outlives it). Returns whether the shared block went.
bool ReleaseMemoryOf(CoreObject* core, FILE_OBJECT* caller);

// Whether a user process still has a view of a status block or of the shared block: removing
// the device would pull the memory from under it. Needs no lock.
bool UserViewsMapped();

// Teardown: every status view of the core is released, and the shared block forgets the engine.
void ReleaseSharedBuffers(CoreObject* core);

// The largest shared block a host can need: 128 buffers of 65,576 bytes for 8 devices.
inline constexpr uint64_t kMaxSharedBytes = 128ull * 65576ull * 8ull;

}  // namespace core
