// Plug and Play and power for the core's two kinds of device: the FDO on the USB device, and the
// child PDO on which the endpoint driver runs.
#pragma once

#include "USBCoreDrv/pnp/device_extension.h"

namespace core {

// Pool bytes for a DEVICE_RELATIONS of `count` objects (the structure itself holds the first).
constexpr SIZE_T RelationsBytes(ULONG count) {
    return sizeof(DEVICE_RELATIONS) + (count > 0 ? count - 1 : 0) * sizeof(DEVICE_OBJECT*);
}

NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo);
NTSTATUS DispatchPnp(DEVICE_OBJECT* device, IRP* irp);
NTSTATUS DispatchPower(DEVICE_OBJECT* device, IRP* irp);

// The child device, created at the first start; deleted with the FDO.
[[nodiscard]] NTSTATUS CreateChildDevice(FdoExtension* fdo);
NTSTATUS ChildPnp(DEVICE_OBJECT* child, IRP* irp);
NTSTATUS ChildPower(DEVICE_OBJECT* child, IRP* irp);

}  // namespace core
