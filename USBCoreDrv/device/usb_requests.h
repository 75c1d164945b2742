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

// The device's default pipe as a control path uses it. Once a request of the path went
// unanswered the path sends no more (each fails at once with STATUS_IO_TIMEOUT): the device does
// not answer, and every further request would hold the control lock as long again. So a control
// path waits for a silent device at most kControlTimeoutMs in all.
struct DevicePipe {
    DEVICE_OBJECT* lower;  // top of the USB stack below the core
    BOOLEAN* unanswered;   // the control lock's latch (ControlLock::deviceUnanswered)
};

// Sends one URB down and waits for it, at most kControlTimeoutMs (then STATUS_IO_TIMEOUT, the
// request cancelled); the URB's status decides success. PASSIVE_LEVEL, under the control lock.
[[nodiscard]] NTSTATUS SubmitUrb(const DevicePipe& pipe, URB* urb);

// Reads the device, configuration and string descriptors (each read up to three times) and
// selects alternate setting 0 of every interface. STATUS_DEVICE_DATA_ERROR when the device's
// answers are not usable.
[[nodiscard]] NTSTATUS ReadAndConfigureDevice(const DevicePipe& pipe, UsbDeviceInfo* info);
// Deconfigures the device and frees what ReadAndConfigureDevice kept.
void DeconfigureDevice(const DevicePipe& pipe, UsbDeviceInfo* info);

// The sampling frequency request to one endpoint (3 bytes, Hz, least significant first).
[[nodiscard]] NTSTATUS SendRateRequest(const DevicePipe& pipe, UCHAR endpoint, ULONG rate_hz);
// Feature unit 10: mute (1 byte) on the master channel, or volume of channel 1-4 (a signed
// 16-bit value, high byte first).
[[nodiscard]] NTSTATUS SendLevelRequest(const DevicePipe& pipe, bool is_mute, LONG value, ULONG channel);

}  // namespace core
