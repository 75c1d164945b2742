/*
 * Backs the physical device objects at the bottom of a device stack with one driver, loaded on the
 * first CreateRootPdo call and kept in the current kernel's state. Requests that reach such an
 * object end in RootDispatch, which sets success for those it accepts and completes the others
 * with the status they arrived with.
 */
#include "platform/nt/root_bus.h"

#include "platform/nt/kernel.h"
#include "platform/nt/pnp.h"

#include <cstdio>

namespace nt {

namespace {

// The state changes a PDO of the root bus agrees to; it has no hardware of its own to manage.
bool AcceptedPnp(UCHAR minor) {
    switch (minor) {
    case IRP_MN_START_DEVICE:
    case IRP_MN_QUERY_REMOVE_DEVICE:
    case IRP_MN_REMOVE_DEVICE:
    case IRP_MN_CANCEL_REMOVE_DEVICE:
    case IRP_MN_STOP_DEVICE:
    case IRP_MN_QUERY_STOP_DEVICE:
    case IRP_MN_CANCEL_STOP_DEVICE:
    case IRP_MN_SURPRISE_REMOVAL:
        return true;
    default:
        // A minor code not listed keeps the status already in the IRP, so a query nobody answered
        // does not look handled.
        return false;
    }
}

NTSTATUS RootDispatch(DEVICE_OBJECT*, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    UCHAR major = stack->MajorFunction;
    if (major == IRP_MJ_CREATE || major == IRP_MJ_CLEANUP || major == IRP_MJ_CLOSE || major == IRP_MJ_POWER ||
        (major == IRP_MJ_PNP && AcceptedPnp(stack->MinorFunction)))
        irp->IoStatus.Status = STATUS_SUCCESS;
    // Read the status before completing: after IoCompleteRequest the IRP may be gone.
    NTSTATUS status = irp->IoStatus.Status;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

DRIVER_OBJECT* RootDriver() {
    // A reference, so the assignment below stores the driver in the kernel and later calls reuse
    // it.
    DRIVER_OBJECT*& root = CurrentKernel().rootBus.driver;
    if (root == nullptr)
        root = LoadDriver("ROOT", [](DRIVER_OBJECT* driver, UNICODE_STRING*) {
            for (auto& dispatch : driver->MajorFunction) dispatch = RootDispatch;
            return STATUS_SUCCESS;
        });
    return root;
}

}  // namespace

DEVICE_OBJECT* CreateRootPdo(const char* name) {
    DEVICE_OBJECT* pdo = nullptr;
    if (!NT_SUCCESS(IoCreateDevice(RootDriver(), 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &pdo))) return nullptr;
    std::snprintf(pdo->Name, sizeof pdo->Name, "%s", name);
    pdo->Flags &= ~DO_DEVICE_INITIALIZING;
    return pdo;
}

void DeleteRootPdo(DEVICE_OBJECT* pdo) { IoDeleteDevice(pdo); }

}  // namespace nt
