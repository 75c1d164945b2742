// The device extensions of the core driver: the functional device object (FDO) on the USB
// device, and the child device on which the endpoint driver runs.
#pragma once

#include "platform/nt/pnp.h"

namespace core {

struct CoreObject;

enum PnpState : ULONG {
    PNP_NOT_STARTED = 0,
    PNP_STARTED = 1,
    PNP_STOP_PENDING = 2,
    PNP_REMOVE_PENDING = 3,
    PNP_SURPRISE_REMOVED = 4,
    PNP_REMOVED = 5,
};

// Every dispatched request holds it while it runs; removal sets `removing`, drops the initial
// count and waits for `idle`.
struct RemoveLock {
    LONG count;       // starts at 1 for the device's own hold
    ULONG removing;
    KEVENT idle;      // signalled when count reaches 0
};

inline constexpr ULONG kMaxChildren = 1;

struct FdoExtension {
    ULONG isChild;  // 0
    LONG openCount;
    DEVICE_OBJECT* self;
    DEVICE_OBJECT* lowerDevice;
    DEVICE_OBJECT* physicalDevice;  // the USB device's PDO
    DRIVER_OBJECT* driverObject;
    RemoveLock removeLock;
    ULONG pnpState;
    ULONG savedPnpState;
    SYSTEM_POWER_STATE systemPowerState;
    DEVICE_POWER_STATE devicePowerState;
    DEVICE_CAPABILITIES capabilities;  // as the bus reported them
    DEVICE_OBJECT* children[kMaxChildren];
    ULONG childCount;
    LONG interfaceUseCount;  // holders of the child's core link
    UNICODE_STRING interfaceLink;
    CoreObject* core;  // null outside start .. removal
    ULONG startRate;
};

struct ChildExtension {
    ULONG isChild;  // 1
    ULONG childIndex;
    DEVICE_OBJECT* self;
    DEVICE_OBJECT* parent;
};

// Both extensions start with isChild, so any request can be sorted before its handler.
inline bool IsChildDevice(DEVICE_OBJECT* device) {
    return *static_cast<const ULONG*>(device->DeviceExtension) != 0;
}

void InitializeRemoveLock(RemoveLock* lock);
// Takes a hold; fails with STATUS_DELETE_PENDING once removal has begun.
NTSTATUS AcquireRemoveLock(RemoveLock* lock);
void ReleaseRemoveLock(RemoveLock* lock);

}  // namespace core
