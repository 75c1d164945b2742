// The user-mode entry of the core driver: create, close and device I/O control on the FDO,
// and the dispatch of a ControlMessage to the handler of its group.
#pragma once

#include "USBCoreDrv/core/core_object.h"
#include "shared/control_message.h"

namespace core {

NTSTATUS DispatchCreate(DEVICE_OBJECT* device, IRP* irp);
NTSTATUS DispatchClose(DEVICE_OBJECT* device, IRP* irp);
NTSTATUS DispatchInternalDeviceControl(DEVICE_OBJECT* device, IRP* irp);
NTSTATUS DispatchDeviceControl(DEVICE_OBJECT* device, IRP* irp);

// Runs one message on the core object; STATUS_INVALID_PARAMETER without one.
NTSTATUS DispatchCoreMessage(CoreObject* core, pellor::ControlMessage* message);
NTSTATUS HandleGeneralCommand(CoreObject* core, pellor::ControlMessage* message);
NTSTATUS HandleAsioCommand(CoreObject* core, pellor::ControlMessage* message);
NTSTATUS HandleMixerCommand(CoreObject* core, pellor::ControlMessage* message);

}  // namespace core
