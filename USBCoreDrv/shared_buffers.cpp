#include "USBCoreDrv/shared_buffers.h"

#include "platform/nt/user_memory.h"

namespace core {

using pellor::ControlMessage;
namespace msg = pellor::msg;

// The machine cannot map kernel memory into a process yet, so every mapping attempt fails the
// way a failed mapping does: the message fields stay as they were.
NTSTATUS MapStatus(CoreObject*, StatusMappingSlot, ControlMessage* message) {
    if (message->u32(msg::kMapRequest) != 1) return STATUS_SUCCESS;  // nothing is recorded to release
    return STATUS_INSUFFICIENT_RESOURCES;
}

NTSTATUS AsioAllocateShared(CoreObject*, ControlMessage* message) {
    ULONG size = message->u32(msg::kSharedSize);
    uint64_t key = message->u64(msg::kSharedKey);
    if (size == 0) return STATUS_SUCCESS;  // no allocation exists to free
    if (key == 0) return STATUS_INVALID_PARAMETER;
    return STATUS_INSUFFICIENT_RESOURCES;
}

NTSTATUS AsioSetChannelRing(CoreObject*, ControlMessage* message) {
    ULONG direction = message->u32(msg::kRingDirection);
    ULONG channel = message->u32(msg::kRingChannel);
    if (direction >= pellor::kDirectionCount || channel >= pellor::kChannelsPerClient) return STATUS_INVALID_PARAMETER;
    // With no allocation any nonzero address lies outside it.
    return message->u64(msg::kRingAddress) == 0 ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER;
}

}  // namespace core
