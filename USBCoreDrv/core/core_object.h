// The per-device core object: the status block shared with user mode, the streaming engine and
// the kernel events user-mode programs registered.
#pragma once

#include "USBCoreDrv/pnp/device_extension.h"
#include "USBCoreDrv/engine/stream_engine.h"
#include "USBCoreDrv/device/usb_requests.h"
#include "USBCoreDrv/shared_memory/user_pages.h"
#include "platform/nt/mdl.h"
#include "shared/core_codes.h"

namespace core {

// A function the endpoint driver registered, with its context.
struct NotifyEntry {
    ULONG enabled;
    uint64_t function;
    uint64_t context;
};

// Called every `period` frames of a direction's completed transfers.
struct PositionCallback {
    ULONG accumulator;  // frames
    ULONG period;       // frames
    void (*function)(ULONG zero, void* context, ULONG period);
    void* context;
    uint64_t tag;
};
inline constexpr ULONG kPositionCallbacks = 16;
inline constexpr ULONG kServicedPositionCallbacks = 3;  // entries the completions run

// A view of the status block in a user process.
using StatusMapping = UserView;
inline constexpr ULONG kStatusMappingSlots = 2;  // the panel's and the ASIO driver's
// Views of one core's status block a process may hold, its slots' and kept ones together.
inline constexpr ULONG kStatusViewsPerProcess = 8;

// Every field is the control paths' (under the FDO's control lock) unless marked otherwise.
struct CoreObject {
    FdoExtension* fdo;
    pellor::SharedStatus* status;  // in statusPages, zeroed at creation, mapped into user processes
    UserPages statusPages;         // a page of its own
    StreamEngine* engine;
    // Referenced event objects, null when empty. Under eventSlotLock: a completion routine
    // signals a slot while a control path replaces it, and the replaced event is released
    // only after the lock shows no signal of it is in progress.
    KEVENT* eventSlots[pellor::kEventSlotCount];
    FILE_OBJECT* eventSlotOwners[pellor::kEventSlotCount];  // the handle that set each slot
    PEPROCESS eventSlotProcesses[pellor::kEventSlotCount];  // its process (referenced), or null
    KSPIN_LOCK eventSlotLock;
    StatusMapping statusMappings[kStatusMappingSlots];
    // Panel views replaced in their slot, still mapped: the panel may go on reading one. Kept
    // until their process ends or the core object goes; the array grows as needed.
    StatusMapping* keptMappings;
    ULONG keptCount;
    ULONG keptCapacity;
    UsbDeviceInfo usb;             // descriptors and configuration, once the engine started
    NotifyEntry notifications[2][16][16];  // kept for the endpoint driver; never called
    uint64_t streamTags[16][2];
    // Each direction's entries are under that direction's engine spin lock.
    PositionCallback positionCallbacks[pellor::kDirectionCount][kPositionCallbacks];
    BOOLEAN fresh;                 // 1 from creation until the endpoint driver first asks
    BOOLEAN tearingDown;
};

// The core object with its status block and engine, nothing sent to the device yet.
[[nodiscard]] NTSTATUS CreateCoreObject(FdoExtension* fdo, CoreObject** core);
// Device start: reads and configures the device, loads and applies the stored settings, sends
// the rate and starts streaming. A device that cannot be read or configured fails it.
[[nodiscard]] NTSTATUS StartCoreEngine(CoreObject* core);
// Stop, surprise removal and removal: streaming stops, the settings are saved, the removal
// event is signalled and every event slot is cleared.
void NotifyGone(CoreObject* core);
// Removal: stops everything, deconfigures the device, saves and frees.
void DestroyCoreObject(CoreObject* core);

// Takes the event behind a handle of the calling process (user access) into a slot, releasing
// what the slot held; a null handle only clears it. A bad handle changes nothing. `owner` is
// the file a program's request came through: its cleanup clears the slot, and while its
// process lives no other process's request changes the slot (STATUS_ACCESS_DENIED). Null: the
// driver's own clearing.
[[nodiscard]] NTSTATUS SetEventSlot(CoreObject* core, ULONG slot, uint64_t handle, FILE_OBJECT* owner = nullptr);
void SignalEventSlot(CoreObject* core, ULONG slot);  // at any IRQL up to DISPATCH_LEVEL
void ClearEventSlots(CoreObject* core);
// Cleanup of a handle: the slots it set are cleared.
void ClearEventSlotsOf(CoreObject* core, FILE_OBJECT* owner);

}  // namespace core
