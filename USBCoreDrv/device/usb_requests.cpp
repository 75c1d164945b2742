#include "USBCoreDrv/device/usb_requests.h"
#include "USBCoreDrv/core/pool_tags.h"

#include <cstring>

#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/pnp/forward.h"
#include "platform/nt/pool.h"
#include "platform/usb/usbd_helpers.h"

namespace core {

namespace {

constexpr int kDescriptorTries = 3;
constexpr LONG kMaxInterfaceNumbers = 257;
constexpr UCHAR kSetCur = 0x01;
constexpr USHORT kSamplingFrequencyControl = 0x0100;
constexpr USHORT kMuteControl = 0x0100;
constexpr USHORT kVolumeControl = 0x0200;
constexpr USHORT kFeatureUnit10OnInterface1 = 0x0A01;

// One descriptor read, accepted only when the whole length came back with the right type.
[[nodiscard]] NTSTATUS ReadDescriptorOnce(const DevicePipe& pipe, UCHAR type, UCHAR index, void* buffer, ULONG length) {
    URB urb{};
    UsbBuildGetDescriptorRequest(&urb, sizeof(_URB_CONTROL_DESCRIPTOR_REQUEST), type, index, 0, buffer, nullptr,
                                 length, nullptr);
    NTSTATUS status = SubmitUrb(pipe, &urb);
    if (!NT_SUCCESS(status)) return status;
    if (urb.UrbControlDescriptorRequest.TransferBufferLength != length || static_cast<UCHAR*>(buffer)[1] != type)
        return STATUS_DEVICE_DATA_ERROR;
    return STATUS_SUCCESS;
}

[[nodiscard]] NTSTATUS ReadDescriptor(const DevicePipe& pipe, UCHAR type, UCHAR index, void* buffer, ULONG length) {
    NTSTATUS status = STATUS_DEVICE_DATA_ERROR;
    for (int attempt = 0; attempt < kDescriptorTries; ++attempt) {
        status = ReadDescriptorOnce(pipe, type, index, buffer, length);
        if (NT_SUCCESS(status)) return status;
    }
    CORE_LOG("Descriptor %u/%u read failed %X\n", type, index, static_cast<unsigned>(status));
    return status;
}

// A string descriptor: its 4-byte head, then bLength bytes; kept as a terminated wide string.
[[nodiscard]] NTSTATUS ReadString(const DevicePipe& pipe, UCHAR index, WCHAR (&text)[64]) {
    UCHAR head[4];
    NTSTATUS status = ReadDescriptor(pipe, USB_STRING_DESCRIPTOR_TYPE, index, head, sizeof head);
    if (!NT_SUCCESS(status)) return status;
    if (head[0] < 4) return STATUS_DEVICE_DATA_ERROR;
    UCHAR full[256];
    status = ReadDescriptor(pipe, USB_STRING_DESCRIPTOR_TYPE, index, full, head[0]);
    if (!NT_SUCCESS(status)) return status;
    size_t characters = static_cast<size_t>(head[0] - 2) / 2;
    if (characters > 63) characters = 63;
    std::memcpy(text, full + 2, characters * sizeof(WCHAR));
    text[characters] = 0;
    return STATUS_SUCCESS;
}

[[nodiscard]] NTSTATUS SelectConfiguration(const DevicePipe& pipe, UsbDeviceInfo* info) {
    USBD_INTERFACE_LIST_ENTRY list[kMaxInterfaceNumbers + 1] = {};
    ULONG found = 0;
    for (LONG number = 0; number < kMaxInterfaceNumbers; ++number) {
        USB_INTERFACE_DESCRIPTOR* descriptor = USBD_ParseConfigurationDescriptorEx(
            info->configuration, info->configuration, number, 0, -1, -1, -1);
        if (descriptor != nullptr) list[found++].InterfaceDescriptor = descriptor;
    }
    URB* urb = USBD_CreateConfigurationRequestEx(info->configuration, list);
    if (urb == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    NTSTATUS status = SubmitUrb(pipe, urb);
    if (!NT_SUCCESS(status)) {
        ExFreePool(urb);
        return status;
    }
    info->configurationHandle = urb->UrbSelectConfiguration.ConfigurationHandle;
    info->configurationRequest = urb;
    return STATUS_SUCCESS;
}

[[nodiscard]] NTSTATUS SendClassRequest(const DevicePipe& pipe, USHORT function, USHORT value, USHORT index, void* data, ULONG bytes) {
    URB urb{};
    urb.UrbHeader.Function = function;
    urb.UrbHeader.Length = sizeof(_URB_CONTROL_VENDOR_OR_CLASS_REQUEST);
    auto& request = urb.UrbControlVendorClassRequest;
    request.TransferFlags = USBD_TRANSFER_DIRECTION_OUT;
    request.TransferBuffer = data;
    request.TransferBufferLength = bytes;
    request.Request = kSetCur;
    request.Value = value;
    request.Index = index;
    return SubmitUrb(pipe, &urb);
}

}  // namespace

NTSTATUS SubmitUrb(const DevicePipe& pipe, URB* urb) {
    PAGED_CODE();
    if (*pipe.unanswered) return STATUS_IO_TIMEOUT;  // this path's device went silent: not asked again
    IRP* irp = IoAllocateIrp(pipe.lower->StackSize, FALSE);
    if (irp == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
    next->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_SUBMIT_URB;
    next->Parameters.Others.Argument1 = urb;
    NTSTATUS status = SendAndWaitAtMost(pipe.lower, irp, kControlTimeoutMs);
    IoFreeIrp(irp);
    if (status == STATUS_IO_TIMEOUT) {
        *pipe.unanswered = TRUE;
        CORE_LOG("URB function %04X unanswered after %u ms: cancelled\n", urb->UrbHeader.Function, kControlTimeoutMs);
    }
    if (NT_SUCCESS(status) && !USBD_SUCCESS(urb->UrbHeader.Status)) status = STATUS_UNSUCCESSFUL;
    return status;
}

NTSTATUS ReadAndConfigureDevice(const DevicePipe& pipe, UsbDeviceInfo* info) {
    *info = UsbDeviceInfo{};
    NTSTATUS status = ReadDescriptor(pipe, USB_DEVICE_DESCRIPTOR_TYPE, 0, &info->device, sizeof info->device);
    if (!NT_SUCCESS(status)) return STATUS_DEVICE_DATA_ERROR;

    USB_CONFIGURATION_DESCRIPTOR head;
    status = ReadDescriptor(pipe, USB_CONFIGURATION_DESCRIPTOR_TYPE, 0, &head, sizeof head);
    if (!NT_SUCCESS(status) || head.wTotalLength < sizeof head) return STATUS_DEVICE_DATA_ERROR;
    info->configuration = static_cast<USB_CONFIGURATION_DESCRIPTOR*>(
        ExAllocatePoolWithTag(NonPagedPoolNx, head.wTotalLength, kUsbTag));
    if (info->configuration == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    status = ReadDescriptor(pipe, USB_CONFIGURATION_DESCRIPTOR_TYPE, 0, info->configuration, head.wTotalLength);
    // Everything later parses up to the wTotalLength in the buffer: it must be the length read.
    if (NT_SUCCESS(status) && info->configuration->wTotalLength != head.wTotalLength) status = STATUS_DEVICE_DATA_ERROR;
    if (NT_SUCCESS(status)) status = ReadString(pipe, info->device.iManufacturer, info->manufacturer);
    if (NT_SUCCESS(status)) status = ReadString(pipe, info->device.iProduct, info->product);
    if (!NT_SUCCESS(status)) status = STATUS_DEVICE_DATA_ERROR;
    if (NT_SUCCESS(status)) status = SelectConfiguration(pipe, info);
    if (!NT_SUCCESS(status)) {
        ExFreePoolWithTag(info->configuration, kUsbTag);
        info->configuration = nullptr;
    }
    return status;
}

void DeconfigureDevice(const DevicePipe& pipe, UsbDeviceInfo* info) {
    URB urb{};
    UsbBuildSelectConfigurationRequest(&urb, sizeof(_URB_SELECT_CONFIGURATION), nullptr);
    // The device's last request before it goes: whatever it answers, what was kept is freed.
    static_cast<void>(SubmitUrb(pipe, &urb));
    if (info->configurationRequest != nullptr) ExFreePool(info->configurationRequest);
    if (info->configuration != nullptr) ExFreePoolWithTag(info->configuration, kUsbTag);
    info->configurationRequest = nullptr;
    info->configuration = nullptr;
}

NTSTATUS SendRateRequest(const DevicePipe& pipe, UCHAR endpoint, ULONG rate_hz) {
    UCHAR data[3] = {static_cast<UCHAR>(rate_hz), static_cast<UCHAR>(rate_hz >> 8), static_cast<UCHAR>(rate_hz >> 16)};
    return SendClassRequest(pipe, URB_FUNCTION_CLASS_ENDPOINT, kSamplingFrequencyControl, endpoint, data, sizeof data);
}

NTSTATUS SendLevelRequest(const DevicePipe& pipe, bool is_mute, LONG value, ULONG channel) {
    if (is_mute) {
        UCHAR mute = value != 0 ? 1 : 0;
        return SendClassRequest(pipe, URB_FUNCTION_CLASS_INTERFACE, kMuteControl, kFeatureUnit10OnInterface1, &mute, 1);
    }
    UCHAR volume[2] = {static_cast<UCHAR>(static_cast<USHORT>(value) >> 8), static_cast<UCHAR>(value)};
    return SendClassRequest(pipe, URB_FUNCTION_CLASS_INTERFACE, static_cast<USHORT>(kVolumeControl + channel),
                            kFeatureUnit10OnInterface1, volume, sizeof volume);
}

}  // namespace core
