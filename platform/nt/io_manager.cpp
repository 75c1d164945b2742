#include "platform/nt/io_manager.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/nt/io_request.h"
#include "platform/nt/kernel.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"
#include "platform/nt/security.h"
#include "platform/nt/user_memory.h"
#include "platform/nt/verifier.h"

namespace nt {

// The file access an IOCTL code requires (its two access bits), as FILE_READ_DATA/WRITE_DATA.
ACCESS_MASK RequiredAccess(ULONG code) {
    ULONG bits = (code >> 14) & 3;
    return ((bits & FILE_READ_ACCESS) ? FILE_READ_DATA : 0) | ((bits & FILE_WRITE_ACCESS) ? FILE_WRITE_DATA : 0);
}

IRP* BuildIrp(DEVICE_OBJECT* top, UCHAR major, FILE_OBJECT* file, KPROCESSOR_MODE mode) {
    DriverScope system(nullptr);
    IRP* irp = IoAllocateIrp(top->StackSize, FALSE);
    if (irp == nullptr) return nullptr;
    irp->AllocatingDriver = nullptr;
    irp->RequestorMode = mode;
    irp->Tail.Overlay.OriginalFileObject = file;
    IO_STACK_LOCATION* stack = IoGetNextIrpStackLocation(irp);
    stack->MajorFunction = major;
    stack->FileObject = file;
    return irp;
}

IO_STATUS_BLOCK SendAndWait(DEVICE_OBJECT* top, IRP* irp, NTSTATUS* shown) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IO_STATUS_BLOCK result{};
    irp->UserEvent = &done;
    irp->UserIosb = &result;
    irp->IoStatus.Status = STATUS_SUCCESS;
    NTSTATUS returned = IoCallDriver(top, irp);
    if (returned == STATUS_PENDING || !irp->CompletedToTop)
        KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    if (shown != nullptr) *shown = returned == STATUS_PENDING ? result.Status : returned;
    return result;
}

