#include "USBCoreDrv/pnp/forward.h"

namespace core {

namespace {
NTSTATUS SignalWhenDone(DEVICE_OBJECT*, IRP*, PVOID context) {
    KeSetEvent(static_cast<KEVENT*>(context), IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}
}  // namespace

NTSTATUS PassDown(DEVICE_OBJECT* lower, IRP* irp) {
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(lower, irp);
}

NTSTATUS SendAndWait(DEVICE_OBJECT* target, IRP* irp) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IoSetCompletionRoutine(irp, SignalWhenDone, &done, TRUE, TRUE, TRUE);
    if (IoCallDriver(target, irp) == STATUS_PENDING)
        KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    return irp->IoStatus.Status;
}

// The request stays ours until its completion routine has run (it keeps the IRP), so cancelling
// after the time-out is safe even when it has just completed; a cancelled request comes back
// without delay, which the second wait relies on.
NTSTATUS SendAndWaitAtMost(DEVICE_OBJECT* target, IRP* irp, ULONG timeout_ms) {
    PAGED_CODE();
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IoSetCompletionRoutine(irp, SignalWhenDone, &done, TRUE, TRUE, TRUE);
    if (IoCallDriver(target, irp) != STATUS_PENDING) return irp->IoStatus.Status;
    LARGE_INTEGER timeout;
    timeout.QuadPart = -static_cast<LONGLONG>(timeout_ms) * 10'000;
    if (KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, &timeout) != STATUS_TIMEOUT) return irp->IoStatus.Status;
    IoCancelIrp(irp);
    KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    return irp->IoStatus.Status == STATUS_CANCELLED ? STATUS_IO_TIMEOUT : irp->IoStatus.Status;
}

NTSTATUS ForwardAndWait(DEVICE_OBJECT* lower, IRP* irp) {
    IoCopyCurrentIrpStackLocationToNext(irp);
    return SendAndWait(lower, irp);
}

NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status, ULONG_PTR information) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

}  // namespace core
