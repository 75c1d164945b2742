// The library's IRP dispatcher for adapter devices: Plug and Play (start after the lower stack,
// subdevices unregistered at stop and removal), power passed down with the adapter told of
// device power changes, and the files clients open: the device itself, filters and pins, each
// request routed by its file object to the object it belongs to.
#include "platform/portcls/adapter_device.h"
#include "platform/nt/verifier.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/ks_objects.h"
#include "platform/portcls/ks_request.h"

namespace pcl {

namespace {

NTSTATUS Complete(IRP* irp, NTSTATUS status, ULONG_PTR information = 0) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

NTSTATUS PassDown(AdapterDevice* adapter, IRP* irp) {
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(adapter->lower, irp);
}

// Sends the request down, waits for the lower stack to finish it, and keeps it.
NTSTATUS ForwardAndWait(AdapterDevice* adapter, IRP* irp) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IoCopyCurrentIrpStackLocationToNext(irp);
    IoSetCompletionRoutine(
        irp, [](DEVICE_OBJECT*, IRP*, PVOID event) {
            KeSetEvent(static_cast<KEVENT*>(event), IO_NO_INCREMENT, FALSE);
            return STATUS_MORE_PROCESSING_REQUIRED;
        },
        &done, TRUE, TRUE, TRUE);
    if (IoCallDriver(adapter->lower, irp) == STATUS_PENDING)
        KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    return irp->IoStatus.Status;
}

bool FilesOpen(AdapterDevice* adapter) {
    KsLock lock;
    return !adapter->openFilters.empty();
}

FilterObject* FilterIn(FILE_OBJECT* file) {
    auto* filter = static_cast<FilterObject*>(file->FsContext2);
    return filter != nullptr && filter->kind == KsObjectKind::Filter ? filter : nullptr;
}
PinObject* PinIn(FILE_OBJECT* file) {
    auto* pin = static_cast<PinObject*>(file->FsContext2);
    return pin != nullptr && pin->kind == KsObjectKind::Pin ? pin : nullptr;
}

// A create names the device itself (no name), a subdevice (its name, after an optional
// backslash) or, relative to a filter's file, a pin. Every file the library opens carries the
// adapter in FsContext and its filter or pin in FsContext2.
NTSTATUS Create(AdapterDevice* adapter, FILE_OBJECT* file) {
    NTSTATUS status;
    UNICODE_STRING name = file->FileName;
    if (file->RelatedFileObject != nullptr) {
        FilterObject* filter = file->RelatedFileObject->FsContext == adapter ? FilterIn(file->RelatedFileObject) : nullptr;
        status = filter != nullptr ? CreatePin(filter, name, file) : STATUS_INVALID_DEVICE_REQUEST;
    } else if (name.Length == 0) {
        status = STATUS_SUCCESS;
    } else {
        if (name.Buffer[0] == u'\\') {
            ++name.Buffer;
            name.Length = static_cast<USHORT>(name.Length - sizeof(WCHAR));
        }
        status = CreateFilter(adapter, name, file);
    }
    if (NT_SUCCESS(status)) file->FsContext = adapter;
    return status;
}

NTSTATUS DispatchPnp(AdapterDevice* adapter, IRP* irp) {
    switch (IoGetCurrentIrpStackLocation(irp)->MinorFunction) {
    case IRP_MN_START_DEVICE: {
        NTSTATUS status = ForwardAndWait(adapter, irp);
        if (NT_SUCCESS(status)) status = adapter->start(adapter->self, irp, nullptr);
        return Complete(irp, status);
    }
    case IRP_MN_STOP_DEVICE:
    case IRP_MN_SURPRISE_REMOVAL:
        RetireSubdevices(adapter);
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(adapter, irp);
    case IRP_MN_REMOVE_DEVICE: {
        RetireSubdevices(adapter);
        irp->IoStatus.Status = STATUS_SUCCESS;
        NTSTATUS status = PassDown(adapter, irp);
        DEVICE_OBJECT* self = adapter->self;
        IoDetachDevice(adapter->lower);
        DeleteAdapterDevice(adapter);
        IoDeleteDevice(self);
        return status;
    }
    case IRP_MN_QUERY_REMOVE_DEVICE:
    case IRP_MN_QUERY_STOP_DEVICE:
        // Filters and pins hold the subdevices' miniports until their clients close them.
        if (FilesOpen(adapter)) return Complete(irp, STATUS_DEVICE_BUSY);
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(adapter, irp);
    case IRP_MN_CANCEL_REMOVE_DEVICE:
    case IRP_MN_CANCEL_STOP_DEVICE:
        irp->IoStatus.Status = STATUS_SUCCESS;
        return PassDown(adapter, irp);
    default:
        return PassDown(adapter, irp);
    }
}

// Asks for a device power request of the adapter's own stack and waits until it is done.
void RequestDevicePower(AdapterDevice* adapter, DEVICE_POWER_STATE state) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    POWER_STATE device_state;
    device_state.DeviceState = state;
    PoRequestPowerIrp(
        adapter->self, IRP_MN_SET_POWER, device_state,
        [](DEVICE_OBJECT*, UCHAR, POWER_STATE, PVOID event, IO_STATUS_BLOCK*) {
            KeSetEvent(static_cast<KEVENT*>(event), IO_NO_INCREMENT, FALSE);
        },
        &done, nullptr);
    KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
}

