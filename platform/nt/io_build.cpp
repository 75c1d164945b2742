#include "platform/nt/io.h"
#include "platform/nt/pool.h"

namespace {

struct SynchronousRequest {
    KEVENT* event;
    IO_STATUS_BLOCK* status;
};
constexpr ULONG kSynchronousTag = 'qSsM';  // "MSsq"

NTSTATUS SynchronousRequestDone(DEVICE_OBJECT*, IRP* irp, PVOID context) {
    auto* request = static_cast<SynchronousRequest*>(context);
    *request->status = irp->IoStatus;
    KEVENT* event = request->event;
    ExFreePoolWithTag(request, kSynchronousTag);
    IoFreeIrp(irp);
    KeSetEvent(event, IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

}  // namespace

IRP* IoBuildSynchronousFsdRequest(ULONG major, DEVICE_OBJECT* device, PVOID, ULONG, LARGE_INTEGER*, KEVENT* event,
                                  IO_STATUS_BLOCK* status) {
    auto* request = static_cast<SynchronousRequest*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(SynchronousRequest), kSynchronousTag));
    if (request == nullptr) return nullptr;
    IRP* irp = IoAllocateIrp(IoGetAttachedDevice(device)->StackSize, FALSE);
    if (irp == nullptr) {
        ExFreePoolWithTag(request, kSynchronousTag);
        return nullptr;
    }
    *request = {event, status};
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MajorFunction = static_cast<UCHAR>(major);
    IoSetCompletionRoutine(irp, SynchronousRequestDone, request, TRUE, TRUE, TRUE);
    return irp;
}

