// What the core asks of the USB device through the stack below it: descriptors, configuration,
// and the class requests for the sample rate and the output levels.
#pragma once

#include "platform/usb/urb.h"

namespace core {

// The descriptors read at start and the configuration selected with them.
struct UsbDeviceInfo {
    USB_DEVICE_DESCRIPTOR device;
    USB_CONFIGURATION_DESCRIPTOR* configuration;  // pool copy of wTotalLength bytes
    WCHAR manufacturer[64];
    WCHAR product[64];
    USBD_CONFIGURATION_HANDLE configurationHandle;
    URB* configurationRequest;  // the select-configuration URB, whose interfaces hold the pipes
};

// How long a request to the device may take before it is cancelled. USB 2.0 gives a device 500 ms
// for each data packet of a request and 50 ms for its status stage; this device answers within a
// microframe or two. A request still open after 500 ms belongs to a device that is stuck, and the
// control path waiting for it holds the control lock: it gives up and reports the failure.
inline constexpr ULONG kControlTimeoutMs = 500;

// Sends one URB down and waits for it, at most kControlTimeoutMs (then STATUS_IO_TIMEOUT, the
// request cancelled); the URB's status decides success. PASSIVE_LEVEL.
[[nodiscard]] NTSTATUS SubmitUrb(DEVICE_OBJECT* lower, URB* urb);

// Reads the device, configuration and string descriptors (each read up to three times) and
// selects alternate setting 0 of every interface. STATUS_DEVICE_DATA_ERROR when the device's
// answers are not usable.
[[nodiscard]] NTSTATUS ReadAndConfigureDevice(DEVICE_OBJECT* lower, UsbDeviceInfo* info);
// Deconfigures the device and frees what ReadAndConfigureDevice kept.
void DeconfigureDevice(DEVICE_OBJECT* lower, UsbDeviceInfo* info);

// The sampling frequency request to one endpoint (3 bytes, Hz, least significant first).
[[nodiscard]] NTSTATUS SendRateRequest(DEVICE_OBJECT* lower, UCHAR endpoint, ULONG rate_hz);
// Feature unit 10: mute (1 byte) on the master channel, or volume of channel 1-4 (a signed
// 16-bit value, high byte first).
[[nodiscard]] NTSTATUS SendLevelRequest(DEVICE_OBJECT* lower, bool is_mute, LONG value, ULONG channel);

}  // namespace core
