#include <cstring>

#include "platform/nt/io.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace {
constexpr ULONG kIrpTag = 'prIM';  // "MIrp"
KSPIN_LOCK g_cancel_lock = 0;

IO_STACK_LOCATION* StackBase(IRP* irp) { return reinterpret_cast<IO_STACK_LOCATION*>(irp + 1); }

void ResetIrp(IRP* irp, CCHAR stack_size) {
    DRIVER_OBJECT* owner = irp->AllocatingDriver;
    std::memset(irp, 0, sizeof(IRP) + stack_size * sizeof(IO_STACK_LOCATION));
    irp->AllocatingDriver = owner;
    irp->StackCount = stack_size;
    irp->CurrentLocation = static_cast<CCHAR>(stack_size + 1);
    irp->Tail.Overlay.CurrentStackLocation = StackBase(irp) + stack_size;
}

bool ShouldInvoke(const IRP* irp, UCHAR control) {
    if (irp->Cancel && (control & SL_INVOKE_ON_CANCEL)) return true;
    return NT_SUCCESS(irp->IoStatus.Status) ? (control & SL_INVOKE_ON_SUCCESS) != 0
                                             : (control & SL_INVOKE_ON_ERROR) != 0;
}
}  // namespace

void IoSkipCurrentIrpStackLocation(IRP* irp) {
    irp->CurrentLocation++;
    irp->Tail.Overlay.CurrentStackLocation++;
}

void IoCopyCurrentIrpStackLocationToNext(IRP* irp) {
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    *next = *IoGetCurrentIrpStackLocation(irp);
    next->CompletionRoutine = nullptr;
    next->Context = nullptr;
    next->Control = 0;
}

void IoMarkIrpPending(IRP* irp) { IoGetCurrentIrpStackLocation(irp)->Control |= SL_PENDING_RETURNED; }

void IoSetCompletionRoutine(IRP* irp, PIO_COMPLETION_ROUTINE routine, PVOID context, BOOLEAN on_success,
                            BOOLEAN on_error, BOOLEAN on_cancel) {
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->CompletionRoutine = routine;
    next->Context = context;
    next->Control = (on_success ? SL_INVOKE_ON_SUCCESS : 0) | (on_error ? SL_INVOKE_ON_ERROR : 0) |
                    (on_cancel ? SL_INVOKE_ON_CANCEL : 0);
}

NTSTATUS IoCallDriver(DEVICE_OBJECT* device, IRP* irp) {
    machine::Scheduler::switchPoint();
    if (irp->CurrentLocation <= 1) {
        nt::VerifierViolation("IoCallDriver to %s: the IRP has no stack location left", device->Name);
        return STATUS_INVALID_PARAMETER;
    }
    irp->CurrentLocation--;
    irp->Tail.Overlay.CurrentStackLocation--;
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    stack->DeviceObject = device;
    DRIVER_OBJECT* driver = device->DriverObject;
    nt::DriverScope scope(driver);
    return driver->MajorFunction[stack->MajorFunction](device, irp);
}

void IoCompleteRequest(IRP* irp, KPRIORITY) {
    machine::Scheduler::switchPoint();
    if (irp->CompletedToTop) {
        nt::VerifierViolation("IRP %p completed twice", static_cast<void*>(irp));
        return;
    }
    if (irp->IoStatus.Status == STATUS_PENDING) {
        nt::VerifierViolation("IRP %p completed with STATUS_PENDING", static_cast<void*>(irp));
        return;
    }
    while (irp->CurrentLocation <= irp->StackCount) {
        IO_STACK_LOCATION* done = IoGetCurrentIrpStackLocation(irp);
        irp->PendingReturned = (done->Control & SL_PENDING_RETURNED) != 0;
        PIO_COMPLETION_ROUTINE routine = done->CompletionRoutine;
        PVOID context = done->Context;
        UCHAR control = done->Control;
        IoSkipCurrentIrpStackLocation(irp);  // up to the location of the driver that set the routine
        bool at_top = irp->CurrentLocation > irp->StackCount;
        DEVICE_OBJECT* upper = at_top ? nullptr : IoGetCurrentIrpStackLocation(irp)->DeviceObject;
        if (routine != nullptr && ShouldInvoke(irp, control)) {
            nt::DriverScope scope(upper != nullptr ? upper->DriverObject : irp->AllocatingDriver);
            if (routine(upper, irp, context) == STATUS_MORE_PROCESSING_REQUIRED) return;
        } else if (irp->PendingReturned && !at_top) {
            IoMarkIrpPending(irp);
        }
    }
    // The walk reached the originator.
    irp->CompletedToTop = TRUE;
    if (irp->AllocatingDriver != nullptr || irp->UserEvent == nullptr) {
        nt::VerifierViolation("IRP %p built by a driver reached the top without STATUS_MORE_PROCESSING_REQUIRED",
                              static_cast<void*>(irp));
        return;
    }
    if (irp->UserIosb != nullptr) *irp->UserIosb = irp->IoStatus;
    KeSetEvent(irp->UserEvent, IO_NO_INCREMENT, FALSE);
}

IRP* IoAllocateIrp(CCHAR stack_size, BOOLEAN) {
    size_t bytes = sizeof(IRP) + stack_size * sizeof(IO_STACK_LOCATION);
    auto* irp = static_cast<IRP*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kIrpTag));
    if (irp == nullptr) return nullptr;
    irp->AllocatingDriver = nt::CurrentDriver();
    ResetIrp(irp, stack_size);
    return irp;
}

void IoReuseIrp(IRP* irp, NTSTATUS status) {
    ResetIrp(irp, irp->StackCount);
    irp->IoStatus.Status = status;
}

void IoFreeIrp(IRP* irp) { ExFreePoolWithTag(irp, kIrpTag); }

PDRIVER_CANCEL IoSetCancelRoutine(IRP* irp, PDRIVER_CANCEL routine) {
    return __atomic_exchange_n(&irp->CancelRoutine, routine, __ATOMIC_SEQ_CST);
}

void IoAcquireCancelSpinLock(KIRQL* irql) { KeAcquireSpinLock(&g_cancel_lock, irql); }
void IoReleaseCancelSpinLock(KIRQL irql) { KeReleaseSpinLock(&g_cancel_lock, irql); }

BOOLEAN IoCancelIrp(IRP* irp) {
    KIRQL irql;
    IoAcquireCancelSpinLock(&irql);
    irp->Cancel = TRUE;
    PDRIVER_CANCEL routine = IoSetCancelRoutine(irp, nullptr);
    if (routine == nullptr) {
        IoReleaseCancelSpinLock(irql);
        return FALSE;
    }
    irp->CancelIrql = irql;
    DEVICE_OBJECT* device = IoGetCurrentIrpStackLocation(irp)->DeviceObject;
    nt::DriverScope scope(device->DriverObject);
    routine(device, irp);  // releases the cancel spin lock
    return TRUE;
}
