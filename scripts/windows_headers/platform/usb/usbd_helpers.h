// Stands in for our platform header in the Windows build: the real USB headers.
// mingw-w64 10's usbdlib.h declares USBD_ParseConfigurationDescriptorEx and
// USBD_CreateConfigurationRequestEx without C linkage; USBD.SYS exports them by their C names.
#pragma once
#include <windows_kernel.h>
#include <usb.h>
extern "C" {
#include <usbdlib.h>
}
