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
// The last handle to a file object was closed (or its process ended): what user mode was given
// through it goes (status views, the ASIO shared block with the ASIO channels it fed, the event
// slots it set), then the request is passed down. The views stay valid until then, even after
// a surprise removal.
NTSTATUS DispatchCleanup(DEVICE_OBJECT* device, IRP* irp);

// Runs one message on the core object; STATUS_INVALID_PARAMETER without one. `caller` is the
// file the request came through (what it maps or registers is released at its cleanup).
[[nodiscard]] NTSTATUS DispatchCoreMessage(CoreObject* core, pellor::ControlMessage* message, FILE_OBJECT* caller);
[[nodiscard]] NTSTATUS HandleGeneralCommand(CoreObject* core, pellor::ControlMessage* message);
[[nodiscard]] NTSTATUS HandleAsioCommand(CoreObject* core, pellor::ControlMessage* message, FILE_OBJECT* caller);
[[nodiscard]] NTSTATUS HandleMixerCommand(CoreObject* core, pellor::ControlMessage* message, FILE_OBJECT* caller);
// The ASIO client is gone: its channels are switched off and its heartbeat cleared.
void StopAsioClient(CoreObject* core);

}  // namespace core
