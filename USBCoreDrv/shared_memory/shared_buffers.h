// Memory shared with user mode: the status block views of the panel and the ASIO driver, the
// ASIO driver's shared block and the rings attached inside it.
//
// Everything here belongs to the process that made it, through any of its handles: a request
// from another process can neither unmap, replace, free nor re-point it (STATUS_ACCESS_DENIED,
// nothing changed). The shared block is the driver's, used by the engines of every device it
// attached rings on; it and their ring tables change under one lock shared by all devices.
#pragma once

#include "USBCoreDrv/core/core_object.h"
#include "shared/control_message.h"
#include "shared/rings.h"

namespace core {

enum StatusMappingSlot : ULONG { STATUS_SLOT_PANEL = 0, STATUS_SLOT_ASIO = 1 };

// DriverEntry: the lock of the shared block.
void InitializeSharedMemory();

// MIXER_MAP_STATUS and ASIO_MAP_STATUS; `caller` is the file the request came through.
NTSTATUS MapStatus(CoreObject* core, StatusMappingSlot slot, pellor::ControlMessage* message, FILE_OBJECT* caller);
// ASIO_ALLOCATE_SHARED: the view's address comes back in the message (msg::kSharedView).
NTSTATUS AsioAllocateShared(CoreObject* core, pellor::ControlMessage* message, FILE_OBJECT* caller);
// ASIO_SET_CHANNEL_RING.
NTSTATUS AsioSetChannelRing(CoreObject* core, pellor::ControlMessage* message);
// Whether the calling process may drive the ASIO client's channels: no other live process
// holds the shared block.
bool CallerMayDriveAsio();

// Driver unload: the shared block, if a host left it, goes too.
void FreeSharedAllocation();

// Cleanup of a handle (its process closed it or ended): the status views made through it are
// released, and the shared block if it was allocated through it. `core` may be null (the device
// stopped; the shared block outlives it). Returns whether the shared block went.
bool ReleaseMemoryOf(CoreObject* core, FILE_OBJECT* caller);

// Teardown: every status view of the core is released, and the shared block forgets the
// core's engine (the other devices' rings stay attached).
void ReleaseSharedBuffers(CoreObject* core);

// The largest shared block a host can need: six rings each way of the largest size per device,
// for as many devices as a program drives, rounded up to pages (6,295,552 bytes).
inline constexpr uint64_t kMaxSharedBytes =
    (uint64_t{pellor::kMaxCoreDevices} * pellor::kChannelsPerClient * pellor::kDirectionCount *
         pellor::kSharedRingBytesMax + PAGE_SIZE - 1) / PAGE_SIZE * PAGE_SIZE;
static_assert(kMaxSharedBytes == 6'295'552);

}  // namespace core
