// Memory shared with user mode: the status block mappings of the panel and the ASIO driver,
// the ASIO driver's shared block and the rings attached inside it.
#pragma once

#include "USBCoreDrv/core_object.h"
#include "shared/control_message.h"

namespace core {

enum StatusMappingSlot : ULONG { STATUS_SLOT_PANEL = 0, STATUS_SLOT_ASIO = 1 };

// MIXER_MAP_STATUS and ASIO_MAP_STATUS.
NTSTATUS MapStatus(CoreObject* core, StatusMappingSlot slot, pellor::ControlMessage* message);
// ASIO_ALLOCATE_SHARED.
NTSTATUS AsioAllocateShared(CoreObject* core, pellor::ControlMessage* message);
// ASIO_SET_CHANNEL_RING.
NTSTATUS AsioSetChannelRing(CoreObject* core, pellor::ControlMessage* message);

}  // namespace core
