// How the I/O manager builds and sends its own requests, shared by its files (io_manager.cpp,
// io_file.cpp); drivers never call these.
#pragma once

#include "platform/nt/io.h"

namespace nt {

// An IRP of the I/O manager for the stack whose top is `top`, with its first location set up
// for `file`; `mode` is the requestor's (UserMode for a program, KernelMode for a Zw call).
IRP* BuildIrp(DEVICE_OBJECT* top, UCHAR major, FILE_OBJECT* file, KPROCESSOR_MODE mode);
// Sends the IRP and waits for it; returns its final status block and frees nothing. As on
// Windows the caller is shown what the dispatch routine returned unless that was
// STATUS_PENDING; only then the final status. (They differ only for a faulty driver.)
IO_STATUS_BLOCK SendAndWait(DEVICE_OBJECT* top, IRP* irp, NTSTATUS* shown = nullptr);
// Creates a file object named `name` (raw bytes, a whole number of WCHARs) below `device`,
// relative to `related` when not null, sends IRP_MJ_CREATE down the device's stack and, on
// success, puts a handle to it in the current process. A UserMode open is checked against the
// security descriptors of the device's stack (security.h) before the driver sees it; a
// KernelMode open is not, as on Windows.
NTSTATUS OpenFile(DEVICE_OBJECT* device, FILE_OBJECT* related, const void* name, size_t name_bytes,
                  ACCESS_MASK access, HANDLE* handle, KPROCESSOR_MODE mode);

}  // namespace nt