// As the library's power policy: a system request becomes a device request (D3 before the
// stack sleeps, D0 after it is back in working state); on a device request the adapter's
// power-state change runs before the stack powers down and after it has powered up.
NTSTATUS DispatchPower(AdapterDevice* adapter, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    UCHAR minor = stack->MinorFunction;
    if (minor == IRP_MN_SET_POWER && stack->Parameters.Power.Type == SystemPowerState) {
        bool working = stack->Parameters.Power.State.SystemState == PowerSystemWorking;
        if (!working) RequestDevicePower(adapter, PowerDeviceD3);
        NTSTATUS status = ForwardAndWait(adapter, irp);
        if (working) RequestDevicePower(adapter, PowerDeviceD0);
        PoStartNextPowerIrp(irp);
        return Complete(irp, status);
    }
    if (adapter->power != nullptr && stack->Parameters.Power.Type == DevicePowerState) {
        POWER_STATE state = stack->Parameters.Power.State;
        if (minor == IRP_MN_SET_POWER && state.DeviceState == PowerDeviceD0) {
            NTSTATUS status = ForwardAndWait(adapter, irp);
            if (NT_SUCCESS(status)) adapter->power->PowerChangeState(state);
            PoStartNextPowerIrp(irp);
            return Complete(irp, status);
        }
        if (minor == IRP_MN_SET_POWER) adapter->power->PowerChangeState(state);
        if (minor == IRP_MN_QUERY_POWER) {
            NTSTATUS status = adapter->power->QueryPowerChangeState(state);
            if (!NT_SUCCESS(status)) {
                PoStartNextPowerIrp(irp);
                return Complete(irp, status);
            }
        }
    }
    PoStartNextPowerIrp(irp);
    IoSkipCurrentIrpStackLocation(irp);
    return PoCallDriver(adapter->lower, irp);
}

}  // namespace

}  // namespace pcl

using namespace pcl;

NTSTATUS PcDispatchIrp(DEVICE_OBJECT* device, IRP* irp) {
    AdapterDevice* adapter = AdapterOf(device);
    if (adapter == nullptr) return Complete(irp, STATUS_DELETE_PENDING);
    switch (IoGetCurrentIrpStackLocation(irp)->MajorFunction) {
    case IRP_MJ_PNP: return DispatchPnp(adapter, irp);
    case IRP_MJ_POWER: return DispatchPower(adapter, irp);
    case IRP_MJ_SYSTEM_CONTROL: return PassDown(adapter, irp);
    // On Windows the library reaches cleanup and close through the object header it put in the
    // file at create, so a file it never opened is a driver fault, not something it can complete.
    case IRP_MJ_CREATE: return Complete(irp, Create(adapter, IoGetCurrentIrpStackLocation(irp)->FileObject));
    case IRP_MJ_DEVICE_CONTROL: {
        FILE_OBJECT* file = IoGetCurrentIrpStackLocation(irp)->FileObject;
        if (file->FsContext == adapter && FilterIn(file) != nullptr) return FilterIoControl(FilterIn(file), irp);
        if (file->FsContext == adapter && PinIn(file) != nullptr) return PinIoControl(PinIn(file), irp);
        return Complete(irp, STATUS_INVALID_DEVICE_REQUEST);
    }
    case IRP_MJ_CLEANUP:
    case IRP_MJ_CLOSE: {
        FILE_OBJECT* file = IoGetCurrentIrpStackLocation(irp)->FileObject;
        if (file->FsContext != adapter)
            nt::VerifierViolation("port class: cleanup or close of a file it did not open (%s)", device->Name);
        if (IoGetCurrentIrpStackLocation(irp)->MajorFunction == IRP_MJ_CLOSE) {
            PinObject* pin = PinIn(file);
            FilterObject* filter = FilterIn(file);
            file->FsContext2 = nullptr;
            if (pin != nullptr) ClosePin(pin);
            if (filter != nullptr) CloseFilter(filter);
        }
        return Complete(irp, STATUS_SUCCESS);
    }
    default: return Complete(irp, STATUS_INVALID_DEVICE_REQUEST);
    }
}
