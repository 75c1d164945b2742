// Files opened from kernel mode: ZwCreateFile for an open relative to a file already open (the
// way kernel streaming creates a pin on a filter), and ZwDeviceIoControlFile for METHOD_NEITHER
// requests, whose buffers the driver reads and writes in place.
#pragma once

#include "platform/nt/io.h"

inline constexpr ULONG OBJ_CASE_INSENSITIVE = 0x00000040;
inline constexpr ULONG OBJ_KERNEL_HANDLE = 0x00000200;  // the handle goes to the system process
inline constexpr ULONG FILE_OPEN = 0x00000001;

struct OBJECT_ATTRIBUTES {
    ULONG Length;
    HANDLE RootDirectory;  // an open file the name is relative to, or null
    UNICODE_STRING* ObjectName;
    ULONG Attributes;
    PVOID SecurityDescriptor;
    PVOID SecurityQualityOfService;
};

inline void InitializeObjectAttributes(OBJECT_ATTRIBUTES* attributes, UNICODE_STRING* name, ULONG flags,
                                       HANDLE root, PVOID security) {
    *attributes = OBJECT_ATTRIBUTES{sizeof(OBJECT_ATTRIBUTES), root, name, flags, security, nullptr};
}

// Opens a file. As Windows does for a name relative to RootDirectory: the new file object's
// RelatedFileObject is the root's file object (referenced for the new file's life), its
// FileName is the name exactly as given (any bytes, a whole number of WCHARs), and the create
// goes to the stack of the device the root file was opened on. The handle is a kernel handle
// with OBJ_KERNEL_HANDLE, else one of the current process. Only relative opens are modelled:
// without RootDirectory, STATUS_OBJECT_PATH_SYNTAX_BAD (programs open devices by interface
// path, device_interface.h). The allocation size, attributes, share access, disposition,
// options and extended attributes are taken and not used.
NTSTATUS ZwCreateFile(HANDLE* handle, ACCESS_MASK access, OBJECT_ATTRIBUTES* attributes, IO_STATUS_BLOCK* status_block,
                      LARGE_INTEGER* allocation_size, ULONG file_attributes, ULONG share_access,
                      ULONG create_disposition, ULONG create_options, PVOID ea_buffer, ULONG ea_length);

// A device I/O control request from kernel mode, sent and waited for (no event or APC: both
// must be null). Only METHOD_NEITHER is modelled, as Windows passes it: the input buffer as
// Parameters.DeviceIoControl.Type3InputBuffer and the output buffer as Irp->UserBuffer, both
// untouched by the I/O manager, with RequestorMode KernelMode (so the driver need not probe
// them). Returns what the driver returned (the final status after STATUS_PENDING); the status
// block gets the final status and Information as the driver set it.
NTSTATUS ZwDeviceIoControlFile(HANDLE file, HANDLE event, PVOID apc_routine, PVOID apc_context,
                               IO_STATUS_BLOCK* status_block, ULONG code, PVOID input, ULONG input_bytes, PVOID output,
                               ULONG output_bytes);
