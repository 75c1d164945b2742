#include "platform/nt/irp_send.h"

namespace nt {

namespace {
NTSTATUS SignalDone(DEVICE_OBJECT*, IRP*, PVOID context) {
    KeSetEvent(static_cast<KEVENT*>(context), IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;  // the IRP is ours to read and free
}
}  // namespace

IO_STATUS_BLOCK SendSystemIrp(DEVICE_OBJECT* device, NTSTATUS initial_status,
                              const std::function<void(IO_STACK_LOCATION*)>& setup) {
    DriverScope system(nullptr);
    DEVICE_OBJECT* top = IoGetAttachedDevice(device);
    IRP* irp = IoAllocateIrp(top->StackSize, FALSE);
    if (irp == nullptr) return {STATUS_INSUFFICIENT_RESOURCES, 0};
    irp->IoStatus.Status = initial_status;
    setup(IoGetNextIrpStackLocation(irp));
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IoSetCompletionRoutine(irp, SignalDone, &done, TRUE, TRUE, TRUE);
    IoCallDriver(top, irp);
    KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    IO_STATUS_BLOCK result = irp->IoStatus;
    IoFreeIrp(irp);
    return result;
}

}  // namespace nt
