#include "USBCoreDrv/pnp/driver.h"

#include "USBCoreDrv/control/control_dispatch.h"
#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/pnp/forward.h"
#include "USBCoreDrv/pnp/pnp.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"

namespace core {

namespace {
void DriverUnload(DRIVER_OBJECT*) {
    CORE_LOG("DRV DriverUnload >>>>>>\n");
    FreeSharedAllocation();
}
}  // namespace

NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    CORE_LOG("Pellorp3DRV built " __DATE__ " " __TIME__ "\n");
    if (!IoIsWdmVersionAvailable(6, 0)) return STATUS_UNSUCCESSFUL;
    InitializeSharedMemory();
    driver->DriverUnload = DriverUnload;
    driver->DriverExtension->AddDevice = AddDevice;
    driver->MajorFunction[IRP_MJ_PNP] = DispatchPnp;
    driver->MajorFunction[IRP_MJ_POWER] = DispatchPower;
    driver->MajorFunction[IRP_MJ_CREATE] = DispatchCreate;
    driver->MajorFunction[IRP_MJ_CLOSE] = DispatchClose;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DispatchDeviceControl;
    driver->MajorFunction[IRP_MJ_INTERNAL_DEVICE_CONTROL] = DispatchInternalDeviceControl;
    driver->MajorFunction[IRP_MJ_SYSTEM_CONTROL] = DispatchSystemControl;
    driver->MajorFunction[IRP_MJ_CLEANUP] = DispatchCleanup;
    return STATUS_SUCCESS;
}

void InitializeFdoExtension(DEVICE_OBJECT* fdo, DEVICE_OBJECT* lower, DEVICE_OBJECT* pdo) {
    auto* ext = static_cast<FdoExtension*>(fdo->DeviceExtension);
    *ext = FdoExtension{};
    ext->self = fdo;
    ext->lowerDevice = lower;
    ext->physicalDevice = pdo;
    ext->driverObject = fdo->DriverObject;
    ext->pnpState = PNP_NOT_STARTED;
    InitializeRemoveLock(&ext->removeLock);
    InitializeControlLock(&ext->controlLock);
    KeInitializeSpinLock(&ext->linkLock);
}

// A PDO completes what it does not handle: the parent's stack is another device's.
NTSTATUS DispatchSystemControl(DEVICE_OBJECT* device, IRP* irp) {
    if (IsChildDevice(device)) return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
    return PassDown(static_cast<FdoExtension*>(device->DeviceExtension)->lowerDevice, irp);
}

}  // namespace core
