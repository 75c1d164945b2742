// Plug and Play of the FDO: start, stop, removal in all its forms, relations and capabilities.
#include <atomic>
#include <bit>
#include <utility>

#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/driver.h"
#include "USBCoreDrv/pnp/forward.h"
#include "USBCoreDrv/pnp/pnp.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/wdmsec.h"
#include "platform/nt/windows_seam.h"
#include "shared/core_codes.h"

namespace core {

namespace {

const GUID kCoreInterface = std::bit_cast<GUID>(pellor::kCoreInterfaceGuid);

NTSTATUS StartDevice(FdoExtension* fdo, IRP* irp) {
    NTSTATUS status = ForwardAndWait(fdo->lowerDevice, irp);
    if (!NT_SUCCESS(status)) return CompleteRequest(irp, status);
    {
        ControlLockScope control(&fdo->controlLock);
        CoreObject* core = nullptr;
        status = CreateCoreObject(fdo, &core);
        if (NT_SUCCESS(status)) {
            fdo->core = core;
            status = StartCoreEngine(core);
            if (!NT_SUCCESS(status)) {
                DestroyCoreObject(core);
                fdo->core = nullptr;
            }
        }
        if (NT_SUCCESS(status)) fdo->startRate = core->engine->sampleRate;
    }
    if (!NT_SUCCESS(status)) return CompleteRequest(irp, status);
    IoSetDeviceInterfaceState(&fdo->interfaceLink, TRUE);
    if (fdo->childCount == 0) status = CreateChildDevice(fdo);
    if (NT_SUCCESS(status)) fdo->pnpState = PNP_STARTED;
    return CompleteRequest(irp, status);
}

// The device stops or goes: tell the clients, close the interface. With `release` the core
// object goes too (a later start builds a new one). The control lock waits out a command
// inside the core and keeps later ones from finding the object.
void StopCore(FdoExtension* fdo, bool release, ULONG next_state) {
    ControlLockScope control(&fdo->controlLock);
    fdo->pnpState = next_state;
    if (fdo->core == nullptr) return;
    NotifyGone(fdo->core);
    IoSetDeviceInterfaceState(&fdo->interfaceLink, FALSE);
    if (release) {
        DestroyCoreObject(fdo->core);
        fdo->core = nullptr;
    }
}

NTSTATUS AddChildrenToBusRelations(FdoExtension* fdo, IRP* irp) {
    auto* old = reinterpret_cast<DEVICE_RELATIONS*>(irp->IoStatus.Information);
    ULONG kept = old != nullptr ? old->Count : 0;
    auto* relations = static_cast<DEVICE_RELATIONS*>(
        ExAllocatePoolWithTag(PagedPool, RelationsBytes(kept + fdo->childCount), kRelationsTag));
    if (relations == nullptr) return CompleteRequest(irp, STATUS_INSUFFICIENT_RESOURCES);
    relations->Count = 0;
    for (ULONG i = 0; i < kept; ++i) relations->Objects[relations->Count++] = old->Objects[i];
    for (ULONG i = 0; i < fdo->childCount; ++i) {
        ObReferenceObject(fdo->children[i]);
        relations->Objects[relations->Count++] = fdo->children[i];
    }
    if (old != nullptr) ExFreePool(old);
    irp->IoStatus.Information = reinterpret_cast<ULONG_PTR>(relations);
    irp->IoStatus.Status = STATUS_SUCCESS;
    return PassDown(fdo->lowerDevice, irp);
}

NTSTATUS QueryCapabilities(FdoExtension* fdo, IRP* irp) {
    DEVICE_CAPABILITIES* caps = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceCapabilities.Capabilities;
    if (caps->Size < sizeof(DEVICE_CAPABILITIES) || caps->Version == 0) return CompleteRequest(irp, STATUS_UNSUCCESSFUL);
    caps->SurpriseRemovalOK = 1;
    NTSTATUS status = ForwardAndWait(fdo->lowerDevice, irp);
    caps->SurpriseRemovalOK = 1;
    if (NT_SUCCESS(status)) fdo->capabilities = *caps;
    return CompleteRequest(irp, status, irp->IoStatus.Information);
}

// The device's last requests (idle alternate settings, deconfiguration) go out while the USB
// stack below still has it, so the core object goes before the removal is passed down.
NTSTATUS RemoveDevice(FdoExtension* fdo, IRP* irp) {
    // New requests are turned away from here on; the clients are told.
    std::atomic_ref<ULONG>(fdo->removeLock.removing).store(1, std::memory_order_release);
    StopCore(fdo, false, PNP_REMOVED);
    RtlFreeUnicodeString(&fdo->interfaceLink);

    // Let every request still inside finish: drop this request's hold and the device's own.
    ReleaseRemoveLock(&fdo->removeLock);
    ReleaseRemoveLock(&fdo->removeLock);
    KeWaitForSingleObject(&fdo->removeLock.idle, Executive, KernelMode, FALSE, nullptr);

    {
        ControlLockScope control(&fdo->controlLock);
        if (fdo->core != nullptr) DestroyCoreObject(std::exchange(fdo->core, nullptr));
    }
    irp->IoStatus.Status = STATUS_SUCCESS;
    NTSTATUS status = PassDown(fdo->lowerDevice, irp);
    for (ULONG i = 0; i < fdo->childCount; ++i) IoDeleteDevice(fdo->children[i]);
    fdo->childCount = 0;
    IoDetachDevice(fdo->lowerDevice);
    IoDeleteDevice(fdo->self);
    return status;
}

NTSTATUS FdoPnp(FdoExtension* fdo, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    switch (stack->MinorFunction) {
    case IRP_MN_START_DEVICE:
        return StartDevice(fdo, irp);
    case IRP_MN_QUERY_REMOVE_DEVICE:
        // A removal asked for (not a surprise) is refused while a process still reads memory of the
        // driver's: the core would have to unmap it under that process.
        if (CoreLinkHeld(fdo) || UserViewsMapped()) return CompleteRequest(irp, STATUS_UNSUCCESSFUL);
        fdo->savedPnpState = fdo->pnpState;
        fdo->pnpState = PNP_REMOVE_PENDING;
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(fdo->lowerDevice, irp);
    case IRP_MN_CANCEL_REMOVE_DEVICE:
        if (fdo->pnpState != PNP_REMOVE_PENDING) break;
        if (NTSTATUS status = ForwardAndWait(fdo->lowerDevice, irp); NT_SUCCESS(status)) fdo->pnpState = fdo->savedPnpState;
        return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
    case IRP_MN_QUERY_STOP_DEVICE:
        if (CoreLinkHeld(fdo)) return CompleteRequest(irp, STATUS_UNSUCCESSFUL);
        if (fdo->pnpState == PNP_STARTED) fdo->pnpState = PNP_STOP_PENDING;
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(fdo->lowerDevice, irp);
    case IRP_MN_CANCEL_STOP_DEVICE:
        if (fdo->pnpState != PNP_STOP_PENDING) break;
        if (NTSTATUS status = ForwardAndWait(fdo->lowerDevice, irp); NT_SUCCESS(status)) fdo->pnpState = PNP_STARTED;
        return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
    case IRP_MN_STOP_DEVICE:
        if (fdo->pnpState == PNP_STOP_PENDING) StopCore(fdo, true, PNP_NOT_STARTED);
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(fdo->lowerDevice, irp);
    case IRP_MN_QUERY_DEVICE_RELATIONS:
        if (stack->Parameters.QueryDeviceRelations.Type != BusRelations) break;
        return AddChildrenToBusRelations(fdo, irp);
    case IRP_MN_QUERY_CAPABILITIES:
        return QueryCapabilities(fdo, irp);
    case IRP_MN_SURPRISE_REMOVAL:
        StopCore(fdo, false, PNP_SURPRISE_REMOVED);
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(fdo->lowerDevice, irp);
    case IRP_MN_REMOVE_DEVICE:
        return RemoveDevice(fdo, irp);
    default:
        break;
    }
    return PassDown(fdo->lowerDevice, irp);
}

}  // namespace

// Who may open the core: the system and administrators with all access, the interactive
// users to read and write, nobody else (the INF sets the same for the device's stack).
const WCHAR kCoreSddl[] = WIDE("D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)");
// The device setup class the default security belongs to (the INF's, Media).
constexpr GUID kMediaClassGuid = {0x4D36E96C, 0xE325, 0x11CE, {0xBF, 0xC1, 0x08, 0x00, 0x2B, 0xE1, 0x03, 0x18}};

NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
    DEVICE_OBJECT* device;
    UNICODE_STRING sddl{sizeof kCoreSddl - sizeof(WCHAR), sizeof kCoreSddl, const_cast<WCHAR*>(kCoreSddl)};
    NTSTATUS status = IoCreateDeviceSecure(driver, sizeof(FdoExtension), nullptr, FILE_DEVICE_UNKNOWN,
                                           FILE_AUTOGENERATED_DEVICE_NAME | FILE_DEVICE_SECURE_OPEN, FALSE, &sddl,
                                           &kMediaClassGuid, &device);
    if (!NT_SUCCESS(status)) return status;
    InitializeFdoExtension(device, nullptr, pdo);
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    status = IoRegisterDeviceInterface(pdo, &kCoreInterface, nullptr, &fdo->interfaceLink);
    if (!NT_SUCCESS(status)) {
        IoDeleteDevice(device);
        return status;
    }
    fdo->lowerDevice = IoAttachDeviceToDeviceStack(device, pdo);
    if (fdo->lowerDevice == nullptr) {
        RtlFreeUnicodeString(&fdo->interfaceLink);
        IoDeleteDevice(device);
        return STATUS_DEVICE_REMOVED;
    }
    device->Flags |= DO_POWER_PAGABLE;
    fdo->systemPowerState = PowerSystemWorking;
    fdo->devicePowerState = PowerDeviceD0;
    POWER_STATE d0;
    d0.DeviceState = PowerDeviceD0;
    PoSetPowerState(device, DevicePowerState, d0);
    device->Flags &= ~DO_DEVICE_INITIALIZING;
    return STATUS_SUCCESS;
}

NTSTATUS DispatchPnp(DEVICE_OBJECT* device, IRP* irp) {
    PAGED_CODE();
    if (IsChildDevice(device)) return ChildPnp(device, irp);
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    if (!NT_SUCCESS(AcquireRemoveLock(&fdo->removeLock))) return CompleteRequest(irp, STATUS_DELETE_PENDING);
    bool removing = IoGetCurrentIrpStackLocation(irp)->MinorFunction == IRP_MN_REMOVE_DEVICE;
    NTSTATUS status = FdoPnp(fdo, irp);
    if (!removing) ReleaseRemoveLock(&fdo->removeLock);  // removal released its own
    return status;
}

}  // namespace core
