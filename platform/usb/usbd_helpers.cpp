#include "platform/usb/usbd_helpers.h"

#include <cstring>

#include "platform/nt/pool.h"

namespace {

constexpr ULONG kUrbTag = 'DbsU';  // "UsbD"

const UCHAR* Bytes(const void* p) { return static_cast<const UCHAR*>(p); }

// The descriptor at `at` if it lies whole inside [at, end), else null.
const USB_COMMON_DESCRIPTOR* WholeDescriptorAt(const UCHAR* at, const UCHAR* end) {
    if (end - at < static_cast<ptrdiff_t>(sizeof(USB_COMMON_DESCRIPTOR))) return nullptr;
    auto* common = reinterpret_cast<const USB_COMMON_DESCRIPTOR*>(at);
    if (common->bLength < sizeof(USB_COMMON_DESCRIPTOR) || common->bLength > end - at) return nullptr;
    return common;
}

bool Matches(LONG wanted, UCHAR value) { return wanted == -1 || wanted == value; }

}  // namespace

USB_COMMON_DESCRIPTOR* USBD_ParseDescriptors(PVOID buffer, ULONG total_bytes, PVOID start, LONG descriptor_type) {
    const UCHAR* begin = Bytes(buffer);
    const UCHAR* end = begin + total_bytes;
    const UCHAR* at = Bytes(start);
    if (at < begin || at >= end) return nullptr;
    while (const USB_COMMON_DESCRIPTOR* d = WholeDescriptorAt(at, end)) {
        if (d->bDescriptorType == descriptor_type) return const_cast<USB_COMMON_DESCRIPTOR*>(d);
        at += d->bLength;
    }
    return nullptr;
}

USB_INTERFACE_DESCRIPTOR* USBD_ParseConfigurationDescriptorEx(USB_CONFIGURATION_DESCRIPTOR* configuration,
                                                              PVOID start, LONG interface_number,
                                                              LONG alternate_setting, LONG interface_class,
                                                              LONG interface_subclass, LONG interface_protocol) {
    const ULONG total = configuration->wTotalLength;
    PVOID at = start;
    while (USB_COMMON_DESCRIPTOR* d = USBD_ParseDescriptors(configuration, total, at, USB_INTERFACE_DESCRIPTOR_TYPE)) {
        at = reinterpret_cast<UCHAR*>(d) + d->bLength;
        if (d->bLength < sizeof(USB_INTERFACE_DESCRIPTOR)) continue;  // too short to be one
        auto* i = reinterpret_cast<USB_INTERFACE_DESCRIPTOR*>(d);
        if (Matches(interface_number, i->bInterfaceNumber) && Matches(alternate_setting, i->bAlternateSetting) &&
            Matches(interface_class, i->bInterfaceClass) && Matches(interface_subclass, i->bInterfaceSubClass) &&
            Matches(interface_protocol, i->bInterfaceProtocol))
            return i;
    }
    return nullptr;
}

URB* USBD_CreateConfigurationRequestEx(USB_CONFIGURATION_DESCRIPTOR* configuration,
                                       USBD_INTERFACE_LIST_ENTRY* interface_list) {
    size_t bytes = offsetof(_URB_SELECT_CONFIGURATION, Interface);
    size_t interfaces = 0;
    for (USBD_INTERFACE_LIST_ENTRY* e = interface_list; e->InterfaceDescriptor != nullptr; ++e, ++interfaces)
        bytes += GET_USBD_INTERFACE_SIZE(e->InterfaceDescriptor->bNumEndpoints);
    if (interfaces == 0 || bytes > 0xFFFF) return nullptr;
    bytes = bytes < sizeof(URB) ? sizeof(URB) : bytes;
    auto* urb = static_cast<URB*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kUrbTag));
    if (urb == nullptr) return nullptr;
    std::memset(urb, 0, bytes);
    UsbBuildSelectConfigurationRequest(urb, static_cast<USHORT>(bytes), configuration);
    auto* record = reinterpret_cast<UCHAR*>(&urb->UrbSelectConfiguration.Interface);
    for (USBD_INTERFACE_LIST_ENTRY* e = interface_list; e->InterfaceDescriptor != nullptr; ++e) {
        auto* info = reinterpret_cast<USBD_INTERFACE_INFORMATION*>(record);
        const UCHAR pipes = e->InterfaceDescriptor->bNumEndpoints;
        info->Length = GET_USBD_INTERFACE_SIZE(pipes);
        info->InterfaceNumber = e->InterfaceDescriptor->bInterfaceNumber;
        info->AlternateSetting = e->InterfaceDescriptor->bAlternateSetting;
        info->NumberOfPipes = pipes;
        for (UCHAR p = 0; p < pipes; ++p) info->Pipes[p].MaximumTransferSize = USBD_DEFAULT_MAXIMUM_TRANSFER_SIZE;
        e->Interface = info;
        record += info->Length;
    }
    return urb;
}
