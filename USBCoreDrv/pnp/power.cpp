// Power: the FDO owns the device's power policy (a system request becomes a device request for
// the mapped state); the child only reports what it is told.
#include <algorithm>

#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/forward.h"
#include "USBCoreDrv/engine/mixer_apply.h"
#include "USBCoreDrv/pnp/pnp.h"

namespace core {

namespace {

// S0 runs at D0; every sleeping state at D3 or the deeper state the bus names for it.
DEVICE_POWER_STATE DeviceStateFor(const FdoExtension* fdo, SYSTEM_POWER_STATE system) {
    if (system == PowerSystemWorking) return PowerDeviceD0;
    DEVICE_POWER_STATE named = system < PowerSystemMaximum ? fdo->capabilities.DeviceState[system] : PowerDeviceD3;
    return std::max(named, PowerDeviceD3);
}

void DevicePowerDone(DEVICE_OBJECT*, UCHAR, POWER_STATE, PVOID system_irp, IO_STATUS_BLOCK* result) {
    auto* irp = static_cast<IRP*>(system_irp);
    irp->IoStatus.Status = result->Status;
    PoStartNextPowerIrp(irp);
    IoCompleteRequest(irp, IO_NO_INCREMENT);
}

NTSTATUS SystemPowerPassed(DEVICE_OBJECT* device, IRP* irp, PVOID) {
    if (irp->PendingReturned) IoMarkIrpPending(irp);
    if (!NT_SUCCESS(irp->IoStatus.Status)) {
        PoStartNextPowerIrp(irp);
        return STATUS_SUCCESS;
    }
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    SYSTEM_POWER_STATE system = stack->Parameters.Power.State.SystemState;
    if (stack->MinorFunction == IRP_MN_SET_POWER) fdo->systemPowerState = system;
    POWER_STATE wanted;
    wanted.DeviceState = DeviceStateFor(fdo, system);
    NTSTATUS status = PoRequestPowerIrp(fdo->physicalDevice, stack->MinorFunction, wanted, DevicePowerDone, irp, nullptr);
    if (!NT_SUCCESS(status)) {
        PoStartNextPowerIrp(irp);
        irp->IoStatus.Status = status;
        return STATUS_SUCCESS;
    }
    return STATUS_MORE_PROCESSING_REQUIRED;  // completed when the device request is done
}

// Back in D0 the engine picks up where it was: settings applied again, streams restarted.
void ResumeEngine(FdoExtension* fdo) {
    ControlLockScope control(&fdo->controlLock);
    if (fdo->core == nullptr) return;
    StreamEngine* engine = fdo->core->engine;
    pellor::MixerState current = engine->mixer;
    // As at start: what the device refuses now is tried again later; the resume goes on.
    LogIfFailed(ApplyMixerState(engine, current), "ApplyMixerState");
    LogIfFailed(StartStreaming(engine), "StartStreaming");
}

}  // namespace

NTSTATUS DispatchPower(DEVICE_OBJECT* device, IRP* irp) {
    if (IsChildDevice(device)) return ChildPower(device, irp);
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    bool set_or_query = stack->MinorFunction == IRP_MN_SET_POWER || stack->MinorFunction == IRP_MN_QUERY_POWER;
    if (!set_or_query) {
        PoStartNextPowerIrp(irp);
        IoSkipCurrentIrpStackLocation(irp);
        return PoCallDriver(fdo->lowerDevice, irp);
    }
    if (stack->Parameters.Power.Type == SystemPowerState) {
        IoMarkIrpPending(irp);
        IoCopyCurrentIrpStackLocationToNext(irp);
        IoSetCompletionRoutine(irp, SystemPowerPassed, nullptr, TRUE, TRUE, TRUE);
        PoCallDriver(fdo->lowerDevice, irp);
        return STATUS_PENDING;
    }
    DEVICE_POWER_STATE state = stack->Parameters.Power.State.DeviceState;
    if (stack->MinorFunction == IRP_MN_SET_POWER && state == PowerDeviceD0 && fdo->devicePowerState != PowerDeviceD0) {
        // The bus powers the device up first; only then can it take settings and streams.
        NTSTATUS status = ForwardAndWait(fdo->lowerDevice, irp);
        if (NT_SUCCESS(status)) {
            fdo->devicePowerState = state;
            POWER_STATE reported;
            reported.DeviceState = state;
            PoSetPowerState(device, DevicePowerState, reported);
            ResumeEngine(fdo);
        }
        PoStartNextPowerIrp(irp);
        return CompleteRequest(irp, status, irp->IoStatus.Information);
    }
    if (stack->MinorFunction == IRP_MN_SET_POWER) {
        fdo->devicePowerState = state;
        POWER_STATE reported;
        reported.DeviceState = state;
        PoSetPowerState(device, DevicePowerState, reported);
    }
    PoStartNextPowerIrp(irp);
    irp->IoStatus.Status = STATUS_SUCCESS;
    IoSkipCurrentIrpStackLocation(irp);
    return PoCallDriver(fdo->lowerDevice, irp);
}

NTSTATUS ChildPower(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    NTSTATUS status = irp->IoStatus.Status;
    switch (stack->MinorFunction) {
    case IRP_MN_SET_POWER: {
        if (stack->Parameters.Power.Type == DevicePowerState)
            PoSetPowerState(device, DevicePowerState, stack->Parameters.Power.State);
        status = STATUS_SUCCESS;
        break;
    }
    case IRP_MN_QUERY_POWER: status = STATUS_SUCCESS; break;
    case IRP_MN_WAIT_WAKE: status = STATUS_NOT_SUPPORTED; break;
    default: break;
    }
    PoStartNextPowerIrp(irp);
    return CompleteRequest(irp, status, irp->IoStatus.Information);
}

}  // namespace core
