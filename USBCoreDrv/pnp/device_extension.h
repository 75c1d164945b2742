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

// Serialises the device's control paths: user-mode commands, child messages, start, stop,
// removal and resume each hold it for their whole run, at PASSIVE_LEVEL (they send USB requests
// and wait). A synchronisation event, signalled while the lock is free; completion routines
// never take it, they keep the engine's spin locks. Not recursive.
struct ControlLock {
    KEVENT free;
    // Set by a request to the device that went unanswered (device/usb_requests.h): the path
    // that holds the lock sends no more. Cleared for each path when it takes the lock.
    BOOLEAN deviceUnanswered;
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
    ControlLock controlLock;  // guards `core` changes and everything the core's control paths touch
    ULONG pnpState;
    ULONG savedPnpState;
    SYSTEM_POWER_STATE systemPowerState;
    DEVICE_POWER_STATE devicePowerState;
    DEVICE_CAPABILITIES capabilities;  // as the bus reported them
    DEVICE_OBJECT* children[kMaxChildren];
    ULONG childCount;
    // The child's core link (control/core_link.cpp), under linkLock: references its holders
    // hold, and whether the child's removal closed the link (later dereferences change nothing).
    KSPIN_LOCK linkLock;
    LONG interfaceUseCount;
    BOOLEAN linkClosed;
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
[[nodiscard]] NTSTATUS AcquireRemoveLock(RemoveLock* lock);
void ReleaseRemoveLock(RemoveLock* lock);

void InitializeControlLock(ControlLock* lock);
void AcquireControlLock(ControlLock* lock);  // PASSIVE_LEVEL; waits while another path holds it
void ReleaseControlLock(ControlLock* lock);

// Holds the control lock for a scope.
class ControlLockScope {
public:
    explicit ControlLockScope(ControlLock* lock) : lock_(lock) { AcquireControlLock(lock_); }
    ~ControlLockScope() { ReleaseControlLock(lock_); }
    ControlLockScope(const ControlLockScope&) = delete;
    ControlLockScope& operator=(const ControlLockScope&) = delete;

private:
    ControlLock* lock_;
};

}  // namespace core
