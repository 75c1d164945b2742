// The per-device core object: the status block shared with user mode, the streaming engine and
// the kernel events user-mode programs registered.
#pragma once

#include "USBCoreDrv/device_extension.h"
#include "USBCoreDrv/stream_engine.h"
#include "shared/core_codes.h"

namespace core {

struct CoreObject {
    FdoExtension* fdo;
    pellor::SharedStatus* status;  // nonpaged, zeroed at creation, mapped into user processes
    StreamEngine* engine;
    KEVENT* eventSlots[pellor::kEventSlotCount];  // referenced event objects, null when empty
    BOOLEAN tearingDown;
};

NTSTATUS CreateCoreObject(FdoExtension* fdo, CoreObject** core);
void DestroyCoreObject(CoreObject* core);

// Takes the event behind a handle of the calling process (user access) into a slot, releasing
// what the slot held; a null handle only clears it.
NTSTATUS SetEventSlot(CoreObject* core, ULONG slot, uint64_t handle);
void SignalEventSlot(CoreObject* core, ULONG slot);
void ClearEventSlots(CoreObject* core);

}  // namespace core
