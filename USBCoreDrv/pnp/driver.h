// The core driver's entry points.
#pragma once

#include "USBCoreDrv/pnp/device_extension.h"

namespace core {

// Sets up the driver object: dispatch routines and unload.
NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);
// Fills a new FDO's extension: itself, the device below it, the USB PDO, not started, the
// remove lock held once.
void InitializeFdoExtension(DEVICE_OBJECT* fdo, DEVICE_OBJECT* lower, DEVICE_OBJECT* pdo);
// IRP_MJ_SYSTEM_CONTROL: the FDO hands it unchanged to the device below; the child, the bottom
// of its own stack and no WMI provider, completes it with the status it carries.
NTSTATUS DispatchSystemControl(DEVICE_OBJECT* device, IRP* irp);

}  // namespace core
