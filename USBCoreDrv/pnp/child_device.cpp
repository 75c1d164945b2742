// The child device: its identities, its Plug and Play answers, and the interfaces it hands out.
#include <bit>

#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/pnp/dma_adapter.h"
#include "USBCoreDrv/pnp/forward.h"
#include "USBCoreDrv/pnp/pnp.h"
#include "platform/nt/dma.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_guids.h"
#include "platform/nt/pool.h"
#include "platform/nt/rtl_string.h"
#include "platform/nt/windows_seam.h"

namespace core {

namespace {

constexpr size_t kIdCharacters = 64;
constexpr ULONG kChildIndex = 1;
const GUID kCoreInterface = std::bit_cast<GUID>(pellor::kCoreInterfaceGuid);

ChildExtension* ChildOf(DEVICE_OBJECT* device) { return static_cast<ChildExtension*>(device->DeviceExtension); }
FdoExtension* ParentOf(DEVICE_OBJECT* device) {
    return static_cast<FdoExtension*>(ChildOf(device)->parent->DeviceExtension);
}

// "ZARV\PELLORP3_01", "ZARV\PELLORP3_01" and "0001" for child 1; paged, ending in two NULs.
NTSTATUS QueryId(DEVICE_OBJECT* device, IRP* irp) {
    ULONG n = ChildOf(device)->childIndex;
    auto* id = static_cast<WCHAR*>(ExAllocatePoolWithTag(PagedPool, (kIdCharacters + 1) * sizeof(WCHAR), kIdTag));
    if (id == nullptr) return CompleteRequest(irp, STATUS_INSUFFICIENT_RESOURCES);
    switch (IoGetCurrentIrpStackLocation(irp)->Parameters.QueryId.IdType) {
    case BusQueryDeviceID: RtlStringCchPrintfW(id, kIdCharacters, WIDE("%ws\\%ws_%02d"), WIDE("ZARV"), WIDE("PELLORP3"), n); break;
    case BusQueryHardwareIDs: RtlStringCchPrintfW(id, kIdCharacters, WIDE("%ws%02d"), WIDE("ZARV\\PELLORP3_"), n); break;
    case BusQueryInstanceID: RtlStringCchPrintfW(id, kIdCharacters, WIDE("%04d"), n); break;
    default:
        ExFreePoolWithTag(id, kIdTag);
        return CompleteRequest(irp, STATUS_NOT_SUPPORTED);
    }
    size_t length = 0;
    while (id[length] != 0) ++length;
    id[length + 1] = 0;
    return CompleteRequest(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(id));
}

NTSTATUS TargetRelation(DEVICE_OBJECT* device, IRP* irp) {
    auto* relations = static_cast<DEVICE_RELATIONS*>(ExAllocatePoolWithTag(PagedPool, RelationsBytes(1), kRelationsTag));
    if (relations == nullptr) return CompleteRequest(irp, STATUS_INSUFFICIENT_RESOURCES);
    if (auto* old = reinterpret_cast<DEVICE_RELATIONS*>(irp->IoStatus.Information)) ExFreePool(old);
    relations->Count = 1;
    relations->Objects[0] = device;
    ObReferenceObject(device);
    return CompleteRequest(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(relations));
}

void NoReference(PVOID) {}

// Asks the parent's stack the same question with a request of our own and passes the answer on.
NTSTATUS ForwardToParent(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    DEVICE_OBJECT* top = IoGetAttachedDevice(ChildOf(device)->parent);
    IRP* ask = IoAllocateIrp(top->StackSize, FALSE);
    if (ask == nullptr) return CompleteRequest(irp, STATUS_INSUFFICIENT_RESOURCES);
    ask->IoStatus.Status = STATUS_NOT_SUPPORTED;
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(ask);
    *next = *stack;
    next->CompletionRoutine = nullptr;
    next->Control = 0;
    static_cast<void>(SendAndWait(top, ask));  // its status is the answer's, read whole below
    IO_STATUS_BLOCK answer = ask->IoStatus;
    IoFreeIrp(ask);

    NTSTATUS status = answer.Status;
    if (status == STATUS_NOT_SUPPORTED) {
        UCHAR minor = stack->MinorFunction;
        bool keep = minor == IRP_MN_QUERY_CAPABILITIES || minor == IRP_MN_QUERY_PNP_DEVICE_STATE ||
                    minor == IRP_MN_DEVICE_USAGE_NOTIFICATION || minor == IRP_MN_QUERY_INTERFACE;
        status = keep ? irp->IoStatus.Status : STATUS_UNSUCCESSFUL;
    }
    return CompleteRequest(irp, status, answer.Information);
}

NTSTATUS QueryInterface(DEVICE_OBJECT* device, IRP* irp) {
    auto& query = IoGetCurrentIrpStackLocation(irp)->Parameters.QueryInterface;
    if (*query.InterfaceType == kCoreInterface) {
        if (query.Version == 0) return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
        if (query.Size < sizeof(pellor::CoreLinkInterface)) return CompleteRequest(irp, STATUS_INVALID_PARAMETER);
        FillCoreLink(ParentOf(device), ChildOf(device)->childIndex,
                     reinterpret_cast<pellor::CoreLinkInterface*>(query.Interface));
        return CompleteRequest(irp, STATUS_SUCCESS);
    }
    if (*query.InterfaceType == GUID_BUS_INTERFACE_STANDARD) {
        auto* bus = reinterpret_cast<BUS_INTERFACE_STANDARD*>(query.Interface);
        bus->Size = sizeof *bus;
        bus->Version = 1;
        bus->Context = device;
        bus->InterfaceReference = NoReference;
        bus->InterfaceDereference = NoReference;
        bus->GetDmaAdapter = GetDmaAdapter;
        return CompleteRequest(irp, STATUS_SUCCESS);
    }
    return ForwardToParent(device, irp);
}

}  // namespace

NTSTATUS CreateChildDevice(FdoExtension* fdo) {
    DEVICE_OBJECT* child;
    NTSTATUS status = IoCreateDevice(fdo->driverObject, sizeof(ChildExtension), nullptr, FILE_DEVICE_BUS_EXTENDER,
                                     FILE_AUTOGENERATED_DEVICE_NAME | FILE_DEVICE_SECURE_OPEN, FALSE, &child);
    if (!NT_SUCCESS(status)) return status;
    auto* ext = static_cast<ChildExtension*>(child->DeviceExtension);
    ext->isChild = 1;
    ext->childIndex = kChildIndex;
    ext->self = child;
    ext->parent = fdo->self;
    child->Flags &= ~DO_DEVICE_INITIALIZING;
    fdo->children[0] = child;
    fdo->childCount = 1;
    return STATUS_SUCCESS;
}

NTSTATUS ChildPnp(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    switch (stack->MinorFunction) {
    case IRP_MN_START_DEVICE:
    case IRP_MN_QUERY_REMOVE_DEVICE:
    case IRP_MN_CANCEL_REMOVE_DEVICE:
    case IRP_MN_STOP_DEVICE:
    case IRP_MN_QUERY_STOP_DEVICE:
    case IRP_MN_CANCEL_STOP_DEVICE:
    case IRP_MN_QUERY_RESOURCES:
    case IRP_MN_QUERY_RESOURCE_REQUIREMENTS:
    case IRP_MN_FILTER_RESOURCE_REQUIREMENTS:
    case IRP_MN_SURPRISE_REMOVAL:
    case 0x0E:
        return CompleteRequest(irp, STATUS_SUCCESS);
    case IRP_MN_REMOVE_DEVICE:
        CloseCoreLink(ParentOf(device));
        return CompleteRequest(irp, STATUS_SUCCESS);  // deleted with the parent
    case IRP_MN_QUERY_DEVICE_RELATIONS:
        if (stack->Parameters.QueryDeviceRelations.Type == TargetDeviceRelation) return TargetRelation(device, irp);
        return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
    case IRP_MN_QUERY_INTERFACE:
        return QueryInterface(device, irp);
    case IRP_MN_QUERY_ID:
        return QueryId(device, irp);
    case IRP_MN_QUERY_CAPABILITIES:
    case IRP_MN_READ_CONFIG:
    case IRP_MN_WRITE_CONFIG:
    case IRP_MN_EJECT:
    case IRP_MN_SET_LOCK:
    case IRP_MN_QUERY_PNP_DEVICE_STATE:
    case IRP_MN_QUERY_BUS_INFORMATION:
    case IRP_MN_DEVICE_USAGE_NOTIFICATION:
    case IRP_MN_QUERY_LEGACY_BUS_INFORMATION:
        return ForwardToParent(device, irp);
    default:  // device text and minors above the last known one
        return CompleteRequest(irp, irp->IoStatus.Status, irp->IoStatus.Information);
    }
}

}  // namespace core