namespace {

constexpr ULONG kSystemBufferTag = 'fbSM';  // "MSbf"

nt::IoManagerState& State() { return nt::CurrentKernel().io; }

// Counts a file closed; true when it was the device's last.
bool CountFileClosed(DEVICE_OBJECT* device) {
    std::lock_guard lock(State().lock);
    auto it = State().openFiles.find(device);
    if (it == State().openFiles.end() || --it->second != 0) return false;
    State().openFiles.erase(it);
    return true;
}


// What a handle to the device may do: a UserMode open must pass the descriptor of every device
// object on the stack that has one (the PnP manager gives them all the stack's setting); a
// KernelMode open is not checked. Generic rights become the file's specific ones.
NTSTATUS CheckOpen(DEVICE_OBJECT* device, ACCESS_MASK desired, KPROCESSOR_MODE mode, ACCESS_MASK* granted) {
    ACCESS_MASK wanted = MapGenericFileAccess(desired & ~MAXIMUM_ALLOWED);
    *granted = (desired & MAXIMUM_ALLOWED) ? (wanted | FILE_ALL_ACCESS) : wanted;
    if (mode == KernelMode) return STATUS_SUCCESS;
    for (DEVICE_OBJECT* d = device; d != nullptr; d = d->AttachedDevice) {
        if (d->SecurityDescriptor == nullptr) continue;
        ACCESS_MASK allowed;
        NTSTATUS status = AccessCheck(static_cast<const SecurityDescriptor*>(d->SecurityDescriptor),
                                      CurrentProcess().token(), desired, &allowed);
        if (!NT_SUCCESS(status)) return status;
        *granted &= allowed;  // each object's check grants at least `wanted`
    }
    return STATUS_SUCCESS;
}

NTSTATUS SendSimple(DEVICE_OBJECT* device, UCHAR major, FILE_OBJECT* file, IO_SECURITY_CONTEXT* security = nullptr) {
    DEVICE_OBJECT* top = IoGetAttachedDevice(device);
    IRP* irp = BuildIrp(top, major, file, UserMode);
    if (irp == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    if (security != nullptr) IoGetNextIrpStackLocation(irp)->Parameters.Create.SecurityContext = security;
    NTSTATUS status = SendAndWait(top, irp).Status;
    DriverScope system(nullptr);
    IoFreeIrp(irp);
    return status;
}

}  // namespace

// Runs when the last reference to a file object goes: the driver sees cleanup, then close.
void DeleteFileObject(PVOID body) {
    auto* file = static_cast<FILE_OBJECT*>(body);
    if (file->DeviceObject == nullptr) return;  // the open never succeeded
    SendSimple(file->DeviceObject, IRP_MJ_CLEANUP, file);
    SendSimple(file->DeviceObject, IRP_MJ_CLOSE, file);
    if (CountFileClosed(file->DeviceObject)) PnpLastFileClosed(file->DeviceObject);
    ObDereferenceObject(file->DeviceObject);
    if (file->RelatedFileObject != nullptr) ObDereferenceObject(file->RelatedFileObject);
}

size_t OpenFileCount(DEVICE_OBJECT* device) {
    std::lock_guard lock(State().lock);
    auto it = State().openFiles.find(device);
    return it != State().openFiles.end() ? it->second : 0;
}

NTSTATUS OpenFile(DEVICE_OBJECT* device, FILE_OBJECT* related, const void* name, size_t name_bytes,
                  ACCESS_MASK access, HANDLE* handle, KPROCESSOR_MODE mode) {
    if (name_bytes > 0xFFFE || name_bytes % sizeof(WCHAR) != 0) return STATUS_OBJECT_NAME_INVALID;
    ACCESS_MASK granted;
    NTSTATUS checked = CheckOpen(device, access, mode, &granted);
    if (!NT_SUCCESS(checked)) return checked;
    ACCESS_STATE access_state{0, granted, access};
    IO_SECURITY_CONTEXT security{nullptr, &access_state, access, 0};
    auto* file = static_cast<FILE_OBJECT*>(ObCreateObject(*IoFileObjectType, sizeof(FILE_OBJECT) + name_bytes));
    if (file == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    if (name_bytes != 0) {  // the name lives in the object, after the file object itself
        file->FileName.Buffer = reinterpret_cast<WCHAR*>(file + 1);
        std::memcpy(file->FileName.Buffer, name, name_bytes);
        file->FileName.Length = file->FileName.MaximumLength = static_cast<USHORT>(name_bytes);
    }
    if (related != nullptr) {
        ObReferenceObject(related);  // released with this file (DeleteFileObject)
        file->RelatedFileObject = related;
    }
    NTSTATUS status = SendSimple(device, IRP_MJ_CREATE, file, &security);
    if (NT_SUCCESS(status)) {
        ObReferenceObject(device);  // the device object outlives its deletion while files are open
        file->DeviceObject = device;
        {
            std::lock_guard lock(State().lock);
            ++State().openFiles[device];
        }
        *handle = CurrentProcess().insertHandle(file, granted);
    } else if (related != nullptr) {
        file->RelatedFileObject = nullptr;
        ObDereferenceObject(related);
    }
    ObDereferenceObject(file);
    return status;
}

NTSTATUS OpenDevice(DEVICE_OBJECT* device, ACCESS_MASK access, HANDLE* handle, const std::u16string& file_name) {
    return OpenFile(device, nullptr, file_name.data(), file_name.size() * sizeof(WCHAR), access, handle, UserMode);
}

NTSTATUS CloseHandle(HANDLE handle) { return CurrentProcess().closeHandle(handle); }

NTSTATUS DeviceIoControl(HANDLE handle, ULONG code, uint64_t input, ULONG input_bytes, uint64_t output,
                         ULONG output_bytes, ULONG_PTR* information) {
    *information = 0;
    PVOID object;
    // The access the control code requires must have been granted to the handle.
    OBJECT_HANDLE_INFORMATION handle_access{};
    NTSTATUS status =
        ObReferenceObjectByHandle(handle, RequiredAccess(code), *IoFileObjectType, UserMode, &object, &handle_access);
    if (!NT_SUCCESS(status)) return status;
    auto* file = static_cast<FILE_OBJECT*>(object);
    if (METHOD_FROM_CTL_CODE(code) != METHOD_BUFFERED) {
        ObDereferenceObject(file);
        return STATUS_NOT_IMPLEMENTED;  // no driver on this machine uses the other methods
    }

    DriverScope system(nullptr);
    ULONG buffer_bytes = std::max(input_bytes, output_bytes);
    void* buffer = nullptr;
    if (buffer_bytes != 0) {
        buffer = ExAllocatePoolWithTag(NonPagedPoolNx, buffer_bytes, kSystemBufferTag);
        if (buffer == nullptr) status = STATUS_INSUFFICIENT_RESOURCES;
        else status = CopyFromUser(buffer, input, input_bytes);
    }
    DEVICE_OBJECT* top = IoGetAttachedDevice(file->DeviceObject);
    IRP* irp = NT_SUCCESS(status) ? BuildIrp(top, IRP_MJ_DEVICE_CONTROL, file, UserMode) : nullptr;
    if (NT_SUCCESS(status) && irp == nullptr) status = STATUS_INSUFFICIENT_RESOURCES;
    if (NT_SUCCESS(status)) {
        irp->AssociatedIrp.SystemBuffer = buffer;
        irp->HandleAccess = handle_access.GrantedAccess;
        irp->UserBuffer = reinterpret_cast<PVOID>(output);
        auto& params = IoGetNextIrpStackLocation(irp)->Parameters.DeviceIoControl;
        params.IoControlCode = code;
        params.InputBufferLength = input_bytes;
        params.OutputBufferLength = output_bytes;
        IO_STATUS_BLOCK result = SendAndWait(top, irp, &status);
        if (!NT_ERROR(result.Status)) {
            // Windows copies back Information bytes as the driver set them; more than the
            // caller's output overruns the caller's buffer, which the verifier stops.
            if (result.Information > output_bytes)
                VerifierViolation("%s set Information %llu beyond the %u output bytes of IOCTL 0x%X",
                                  top->DriverObject->Name, static_cast<unsigned long long>(result.Information),
                                  output_bytes, code);
            size_t copy = std::min<ULONG_PTR>(result.Information, output_bytes);
            NTSTATUS copied = CopyToUser(output, buffer, copy);
            if (!NT_SUCCESS(copied)) status = copied;
            else *information = copy;
        }
        IoFreeIrp(irp);
    }
    if (buffer != nullptr) ExFreePoolWithTag(buffer, kSystemBufferTag);
    ObDereferenceObject(file);
    return status;
}

}  // namespace nt

NTSTATUS IoValidateDeviceIoControlAccess(IRP* irp, ULONG required) {
    if (IoGetCurrentIrpStackLocation(irp)->MajorFunction != IRP_MJ_DEVICE_CONTROL) return STATUS_INVALID_PARAMETER;
    if (irp->RequestorMode == KernelMode) return STATUS_SUCCESS;
    ACCESS_MASK needed = nt::RequiredAccess(required << 14);
    return (irp->HandleAccess & needed) == needed ? STATUS_SUCCESS : STATUS_ACCESS_DENIED;
}

namespace {
OBJECT_TYPE g_file_type{"File", 'eliF', nt::DeleteFileObject};
POBJECT_TYPE g_file_type_export = &g_file_type;
}  // namespace
POBJECT_TYPE* IoFileObjectType = &g_file_type_export;
