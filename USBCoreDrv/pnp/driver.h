// The core driver's entry points.
#pragma once

#include "USBCoreDrv/pnp/device_extension.h"

namespace core {

// Sets up the driver object: dispatch routines and unload.
NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);
// Fills a new FDO's extension: itself, the device below it, the USB PDO, not started, the
// remove lock held once.
void InitializeFdoExtension(DEVICE_OBJECT* fdo, DEVICE_OBJECT* lower, DEVICE_OBJECT* pdo);
// Hands a request unchanged to the next driver: the FDO's lower device, the child's parent.
NTSTATUS DispatchPassDown(DEVICE_OBJECT* device, IRP* irp);

}  // namespace core
