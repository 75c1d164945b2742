#include "USBCoreDrv/control/control_dispatch.h"

#include "USBCoreDrv/pnp/driver.h"
#include "USBCoreDrv/pnp/forward.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"

namespace core {

using pellor::ControlMessage;

namespace {

// After a surprise removal only the requests that release shared memory and mappings pass.
bool AllowedWhenSurpriseRemoved(const ControlMessage& message) {
    // The group is compared along with the command because command numbers have a meaning only
    // within their group.
    uint32_t group = message.group();
    uint32_t command = message.command();
    return (group == pellor::GROUP_ASIO &&
            (command == pellor::ASIO_ALLOCATE_SHARED || command == pellor::ASIO_SET_CHANNEL_RING)) ||
           (group == pellor::GROUP_MIXER && command == pellor::MIXER_MAP_STATUS);
}

// The commands that only read. Everything else allocates, maps, attaches, registers or sets,
// and needs a handle opened with write access (the control code itself asks for none).
bool OnlyReads(const ControlMessage& message) {
    uint32_t command = message.command();
    switch (message.group()) {
    case pellor::GROUP_GENERAL:
        return true;
    case pellor::GROUP_ASIO:
        return command == pellor::ASIO_GET_HEARTBEAT || command == pellor::ASIO_READ_FLAG;
    case pellor::GROUP_MIXER:
        return command == pellor::MIXER_GET_STATE || command == pellor::MIXER_GET_BUFFER_SIZE ||
               command == pellor::MIXER_QUERY_STREAMING;
    default:
        return false;
    }
}

bool IsMixer(const ControlMessage& message, uint32_t command) {
    return message.group() == pellor::GROUP_MIXER && message.command() == command;
}

// The bytes of request and reply a message needs: the state commands carry the state after it.
ULONG InputBytesNeeded(const ControlMessage& message) {
    bool sets = IsMixer(message, pellor::MIXER_SET_STATE) || IsMixer(message, pellor::MIXER_APPLY_AND_SAVE);
    return sets ? sizeof(pellor::StateMessage) : ControlMessage::kSize;
}
ULONG ReplyBytes(const ControlMessage& message) {
    return IsMixer(message, pellor::MIXER_GET_STATE) ? sizeof(pellor::StateMessage) : ControlMessage::kSize;
}

}  // namespace

NTSTATUS DispatchCreate(DEVICE_OBJECT* device, IRP* irp) {
    // The extension is treated as an FdoExtension only once the child devices are ruled out. The
    // count is interlocked because creates and closes can run at the same time on several
    // processors.
    if (!IsChildDevice(device)) InterlockedIncrement(&static_cast<FdoExtension*>(device->DeviceExtension)->openCount);
    return CompleteRequest(irp, STATUS_SUCCESS, 0);
}

NTSTATUS DispatchClose(DEVICE_OBJECT* device, IRP* irp) {
    if (!IsChildDevice(device)) InterlockedDecrement(&static_cast<FdoExtension*>(device->DeviceExtension)->openCount);
    return CompleteRequest(irp, STATUS_SUCCESS, 0);
}

NTSTATUS DispatchInternalDeviceControl(DEVICE_OBJECT*, IRP* irp) {
    return CompleteRequest(irp, STATUS_INVALID_DEVICE_REQUEST, 0);
}

NTSTATUS DispatchDeviceControl(DEVICE_OBJECT* device, IRP* irp) {
    PAGED_CODE();
    if (IsChildDevice(device)) return CompleteRequest(irp, STATUS_INVALID_DEVICE_REQUEST, 0);
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    if (!NT_SUCCESS(AcquireRemoveLock(&fdo->removeLock))) return CompleteRequest(irp, STATUS_DELETE_PENDING, 0);

    const auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    auto* message = static_cast<ControlMessage*>(irp->AssociatedIrp.SystemBuffer);
    NTSTATUS status;
    ULONG_PTR information = 0;
    if (params.IoControlCode != pellor::IOCTL_CORE_MESSAGE) {
        status = STATUS_INVALID_DEVICE_REQUEST;
    } else if (params.InputBufferLength < ControlMessage::kSize || params.OutputBufferLength < ControlMessage::kSize) {
        status = STATUS_INVALID_PARAMETER;
    } else if (params.InputBufferLength < InputBytesNeeded(*message) || params.OutputBufferLength < ReplyBytes(*message)) {
        status = STATUS_BUFFER_TOO_SMALL;
    } else if (!OnlyReads(*message) && !NT_SUCCESS(IoValidateDeviceIoControlAccess(irp, FILE_WRITE_ACCESS))) {
        status = STATUS_ACCESS_DENIED;
    } else {
        // The state and the core object are read under the control lock, which a stop or a
        // removal takes before the core object goes.
        ControlLockScope control(&fdo->controlLock);
        if (fdo->pnpState != PNP_STARTED && fdo->pnpState != PNP_NOT_STARTED &&
            !(fdo->pnpState == PNP_SURPRISE_REMOVED && AllowedWhenSurpriseRemoved(*message))) {
            status = STATUS_INVALID_DEVICE_REQUEST;
        } else {
            status = DispatchCoreMessage(fdo->core, message, IoGetCurrentIrpStackLocation(irp)->FileObject);
            information = ControlMessage::kSize;  // what was written; the rest of the buffer is not ours
            if (IsMixer(*message, pellor::MIXER_GET_STATE) && NT_SUCCESS(status)) information = ReplyBytes(*message);
        }
    }

    ReleaseRemoveLock(&fdo->removeLock);
    return CompleteRequest(irp, status, information);
}

NTSTATUS DispatchCleanup(DEVICE_OBJECT* device, IRP* irp) {
    PAGED_CODE();
    if (IsChildDevice(device)) return CompleteRequest(irp, STATUS_SUCCESS, 0);  // its opens have no effect either
    auto* fdo = static_cast<FdoExtension*>(device->DeviceExtension);
    // Once removal has begun the core object's teardown releases everything instead.
    if (NT_SUCCESS(AcquireRemoveLock(&fdo->removeLock))) {
        {
            ControlLockScope control(&fdo->controlLock);
            FILE_OBJECT* file = IoGetCurrentIrpStackLocation(irp)->FileObject;
            CoreObject* core = fdo->core;
            if (ReleaseMemoryOf(core, file) && core != nullptr) StopAsioClient(core);
            if (core != nullptr) ClearEventSlotsOf(core, file);
        }
        ReleaseRemoveLock(&fdo->removeLock);
    }
    return PassDown(fdo->lowerDevice, irp);
}

NTSTATUS DispatchCoreMessage(CoreObject* core, ControlMessage* message, FILE_OBJECT* caller) {
    if (core == nullptr) return STATUS_INVALID_PARAMETER;
    switch (message->group()) {
    case pellor::GROUP_GENERAL: return HandleGeneralCommand(core, message);
    case pellor::GROUP_ASIO: return HandleAsioCommand(core, message, caller);
    case pellor::GROUP_MIXER: return HandleMixerCommand(core, message, caller);
    default: return STATUS_INVALID_PARAMETER;
    }
}

}  // namespace core
