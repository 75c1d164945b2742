#include "platform/nt/root_bus.h"

#include <cstdio>

namespace nt {

namespace {

NTSTATUS RootDispatch(DEVICE_OBJECT*, IRP* irp) {
    UCHAR major = IoGetCurrentIrpStackLocation(irp)->MajorFunction;
    if (major == IRP_MJ_CREATE || major == IRP_MJ_CLEANUP || major == IRP_MJ_CLOSE)
        irp->IoStatus.Status = STATUS_SUCCESS;
    NTSTATUS status = irp->IoStatus.Status;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

DRIVER_OBJECT* RootDriver() {
    static DRIVER_OBJECT* root = LoadDriver("ROOT", [](DRIVER_OBJECT* driver, UNICODE_STRING*) {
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
