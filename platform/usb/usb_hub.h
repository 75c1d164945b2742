// The root hub driver: the bus driver of the host controller's root port. Its FDO sits on the
// root-enumerated PDO whose hardware is a usb::HostController; it reports the plugged device
// as a child PDO, which answers Plug and Play as a USB bus driver does and carries the device's
// URBs (IRP_MJ_INTERNAL_DEVICE_CONTROL, IOCTL_INTERNAL_USB_SUBMIT_URB) to the controller.
#pragma once

#include "platform/nt/io.h"

namespace usb {

// The hardware ID the machine installs the root hub driver for.
inline constexpr char kRootHubHardwareId[] = "ROOT\\USBHUB";

// The driver's entry point, for the PC's installation or nt::LoadDriver.
NTSTATUS UsbHubDriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);

}  // namespace usb
