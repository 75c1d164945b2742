// The device PDO's internal device control: each URB function becomes control transfers on the
// device, a change of the configuration record, or an isochronous transfer queued on the host
// controller. Everything but isochronous transfers completes before the dispatch returns, unless
// the device NAKs its control transfers: such a request then stays pending until it is cancelled.
#include <algorithm>
#include <cstddef>

#include "platform/usb/hub_extensions.h"

namespace usb {

namespace {

// bmRequestType and the standard requests the stack sends itself.
constexpr UCHAR kTypeClass = 0x20;
constexpr UCHAR kTypeVendor = 0x40;
constexpr UCHAR kRecipientDevice = 0x00;
constexpr UCHAR kRecipientInterface = 0x01;
constexpr UCHAR kRecipientEndpoint = 0x02;
constexpr UCHAR kDirectionIn = 0x80;
constexpr UCHAR kClearFeature = 0x01;
constexpr UCHAR kGetDescriptor = 0x06;
constexpr UCHAR kSetConfiguration = 0x09;
constexpr UCHAR kSetInterface = 0x0B;
constexpr USHORT kEndpointHalt = 0x0000;

// The data stage of a request: a buffer the client gave (MDLs are not supported).
bool DataStageValid(PVOID buffer, ULONG bytes) { return bytes <= 0xFFFF && (bytes == 0 || buffer != nullptr); }

USBD_STATUS GetDescriptor(DevicePdoExtension& pdo, _URB_CONTROL_DESCRIPTOR_REQUEST& r) {
    if (!DataStageValid(r.TransferBuffer, r.TransferBufferLength)) return USBD_STATUS_INVALID_PARAMETER;
    ControlTransferResult result =
        DeviceControl(pdo, kDirectionIn, kGetDescriptor, static_cast<USHORT>(r.DescriptorType << 8 | r.Index),
                      r.LanguageId, r.TransferBuffer, r.TransferBufferLength);
    r.TransferBufferLength = result.bytes;
    return result.status;
}

USBD_STATUS VendorOrClass(DevicePdoExtension& pdo, USHORT function, _URB_CONTROL_VENDOR_OR_CLASS_REQUEST& r) {
    if (!DataStageValid(r.TransferBuffer, r.TransferBufferLength)) return USBD_STATUS_INVALID_PARAMETER;
    UCHAR type = 0;
    switch (function) {
        case URB_FUNCTION_CLASS_DEVICE: type = kTypeClass | kRecipientDevice; break;
        case URB_FUNCTION_CLASS_INTERFACE: type = kTypeClass | kRecipientInterface; break;
        case URB_FUNCTION_CLASS_ENDPOINT: type = kTypeClass | kRecipientEndpoint; break;
        case URB_FUNCTION_VENDOR_DEVICE: type = kTypeVendor | kRecipientDevice; break;
        case URB_FUNCTION_VENDOR_INTERFACE: type = kTypeVendor | kRecipientInterface; break;
        case URB_FUNCTION_VENDOR_ENDPOINT: type = kTypeVendor | kRecipientEndpoint; break;
    }
    if (r.TransferFlags & USBD_TRANSFER_DIRECTION_IN) type |= kDirectionIn;
    type |= r.RequestTypeReservedBits;
    ControlTransferResult result =
        DeviceControl(pdo, type, r.Request, r.Value, r.Index, r.TransferBuffer, r.TransferBufferLength);
    r.TransferBufferLength = result.bytes;
    return result.status;
}

USBD_STATUS RawControl(DevicePdoExtension& pdo, _URB_CONTROL_TRANSFER& r) {
    if (r.PipeHandle != nullptr) return USBD_STATUS_INVALID_PIPE_HANDLE;  // only the default pipe
    const UCHAR* s = r.SetupPacket;
    const USHORT length = static_cast<USHORT>(s[6] | s[7] << 8);
    if (!DataStageValid(r.TransferBuffer, r.TransferBufferLength) || length > r.TransferBufferLength)
        return USBD_STATUS_INVALID_PARAMETER;
    ControlTransferResult result = DeviceControl(pdo, s[0], s[1], static_cast<USHORT>(s[2] | s[3] << 8),
                                                 static_cast<USHORT>(s[4] | s[5] << 8), r.TransferBuffer, length);
    r.TransferBufferLength = result.bytes;
    return result.status;
}

// The interface records of a select-configuration URB, one per interface of the configuration.
template <typename Visit>
USBD_STATUS ForEachInterface(URB* urb, UCHAR interfaces, Visit visit) {
    auto* at = reinterpret_cast<UCHAR*>(&urb->UrbSelectConfiguration.Interface);
    const UCHAR* end = reinterpret_cast<UCHAR*>(urb) + urb->UrbHeader.Length;
    for (UCHAR i = 0; i < interfaces; ++i) {
        if (at + GET_USBD_INTERFACE_SIZE(0) > end) return USBD_STATUS_INVALID_PARAMETER;
        auto& info = *reinterpret_cast<USBD_INTERFACE_INFORMATION*>(at);
        if (info.Length < GET_USBD_INTERFACE_SIZE(0)) return USBD_STATUS_INVALID_PARAMETER;
        USBD_STATUS status = visit(info, static_cast<size_t>(end - at));
        if (!USBD_SUCCESS(status)) return status;
        at += info.Length;
    }
    return USBD_STATUS_SUCCESS;
}

USBD_STATUS SelectConfiguration(DevicePdoExtension& pdo, URB* urb) {
    _URB_SELECT_CONFIGURATION& r = urb->UrbSelectConfiguration;
    if (r.ConfigurationDescriptor == nullptr) {  // deconfigure
        USBD_STATUS status = DeviceControl(pdo, 0, kSetConfiguration, 0, 0, nullptr, 0).status;
        if (USBD_SUCCESS(status)) pdo.configuration.release();
        r.ConfigurationHandle = nullptr;
        return status;
    }
    const USB_CONFIGURATION_DESCRIPTOR& descriptor = *r.ConfigurationDescriptor;
    DeviceConfiguration& config = pdo.configuration;
    USBD_STATUS status = config.adopt(descriptor);
    if (USBD_SUCCESS(status))
        status = ForEachInterface(urb, descriptor.bNumInterfaces, [&](USBD_INTERFACE_INFORMATION& info, size_t room) {
            return config.check(info, room);
        });
    if (USBD_SUCCESS(status))
        status = DeviceControl(pdo, 0, kSetConfiguration, descriptor.bConfigurationValue, 0, nullptr, 0).status;
    if (USBD_SUCCESS(status))
        status = ForEachInterface(urb, descriptor.bNumInterfaces, [&](USBD_INTERFACE_INFORMATION& info, size_t) {
            if (info.AlternateSetting == 0) return USBD_STATUS_SUCCESS;
            return DeviceControl(pdo, kRecipientInterface, kSetInterface, info.AlternateSetting, info.InterfaceNumber,
                                 nullptr, 0).status;
        });
    if (!USBD_SUCCESS(status)) {
        config.release();
        return status;
    }
    ForEachInterface(urb, descriptor.bNumInterfaces, [&](USBD_INTERFACE_INFORMATION& info, size_t) {
        config.select(info);
        return USBD_STATUS_SUCCESS;
    });
    r.ConfigurationHandle = config.handle();
    return USBD_STATUS_SUCCESS;
}

USBD_STATUS SelectInterface(DevicePdoExtension& pdo, URB* urb) {
    _URB_SELECT_INTERFACE& r = urb->UrbSelectInterface;
    if (!pdo.configuration.configured() || r.ConfigurationHandle != pdo.configuration.handle())
        return USBD_STATUS_INVALID_PARAMETER;
    const size_t room = urb->UrbHeader.Length - offsetof(_URB_SELECT_INTERFACE, Interface);
    USBD_STATUS status = pdo.configuration.check(r.Interface, room);
    if (USBD_SUCCESS(status))
        status = DeviceControl(pdo, kRecipientInterface, kSetInterface, r.Interface.AlternateSetting,
                               r.Interface.InterfaceNumber, nullptr, 0).status;
    if (USBD_SUCCESS(status)) pdo.configuration.select(r.Interface);
    return status;
}

USBD_STATUS PipeRequest(DevicePdoExtension& pdo, USHORT function, _URB_PIPE_REQUEST& r) {
    const auto endpoint = pdo.configuration.endpoint(r.PipeHandle);
    if (!endpoint) return USBD_STATUS_INVALID_PIPE_HANDLE;
    if (function == URB_FUNCTION_SYNC_RESET_PIPE) return USBD_STATUS_SUCCESS;  // host side only
    return DeviceControl(pdo, kRecipientEndpoint, kClearFeature, kEndpointHalt, endpoint->bEndpointAddress, nullptr, 0)
        .status;
}

NTSTATUS SubmitIsochronous(DevicePdoExtension& pdo, IRP* irp, URB* urb) {
    const auto endpoint = pdo.configuration.endpoint(urb->UrbIsochronousTransfer.PipeHandle);
    if (!endpoint || (endpoint->bmAttributes & USB_ENDPOINT_TYPE_MASK) != USB_ENDPOINT_TYPE_ISOCHRONOUS) {
        urb->UrbHeader.Status = USBD_STATUS_INVALID_PIPE_HANDLE;
        return CompleteRequest(irp, NtStatusFromUsbd(USBD_STATUS_INVALID_PIPE_HANDLE));
    }
    const UCHAR exponent = endpoint->bInterval == 0 ? 0 : static_cast<UCHAR>(std::min(endpoint->bInterval, UCHAR{16}) - 1);
    const IsoEndpoint iso{endpoint->bEndpointAddress, endpoint->wMaxPacketSize, uint32_t{1} << exponent};
    return pdo.controller->submitIsochronous(pdo.connection, irp, urb, iso);
}

// The smallest URB length each function needs.
size_t MinimumLength(USHORT function) {
    switch (function) {
        case URB_FUNCTION_SELECT_CONFIGURATION: return offsetof(_URB_SELECT_CONFIGURATION, Interface);
        case URB_FUNCTION_SELECT_INTERFACE: return offsetof(_URB_SELECT_INTERFACE, Interface) + GET_USBD_INTERFACE_SIZE(0);
        case URB_FUNCTION_GET_CURRENT_FRAME_NUMBER: return sizeof(_URB_GET_CURRENT_FRAME_NUMBER);
        case URB_FUNCTION_CONTROL_TRANSFER: return sizeof(_URB_CONTROL_TRANSFER);
        case URB_FUNCTION_ISOCH_TRANSFER: return offsetof(_URB_ISOCH_TRANSFER, IsoPacket);
        case URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE: return sizeof(_URB_CONTROL_DESCRIPTOR_REQUEST);
        case URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL:
        case URB_FUNCTION_SYNC_RESET_PIPE:
        case URB_FUNCTION_SYNC_CLEAR_STALL: return sizeof(_URB_PIPE_REQUEST);
        default: return sizeof(_URB_CONTROL_VENDOR_OR_CLASS_REQUEST);
    }
}

// Whether a well-formed URB of this function needs a transfer on the default pipe.
bool UsesDefaultPipe(URB* urb) {
    const USHORT function = urb->UrbHeader.Function;
    if (urb->UrbHeader.Length < MinimumLength(function)) return false;
    switch (function) {
        case URB_FUNCTION_SELECT_CONFIGURATION:
        case URB_FUNCTION_SELECT_INTERFACE:
        case URB_FUNCTION_CONTROL_TRANSFER:
        case URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE:
        case URB_FUNCTION_CLASS_DEVICE:
        case URB_FUNCTION_CLASS_INTERFACE:
        case URB_FUNCTION_CLASS_ENDPOINT:
        case URB_FUNCTION_VENDOR_DEVICE:
        case URB_FUNCTION_VENDOR_INTERFACE:
        case URB_FUNCTION_VENDOR_ENDPOINT:
        case URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL:
        case URB_FUNCTION_SYNC_CLEAR_STALL: return true;
        default: return false;
    }
}

// Runs a URB that completes at once; returns its USBD status.
USBD_STATUS RunUrb(DevicePdoExtension& pdo, URB* urb) {
    const USHORT function = urb->UrbHeader.Function;
    if (urb->UrbHeader.Length < MinimumLength(function)) return USBD_STATUS_INVALID_PARAMETER;
    switch (function) {
        case URB_FUNCTION_SELECT_CONFIGURATION: return SelectConfiguration(pdo, urb);
        case URB_FUNCTION_SELECT_INTERFACE: return SelectInterface(pdo, urb);
        case URB_FUNCTION_GET_CURRENT_FRAME_NUMBER:
            urb->UrbGetCurrentFrameNumber.FrameNumber = pdo.controller->currentFrame();
            return USBD_STATUS_SUCCESS;
        case URB_FUNCTION_CONTROL_TRANSFER: return RawControl(pdo, urb->UrbControlTransfer);
        case URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE: return GetDescriptor(pdo, urb->UrbControlDescriptorRequest);
        case URB_FUNCTION_CLASS_DEVICE:
        case URB_FUNCTION_CLASS_INTERFACE:
        case URB_FUNCTION_CLASS_ENDPOINT:
        case URB_FUNCTION_VENDOR_DEVICE:
        case URB_FUNCTION_VENDOR_INTERFACE:
        case URB_FUNCTION_VENDOR_ENDPOINT: return VendorOrClass(pdo, function, urb->UrbControlVendorClassRequest);
        case URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL:
        case URB_FUNCTION_SYNC_RESET_PIPE:
        case URB_FUNCTION_SYNC_CLEAR_STALL: return PipeRequest(pdo, function, urb->UrbPipeRequest);
        default: return USBD_STATUS_INVALID_URB_FUNCTION;
    }
}

}  // namespace

ControlTransferResult DeviceControl(DevicePdoExtension& pdo, UCHAR request_type, UCHAR request, USHORT value,
                                    USHORT index, PVOID data, ULONG bytes) {
    const pellor::device::SetupPacket setup{request_type, request, value, index, static_cast<uint16_t>(bytes)};
    return pdo.controller->control(pdo.connection, setup, {static_cast<uint8_t*>(data), bytes});
}

NTSTATUS DevicePdoInternalControl(DEVICE_OBJECT* device, IRP* irp) {
    DevicePdoExtension& pdo = *PdoExtension(device);
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    switch (stack->Parameters.DeviceIoControl.IoControlCode) {
        case IOCTL_INTERNAL_USB_SUBMIT_URB: {
            auto* urb = static_cast<URB*>(stack->Parameters.Others.Argument1);
            if (urb == nullptr) return CompleteRequest(irp, STATUS_INVALID_PARAMETER);
            if (urb->UrbHeader.Function == URB_FUNCTION_ISOCH_TRANSFER &&
                urb->UrbHeader.Length >= MinimumLength(URB_FUNCTION_ISOCH_TRANSFER))
                return SubmitIsochronous(pdo, irp, urb);
            if (UsesDefaultPipe(urb) && pdo.controller->parkIfControlNaked(pdo.connection, irp, urb)) return STATUS_PENDING;
            const USBD_STATUS status = RunUrb(pdo, urb);
            urb->UrbHeader.Status = status;
            return CompleteRequest(irp, NtStatusFromUsbd(status));
        }
        case IOCTL_INTERNAL_USB_GET_PORT_STATUS: {
            auto* port = static_cast<ULONG*>(stack->Parameters.Others.Argument1);
            if (port == nullptr) return CompleteRequest(irp, STATUS_INVALID_PARAMETER);
            *port = pdo.controller->connection() == pdo.connection ? USBD_PORT_ENABLED | USBD_PORT_CONNECTED : 0;
            return CompleteRequest(irp, STATUS_SUCCESS);
        }
        default: return CompleteRequest(irp, STATUS_INVALID_DEVICE_REQUEST);
    }
}

}  // namespace usb
