#include <cstring>

#include "platform/nt/io.h"
#include "platform/nt/kernel.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace {
constexpr ULONG kIrpTag = 'prIM';  // "MIrp"
constexpr LONG kFreeRequested = LONG{1} << 30;  // in CallDepth: IoFreeIrp was called

IO_STACK_LOCATION* StackBase(IRP* irp) { return reinterpret_cast<IO_STACK_LOCATION*>(irp + 1); }

// Pending-protocol states of a stack location: its dispatch routine returned STATUS_PENDING,
// the completion walk has passed it. Whichever of the two comes second checks the mark.
constexpr UCHAR kReturnedPending = 1;
constexpr UCHAR kCompletedPast = 2;

bool MarkedPending(const IO_STACK_LOCATION* stack) {
    return (__atomic_load_n(&stack->Control, __ATOMIC_SEQ_CST) & SL_PENDING_RETURNED) != 0;
}

void FreeIrpMemory(IRP* irp) {
    if (!__atomic_exchange_n(&irp->Freed, TRUE, __ATOMIC_SEQ_CST)) ExFreePoolWithTag(irp, kIrpTag);
}

void ResetIrp(IRP* irp, CCHAR stack_size) {
    DRIVER_OBJECT* owner = irp->AllocatingDriver;
    LONG depth = irp->CallDepth;
    ULONG generation = irp->Generation;
    std::memset(irp, 0, sizeof(IRP) + static_cast<size_t>(stack_size) * sizeof(IO_STACK_LOCATION));
    irp->AllocatingDriver = owner;
    irp->CallDepth = depth;
    irp->Generation = generation + 1;
    irp->StackCount = stack_size;
    irp->CurrentLocation = static_cast<CCHAR>(stack_size + 1);
    irp->Tail.Overlay.CurrentStackLocation = StackBase(irp) + stack_size;
}

bool ShouldInvoke(const IRP* irp, UCHAR control) {
    if (__atomic_load_n(&irp->Cancel, __ATOMIC_SEQ_CST) && (control & SL_INVOKE_ON_CANCEL)) return true;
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
    next->VerifierState = 0;
}

void IoMarkIrpPending(IRP* irp) {
    __atomic_fetch_or(&IoGetCurrentIrpStackLocation(irp)->Control, UCHAR{SL_PENDING_RETURNED}, __ATOMIC_SEQ_CST);
}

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
    __atomic_add_fetch(&irp->CallDepth, 1, __ATOMIC_SEQ_CST);
    ULONG generation = irp->Generation;
    NTSTATUS status;
    {
        nt::DriverScope scope(driver);
        status = driver->MajorFunction[stack->MajorFunction](device, irp);
    }
    // As on Windows: a dispatch routine returns STATUS_PENDING exactly when its location is
    // marked pending (by itself, or by the propagation of a lower driver's mark).
    if (irp->Generation == generation && (__atomic_load_n(&irp->CallDepth, __ATOMIC_SEQ_CST) & kFreeRequested) == 0) {
        if (status == STATUS_PENDING) {
            UCHAR before = __atomic_fetch_or(&stack->VerifierState, kReturnedPending, __ATOMIC_SEQ_CST);
            if ((before & kCompletedPast) && !MarkedPending(stack))
                nt::VerifierViolation("%s returned STATUS_PENDING without marking IRP %p pending", driver->Name,
                                      static_cast<void*>(irp));
        } else if (MarkedPending(stack)) {
            nt::VerifierViolation("%s marked IRP %p pending but returned 0x%08X", driver->Name, static_cast<void*>(irp),
                                  static_cast<unsigned>(status));
        }
    }
    if (__atomic_sub_fetch(&irp->CallDepth, 1, __ATOMIC_SEQ_CST) == kFreeRequested)
        FreeIrpMemory(irp);
    return status;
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
    if (__atomic_load_n(&irp->CancelRoutine, __ATOMIC_SEQ_CST) != nullptr)  // a cancel could still call it on a request that is gone
        nt::VerifierViolation("IRP %p completed with its cancel routine still set", static_cast<void*>(irp));
    while (irp->CurrentLocation <= irp->StackCount) {
        IO_STACK_LOCATION* done = IoGetCurrentIrpStackLocation(irp);
        irp->PendingReturned = MarkedPending(done);
        if ((__atomic_fetch_or(&done->VerifierState, kCompletedPast, __ATOMIC_SEQ_CST) & kReturnedPending) &&
            !irp->PendingReturned)
            nt::VerifierViolation("%s returned STATUS_PENDING without marking IRP %p pending",
                                  done->DeviceObject != nullptr ? done->DeviceObject->DriverObject->Name : "a driver",
                                  static_cast<void*>(irp));
        PIO_COMPLETION_ROUTINE routine = done->CompletionRoutine;
        PVOID context = done->Context;
        UCHAR control = done->Control;
        IoSkipCurrentIrpStackLocation(irp);  // up to the location of the driver that set the routine
        bool at_top = irp->CurrentLocation > irp->StackCount;
        DEVICE_OBJECT* upper = at_top ? nullptr : IoGetCurrentIrpStackLocation(irp)->DeviceObject;
        if (routine != nullptr && ShouldInvoke(irp, control)) {
            nt::DriverScope scope(upper != nullptr ? upper->DriverObject : irp->AllocatingDriver);
            if (routine(upper, irp, context) == STATUS_MORE_PROCESSING_REQUIRED) return;
            // The routine stands where the I/O manager would have propagated the mark itself.
            if (irp->PendingReturned && !at_top && !MarkedPending(IoGetCurrentIrpStackLocation(irp)))
                nt::VerifierViolation("completion routine of %s did not propagate the pending mark of IRP %p",
                                      upper->DriverObject->Name, static_cast<void*>(irp));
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
    size_t bytes = sizeof(IRP) + static_cast<size_t>(stack_size) * sizeof(IO_STACK_LOCATION);
    auto* irp = static_cast<IRP*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kIrpTag));
    if (irp == nullptr) return nullptr;
    std::memset(irp, 0, sizeof(IRP));
    irp->AllocatingDriver = nt::CurrentDriver();
    ResetIrp(irp, stack_size);
    return irp;
}

void IoReuseIrp(IRP* irp, NTSTATUS status) {
    ResetIrp(irp, irp->StackCount);
    irp->IoStatus.Status = status;
}

// A completion routine may free the IRP while the sender's IoCallDriver has yet to return; the
// memory then goes when that frame is done with it.
// One word holds both, so exactly one side sees the last frame gone with the free asked for.
void IoFreeIrp(IRP* irp) {
    if (__atomic_fetch_or(&irp->CallDepth, kFreeRequested, __ATOMIC_SEQ_CST) == 0) FreeIrpMemory(irp);
}

PDRIVER_CANCEL IoSetCancelRoutine(IRP* irp, PDRIVER_CANCEL routine) {
    return __atomic_exchange_n(&irp->CancelRoutine, routine, __ATOMIC_SEQ_CST);
}

void IoAcquireCancelSpinLock(KIRQL* irql) { KeAcquireSpinLock(&nt::CurrentKernel().cancelSpinLock, irql); }
void IoReleaseCancelSpinLock(KIRQL irql) { KeReleaseSpinLock(&nt::CurrentKernel().cancelSpinLock, irql); }

BOOLEAN IoCancelIrp(IRP* irp) {
    KIRQL irql;
    IoAcquireCancelSpinLock(&irql);
    __atomic_store_n(&irp->Cancel, TRUE, __ATOMIC_SEQ_CST);  // read by completions on other processors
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
