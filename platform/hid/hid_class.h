// The HID class driver: loads on the PDO of a device's HID function, presents it to user mode
// as a device interface of the HID class, and moves reports — output reports written with
// WriteFile down to the function, input reports up to pending ReadFile requests — and answers
// the collection requests of the HidD_* calls (attributes, preparsed data, the device's strings).
//
// Input reports wait in one queue per collection (at most kQueuedReportsMax; the oldest is
// dropped) until a read takes them; every open file reads from that queue. Reads and writes
// must be exactly the report length (65 bytes); anything else fails with
// STATUS_INVALID_BUFFER_SIZE. A pending read ends with STATUS_CANCELLED when cancelled or its
// file is cleaned up, and STATUS_DEVICE_NOT_CONNECTED when the device goes.
#pragma once

#include "platform/nt/io.h"

namespace hid {

inline constexpr size_t kQueuedReportsMax = 32;

// The hardware ID the machine installs the class driver for: the Pellor p3's HID function.
inline constexpr char kPellorHidHardwareId[] = "HID\\VID_5A52&PID_0103";

NTSTATUS HidClassDriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);

}  // namespace hid
