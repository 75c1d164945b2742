/*
 * Keeps the pool records behind the framework's driver and device handles. WdfDriverCreate enters
 * a driver's record in a map in the current kernel's port-class state, where WdfGetDriver finds it
 * until WdfDriverMiniportUnload removes and frees it; wdfLock guards that map. Device records are
 * not in the map but point at their driver's record, so devices must be deleted before the driver
 * is unloaded.
 */
#include "platform/portcls/wdf_miniport.h"

#include <mutex>

#include "platform/nt/kernel.h"
#include "platform/nt/pool.h"

struct WdfDriverObject {
    DRIVER_OBJECT* driver;
    // Kept because each block must be freed under the tag it was allocated with.
    ULONG poolTag;
};
struct WdfDeviceObject {
    WdfDriverObject* driver;
    DEVICE_OBJECT* device;
};

namespace {
nt::PortClassState& State() { return nt::CurrentKernel().portClass; }
}  // namespace

NTSTATUS WdfDriverCreate(DRIVER_OBJECT* driver, UNICODE_STRING*, void*, WDF_DRIVER_CONFIG* config,
                         WDFDRIVER* wdf_driver) {
    if (config == nullptr || (config->DriverInitFlags & WdfDriverInitNoDispatchOverride) == 0)
        return STATUS_NOT_SUPPORTED;  // only miniport drivers run on this framework
    ULONG tag = config->DriverPoolTag != 0 ? config->DriverPoolTag : 'FDWK';
    auto* object = static_cast<WdfDriverObject*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(WdfDriverObject), tag));
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *object = {driver, tag};
    std::lock_guard lock(State().wdfLock);
    State().wdfDrivers[driver] = object;
    *wdf_driver = object;
    return STATUS_SUCCESS;
}

void WdfDriverMiniportUnload(WDFDRIVER driver) {
    {
        // The entry goes before the block is freed, so a later lookup gets nullptr and not a dead
        // record.
        std::lock_guard lock(State().wdfLock);
        State().wdfDrivers.erase(driver->driver);
    }
    ExFreePoolWithTag(driver, driver->poolTag);
}

WDFDRIVER WdfGetDriver(DRIVER_OBJECT* driver) {
    std::lock_guard lock(State().wdfLock);
    auto it = State().wdfDrivers.find(driver);
    return it == State().wdfDrivers.end() ? nullptr : it->second;
}

NTSTATUS WdfDeviceMiniportCreate(WDFDRIVER driver, void*, DEVICE_OBJECT* device, DEVICE_OBJECT*, DEVICE_OBJECT*,
                                 WDFDEVICE* wdf_device) {
    if (driver == nullptr || device == nullptr) return STATUS_INVALID_PARAMETER;
    auto* object = static_cast<WdfDeviceObject*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(WdfDeviceObject), driver->poolTag));
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *object = {driver, device};
    *wdf_device = object;
    return STATUS_SUCCESS;
}

// The cast is unchecked, so only device handles may come here. The tag is read through the
// driver's record, which must still exist.
void WdfObjectDelete(WDFOBJECT object) {
    auto* device = static_cast<WdfDeviceObject*>(object);
    ExFreePoolWithTag(device, device->driver->poolTag);
}
