// The I/O manager's side of user requests: opening a device, closing it, and device I/O
// control with METHOD_BUFFERED as Windows does it (a system buffer of max(input, output)
// bytes; the output copied back to the caller only when the request did not fail).
#pragma once

#include <string>

#include "platform/nt/object.h"

namespace nt {

// Sends IRP_MJ_CREATE to the top of the device's stack for a file named `file_name` below the
// device (empty: the device itself); on success a file handle in the current process.
NTSTATUS OpenDevice(DEVICE_OBJECT* device, ACCESS_MASK access, HANDLE* handle, const std::u16string& file_name = {});
// IRP_MJ_CLEANUP and IRP_MJ_CLOSE go down when the file object's last reference goes.
NTSTATUS CloseHandle(HANDLE handle);
// Files opened on a device and not yet closed. As on Windows, a surprise-removed device gets
// IRP_MN_REMOVE_DEVICE only once none is left (pnp_manager.cpp).
size_t OpenFileCount(DEVICE_OBJECT* device);
// Device I/O control on a file handle of the current process; user addresses are checked.
NTSTATUS DeviceIoControl(HANDLE file, ULONG code, uint64_t input, ULONG input_bytes, uint64_t output,
                         ULONG output_bytes, ULONG_PTR* information);

}  // namespace nt
