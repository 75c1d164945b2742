// The root hub driver: entry point, dispatch by device kind, and the hub's FDO — start, bus
// relations that follow the root port, removal.
#include <new>

#include "platform/nt/debug.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"
#include "platform/usb/hub_extensions.h"
#include "platform/usb/usb_hub.h"

namespace usb {

namespace {

// Drives the root hub's FDO and routes requests for the child PDOs, which share its driver object,
// to their own routines. AddHub attaches the FDO, and a successful start finds the controller and
// registers for port changes. A port change only makes the Plug and Play manager query bus
// relations again; that query compares the port's connection number with the reported child and
// drops or creates PDOs. Removal unhooks the handler, deletes the children still reported, and
// takes the FDO off the stack last.
constexpr ULONG kRelationsTag = 'RbsU';  // "UsbR"
constexpr ULONG kDebugComponent = 0;

// Stops the completion on its way up, so the IRP belongs to the hub again once the event is set
// and StartHub can complete it a second time, for good.
NTSTATUS CompleteSynchronously(DEVICE_OBJECT*, IRP*, PVOID event) {
    KeSetEvent(static_cast<KEVENT*>(event), IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

// Sends the request down and waits for it; the caller completes it.
NTSTATUS ForwardAndWait(HubFdoExtension& hub, IRP* irp) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    // Copied rather than skipped: the completion routine is stored in the next stack location,
    // which must therefore be separate from the hub's own.
    IoCopyCurrentIrpStackLocationToNext(irp);
    IoSetCompletionRoutine(irp, CompleteSynchronously, &done, TRUE, TRUE, TRUE);
    // Without STATUS_PENDING the completion routine has already run and there is nothing to wait
    // for. With it the wait is essential, as the event lives on this stack frame.
    if (IoCallDriver(hub.lower, irp) == STATUS_PENDING)
        KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    return irp->IoStatus.Status;
}

// Hands the hub's own stack location to the lower driver and sets no completion routine, so the
// IRP must not be touched after this call.
NTSTATUS PassDown(HubFdoExtension& hub, IRP* irp) {
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(hub.lower, irp);
}

// The port changed: the Plug and Play manager asks again which device is on it.
void OnPortChange(void* context) { IoInvalidateDeviceRelations(static_cast<DEVICE_OBJECT*>(context), BusRelations); }

NTSTATUS StartHub(HubFdoExtension& hub, IRP* irp) {
    irp->IoStatus.Status = STATUS_SUCCESS;  // the root bus has nothing to start and keeps what it finds
    NTSTATUS status = ForwardAndWait(hub, irp);
    if (NT_SUCCESS(status)) {
        // Looked up only after the lower driver has started. Until then hub.controller is null,
        // which the other routines test for; a root PDO without hardware fails the start.
        hub.controller = static_cast<HostController*>(nt::PnpDeviceHardware(hub.rootPdo));
        if (hub.controller != nullptr) hub.controller->setPortChangeHandler(OnPortChange, hub.rootPdo);
        else status = STATUS_NO_SUCH_DEVICE;
    }
    return CompleteRequest(irp, status);
}

// Brings `child` up to date with the port: a PDO whose device went is dropped (it is deleted
// at its removal), and a newly attached device gets one.
void FollowPort(HubFdoExtension& hub) {
    // A hub that has not started counts as an empty port.
    const uint64_t connection = hub.controller != nullptr ? hub.controller->connection() : 0;
    // A replug between two queries is handled in one pass: with a child for connection 1 and the
    // port now at 2, the old PDOs are dropped here and new ones are created below. Clearing the
    // pointers also keeps RemoveHub from deleting PDOs that are left to their own removal.
    if (hub.child != nullptr && PdoExtension(hub.child)->connection != connection) {
        PdoExtension(hub.child)->present = false;
        hub.child = nullptr;
        if (hub.hidChild != nullptr) HidExtension(hub.hidChild)->present = false;
        hub.hidChild = nullptr;
    }
    if (hub.child == nullptr && connection != 0) {
        // On failure child stays null, so the next relations query tries the same attachment
        // again.
        hub.child = CreateDevicePdo(hub.self->DriverObject, *hub.controller, connection);
        if (hub.child == nullptr) DbgPrintEx(kDebugComponent, 0, "usbhub: the device on the root port does not answer\n");
        else hub.hidChild = CreateHidPdo(hub.self->DriverObject, *PdoExtension(hub.child));
    }
}

// BusRelations: the relations already in the request (from a filter above) plus our child.
NTSTATUS QueryBusRelations(HubFdoExtension& hub, IRP* irp) {
    FollowPort(hub);
    auto* previous = reinterpret_cast<DEVICE_RELATIONS*>(irp->IoStatus.Information);
    const ULONG kept = previous != nullptr ? previous->Count : 0;
    DEVICE_OBJECT* children[] = {hub.child, hub.hidChild};
    ULONG count = kept;
    // For example, one relation from above plus the device and its HID function gives a count of
    // 3; an empty port leaves it at 1.
    for (DEVICE_OBJECT* child : children) count += child != nullptr ? 1 : 0;
    auto* relations = static_cast<DEVICE_RELATIONS*>(
        ExAllocatePoolWithTag(PagedPool, DeviceRelationsBytes(count), kRelationsTag));
    // Nothing has been replaced yet, so the request ends here with the earlier list still in it.
    if (relations == nullptr) return CompleteRequest(irp, STATUS_INSUFFICIENT_RESOURCES);
    relations->Count = count;
    for (ULONG i = 0; i < kept; ++i) relations->Objects[i] = previous->Objects[i];
    ULONG next = kept;
    for (DEVICE_OBJECT* child : children) {
        if (child == nullptr) continue;
        // The Plug and Play manager drops one reference for each object in the list, so each child
        // needs one taken per query. The objects copied from the earlier list already carry
        // theirs.
        ObReferenceObject(child);
        relations->Objects[next++] = child;
    }
    // Whoever replaces the list frees the old one, and only after its entries have been copied.
    if (previous != nullptr) ExFreePool(previous);
    irp->IoStatus.Information = reinterpret_cast<ULONG_PTR>(relations);
    irp->IoStatus.Status = STATUS_SUCCESS;
    return PassDown(hub, irp);
}

// The order matters: the handler goes first so that later port changes are not sent to this stack,
// and the IRP goes down while the FDO is still attached. The status is kept in a local because
// IoDeleteDevice takes the extension, and hub with it.
NTSTATUS RemoveHub(HubFdoExtension& hub, IRP* irp) {
    if (hub.controller != nullptr) hub.controller->setPortChangeHandler(nullptr, nullptr);
    if (hub.child != nullptr) DeleteDevicePdo(hub.child);
    hub.child = nullptr;
    // The HID extension holds only plain fields, so deleting the device is enough; the device PDO
    // also owns its configuration copy, hence DeleteDevicePdo above.
    if (hub.hidChild != nullptr) IoDeleteDevice(hub.hidChild);
    hub.hidChild = nullptr;
    irp->IoStatus.Status = STATUS_SUCCESS;
    NTSTATUS status = PassDown(hub, irp);
    IoDetachDevice(hub.lower);
    IoDeleteDevice(hub.self);
    return status;
}

NTSTATUS HubPnp(DEVICE_OBJECT* fdo, IRP* irp) {
    HubFdoExtension& hub = *FdoExtension(fdo);
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    switch (stack->MinorFunction) {
        case IRP_MN_START_DEVICE: return StartHub(hub, irp);
        case IRP_MN_QUERY_DEVICE_RELATIONS:
            if (stack->Parameters.QueryDeviceRelations.Type == BusRelations) return QueryBusRelations(hub, irp);
            return PassDown(hub, irp);
        // The children and the extension stay until IRP_MN_REMOVE_DEVICE; only the port
        // notifications end here.
        case IRP_MN_SURPRISE_REMOVAL:
            if (hub.controller != nullptr) hub.controller->setPortChangeHandler(nullptr, nullptr);
            irp->IoStatus.Status = STATUS_SUCCESS;
            return PassDown(hub, irp);
        case IRP_MN_REMOVE_DEVICE: return RemoveHub(hub, irp);
        case IRP_MN_QUERY_STOP_DEVICE:
        case IRP_MN_CANCEL_STOP_DEVICE:
        case IRP_MN_STOP_DEVICE:
        case IRP_MN_QUERY_REMOVE_DEVICE:
        case IRP_MN_CANCEL_REMOVE_DEVICE:
            irp->IoStatus.Status = STATUS_SUCCESS;
            return PassDown(hub, irp);
        // Requests the hub does not handle keep the status they came with, so that the sender can
        // tell nobody acted on them.
        default: return PassDown(hub, irp);
    }
}

NTSTATUS HubPower(DEVICE_OBJECT* fdo, IRP* irp) {
    // Called while the IRP's current stack location is still the hub's, so before the skip; power
    // IRPs then go down through PoCallDriver.
    PoStartNextPowerIrp(irp);
    IoSkipCurrentIrpStackLocation(irp);
    return PoCallDriver(FdoExtension(fdo)->lower, irp);
}

NTSTATUS DispatchPnp(DEVICE_OBJECT* device, IRP* irp) {
    // The HID flag is tested first, so a HID PDO reaches its own routine whatever its isPdo flag
    // says. A device with neither flag is the FDO.
    if (IsHidPdo(device)) return HidPdoPnp(device, irp);
    return IsDevicePdo(device) ? DevicePdoPnp(device, irp) : HubPnp(device, irp);
}

NTSTATUS DispatchPower(DEVICE_OBJECT* device, IRP* irp) {
    return IsDevicePdo(device) || IsHidPdo(device) ? DevicePdoPower(device, irp) : HubPower(device, irp);
}

NTSTATUS DispatchInternalControl(DEVICE_OBJECT* device, IRP* irp) {
    if (IsHidPdo(device)) return HidPdoInternalControl(device, irp);
    if (IsDevicePdo(device)) return DevicePdoInternalControl(device, irp);
    // The FDO takes no internal control requests; URBs belong on the PDOs.
    return CompleteRequest(irp, STATUS_INVALID_DEVICE_REQUEST);
}

NTSTATUS DispatchCreateClose(DEVICE_OBJECT*, IRP* irp) { return CompleteRequest(irp, STATUS_SUCCESS); }

NTSTATUS AddHub(DRIVER_OBJECT* driver, DEVICE_OBJECT* root_pdo) {
    DEVICE_OBJECT* fdo = nullptr;
    NTSTATUS status = IoCreateDevice(driver, sizeof(HubFdoExtension), nullptr, FILE_DEVICE_BUS_EXTENDER, 0, FALSE, &fdo);
    if (!NT_SUCCESS(status)) return status;
    // Zeroes the whole extension: both kind flags are false, which marks this device as the FDO,
    // and the controller and children are null until start and the first relations query.
    auto* hub = new (fdo->DeviceExtension) HubFdoExtension{};
    hub->self = fdo;
    hub->rootPdo = root_pdo;
    hub->lower = IoAttachDeviceToDeviceStack(fdo, root_pdo);
    // IoCreateDevice sets this flag, and a device made in AddDevice must clear it itself, once the
    // extension and the attachment are in place.
    fdo->Flags &= ~DO_DEVICE_INITIALIZING;
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS UsbHubDriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    // The table belongs to the driver object, so requests for the FDO and for both kinds of PDO
    // arrive at the same entries; the dispatch routines tell them apart by their extension flags.
    driver->DriverExtension->AddDevice = AddHub;
    driver->MajorFunction[IRP_MJ_PNP] = DispatchPnp;
    driver->MajorFunction[IRP_MJ_POWER] = DispatchPower;
    driver->MajorFunction[IRP_MJ_INTERNAL_DEVICE_CONTROL] = DispatchInternalControl;
    driver->MajorFunction[IRP_MJ_CREATE] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_CLOSE] = DispatchCreateClose;
    return STATUS_SUCCESS;
}

}  // namespace usb
