// The root hub driver's device extensions and the routines its files share. The FDO and the
// child PDO share one driver, so each extension starts with the flag that tells them apart.
#pragma once

#include "platform/nt/object.h"
#include "platform/nt/pnp.h"
#include "platform/usb/device_configuration.h"
#include "platform/usb/host_controller.h"

namespace usb {

struct HubFdoExtension;

struct HubCommonExtension {
    bool isPdo;
    bool isHidFunction;  // the PDO of the device's HID function
};

// The PDO of the device on the root port.
struct DevicePdoExtension {
    HubCommonExtension common;
    DEVICE_OBJECT* self;
    HostController* controller;
    uint64_t connection;  // the attachment this PDO stands for
    bool present;         // false once the hub stopped reporting it: removal deletes it
    USB_DEVICE_DESCRIPTOR deviceDescriptor;
    DeviceConfiguration configuration;
};

// The PDO of the attached device's HID function, on which the HID class driver loads. It plays
// the HID minidriver's part: reports go to and come from the device's HID function.
struct HidPdoExtension {
    HubCommonExtension common;
    DEVICE_OBJECT* self;
    HostController* controller;
    uint64_t connection;
    bool present;
    USB_DEVICE_DESCRIPTOR deviceDescriptor;  // the attached device's, for the IDs and attributes
};

struct HubFdoExtension {
    HubCommonExtension common;
    DEVICE_OBJECT* self;
    DEVICE_OBJECT* lower;
    DEVICE_OBJECT* rootPdo;
    HostController* controller;  // known from start on
    DEVICE_OBJECT* child;        // the PDO reported for the present attachment, if any
    DEVICE_OBJECT* hidChild;     // the PDO of its HID function, beside it
};

inline bool IsDevicePdo(DEVICE_OBJECT* device) {
    return static_cast<HubCommonExtension*>(device->DeviceExtension)->isPdo;
}
inline bool IsHidPdo(DEVICE_OBJECT* device) {
    return static_cast<HubCommonExtension*>(device->DeviceExtension)->isHidFunction;
}
inline HidPdoExtension* HidExtension(DEVICE_OBJECT* device) {
    return static_cast<HidPdoExtension*>(device->DeviceExtension);
}
inline DevicePdoExtension* PdoExtension(DEVICE_OBJECT* device) {
    return static_cast<DevicePdoExtension*>(device->DeviceExtension);
}
inline HubFdoExtension* FdoExtension(DEVICE_OBJECT* device) {
    return static_cast<HubFdoExtension*>(device->DeviceExtension);
}

// Completes a request with `status` and returns it.
inline NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status) {
    irp->IoStatus.Status = status;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

// Creates the PDO for the controller's present attachment (reads its device descriptor);
// null when the device does not answer.
DEVICE_OBJECT* CreateDevicePdo(DRIVER_OBJECT* driver, HostController& controller, uint64_t connection);
// Frees what the PDO holds and deletes it.
void DeleteDevicePdo(DEVICE_OBJECT* pdo);

// The HID function's PDO for a device PDO (its IDs come from the same descriptor).
DEVICE_OBJECT* CreateHidPdo(DRIVER_OBJECT* driver, const DevicePdoExtension& device);
NTSTATUS HidPdoPnp(DEVICE_OBJECT* pdo, IRP* irp);
NTSTATUS HidPdoInternalControl(DEVICE_OBJECT* pdo, IRP* irp);

NTSTATUS DevicePdoPnp(DEVICE_OBJECT* pdo, IRP* irp);
NTSTATUS DevicePdoPower(DEVICE_OBJECT* pdo, IRP* irp);
// IRP_MJ_INTERNAL_DEVICE_CONTROL on the PDO: URBs and the port status.
NTSTATUS DevicePdoInternalControl(DEVICE_OBJECT* pdo, IRP* irp);
// Runs a control transfer for the PDO's device: `data` of `bytes` bytes is the data stage.
ControlTransferResult DeviceControl(DevicePdoExtension& pdo, UCHAR request_type, UCHAR request, USHORT value,
                                    USHORT index, PVOID data, ULONG bytes);

}  // namespace usb
