#include "platform/nt/io_file.h"

#include "platform/nt/io_request.h"
#include "platform/nt/object.h"

NTSTATUS ZwCreateFile(HANDLE* handle, ACCESS_MASK access, OBJECT_ATTRIBUTES* attributes, IO_STATUS_BLOCK* status_block,
                      LARGE_INTEGER*, ULONG, ULONG, ULONG, ULONG, PVOID, ULONG) {
    *status_block = IO_STATUS_BLOCK{};
    if (attributes == nullptr || attributes->RootDirectory == nullptr) return STATUS_OBJECT_PATH_SYNTAX_BAD;
    PVOID object;
    NTSTATUS status =
        ObReferenceObjectByHandle(attributes->RootDirectory, 0, *IoFileObjectType, KernelMode, &object, nullptr);
    if (!NT_SUCCESS(status)) return status;
    auto* root = static_cast<FILE_OBJECT*>(object);
    const UNICODE_STRING* name = attributes->ObjectName;
    {
        nt::Process& table = (attributes->Attributes & OBJ_KERNEL_HANDLE) ? nt::SystemProcess() : nt::CurrentProcess();
        nt::ProcessScope scope(table);
        status = nt::OpenFile(root->DeviceObject, root, name != nullptr ? name->Buffer : nullptr,
                              name != nullptr ? name->Length : 0, access, handle, KernelMode);
    }
    ObDereferenceObject(root);
    status_block->Status = status;
    return status;
}

NTSTATUS ZwDeviceIoControlFile(HANDLE handle, HANDLE event, PVOID apc_routine, PVOID, IO_STATUS_BLOCK* status_block,
                               ULONG code, PVOID input, ULONG input_bytes, PVOID output, ULONG output_bytes) {
    *status_block = IO_STATUS_BLOCK{};
    if (event != nullptr || apc_routine != nullptr) return STATUS_NOT_IMPLEMENTED;
    if (METHOD_FROM_CTL_CODE(code) != METHOD_NEITHER) return STATUS_NOT_IMPLEMENTED;
    PVOID object;
    NTSTATUS status = ObReferenceObjectByHandle(handle, 0, *IoFileObjectType, KernelMode, &object, nullptr);
    if (!NT_SUCCESS(status)) return status;
    auto* file = static_cast<FILE_OBJECT*>(object);
    DEVICE_OBJECT* top = IoGetAttachedDevice(file->DeviceObject);
    IRP* irp;
    {
        nt::DriverScope system(nullptr);
        irp = nt::BuildIrp(top, IRP_MJ_DEVICE_CONTROL, file, KernelMode);
    }
    if (irp == nullptr) {
        ObDereferenceObject(file);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    irp->UserBuffer = output;
    auto& params = IoGetNextIrpStackLocation(irp)->Parameters.DeviceIoControl;
    params.IoControlCode = code;
    params.InputBufferLength = input_bytes;
    params.OutputBufferLength = output_bytes;
    params.Type3InputBuffer = input;
    *status_block = nt::SendAndWait(top, irp, &status);
    {
        nt::DriverScope system(nullptr);
        IoFreeIrp(irp);
    }
    ObDereferenceObject(file);
    return status;
}
