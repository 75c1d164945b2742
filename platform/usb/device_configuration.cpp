/*
 * Keeps a pool copy of a device's configuration descriptor and answers questions about its
 * interfaces and endpoints. adopt() replaces the copy and puts the interfaces at alternate setting
 * 0; check() tests a caller's interface request against it, and select() carries the request out
 * and fills in the results. select() uses what find() returns without testing it, so a successful
 * check() must come first. refresh() keeps a table of the current settings' endpoints, from which
 * endpoint() resolves pipe handles without parsing again.
 */
#include "platform/usb/device_configuration.h"

#include <cstring>

#include "platform/nt/pool.h"
#include "platform/usb/usbd_helpers.h"

namespace usb {

namespace {

constexpr ULONG kConfigurationTag = 'CbsU';  // "UsbC"
// Handles are tagged numbers, not pointers: the upper 48 bits give the kind and the low 16 hold
// two bytes. The pipe handle for interface 1, endpoint 0x81 is 0x919E000000000181.
constexpr uintptr_t kConfigurationHandleTag = 0xC0F1'0000'0000'0000;
constexpr uintptr_t kInterfaceHandleTag = 0x1F00'0000'0000'0000;
constexpr uintptr_t kPipeHandleTag = 0x919E'0000'0000'0000;
constexpr uintptr_t kHandleTagMask = 0xFFFF'FFFF'FFFF'0000;

PVOID MakeHandle(uintptr_t tag, UCHAR high, UCHAR low) {
    return reinterpret_cast<PVOID>(tag | uintptr_t{high} << 8 | low);
}

// Bits 0 to 10 hold the packet size and bits 11 and 12 the extra transactions per microframe:
// 0x1400 is 1024 bytes with 2 extra, giving 3072.
USHORT BytesPerMicroframe(USHORT wMaxPacketSize) {
    return static_cast<USHORT>((wMaxPacketSize & 0x7FF) * (1 + ((wMaxPacketSize >> 11) & 3)));
}

}  // namespace

USBD_STATUS DeviceConfiguration::adopt(const USB_CONFIGURATION_DESCRIPTOR& descriptor) {
    if (descriptor.bLength < sizeof(USB_CONFIGURATION_DESCRIPTOR) ||
        descriptor.wTotalLength < sizeof(USB_CONFIGURATION_DESCRIPTOR) ||
        descriptor.bDescriptorType != USB_CONFIGURATION_DESCRIPTOR_TYPE)
        return USBD_STATUS_INAVLID_CONFIGURATION_DESCRIPTOR;
    auto* copy = static_cast<USB_CONFIGURATION_DESCRIPTOR*>(
        ExAllocatePoolWithTag(NonPagedPoolNx, descriptor.wTotalLength, kConfigurationTag));
    if (copy == nullptr) return USBD_STATUS_INSUFFICIENT_RESOURCES;
    // Copies the whole configuration, so the caller must have wTotalLength readable bytes there,
    // not just the header.
    std::memcpy(copy, &descriptor, descriptor.wTotalLength);
    // The old copy goes only once the new one is filled, so a failure above leaves the previous
    // configuration in use.
    release();
    copy_ = copy;
    // release() has zeroed the alternates, so this loads setting 0 of each interface; numbers the
    // configuration lacks end up with no pipes.
    for (UCHAR number = 0; number < kInterfacesMax; ++number) refresh(number);
    return USBD_STATUS_SUCCESS;
}

// May be called repeatedly, since the pointer is cleared. With the counts at zero, endpoint() no
// longer resolves old pipe handles.
void DeviceConfiguration::release() {
    if (copy_ != nullptr) ExFreePoolWithTag(copy_, kConfigurationTag);
    copy_ = nullptr;
    std::memset(alternate_, 0, sizeof alternate_);
    for (SettingPipes& setting : pipes_) setting.count = 0;
}

void DeviceConfiguration::refresh(UCHAR number) {
    SettingPipes& setting = pipes_[number];
    setting.count = 0;
    const USB_INTERFACE_DESCRIPTOR* interface = find(number, alternate_[number]);
    if (interface == nullptr) return;
    const USB_ENDPOINT_DESCRIPTOR* found[kEndpointsMax];
    ULONG count;
    endpoints(*interface, found, &count);
    for (ULONG p = 0; p < count; ++p) {
        std::memcpy(&setting.endpoints[p], found[p], sizeof setting.endpoints[p]);
        // From here on the table holds the finished product, not the raw field. Converting it
        // twice would corrupt it: 3072 would come out as 2048.
        setting.endpoints[p].wMaxPacketSize = BytesPerMicroframe(setting.endpoints[p].wMaxPacketSize);
    }
    setting.count = count;
}

USBD_CONFIGURATION_HANDLE DeviceConfiguration::handle() const {
    return copy_ != nullptr ? MakeHandle(kConfigurationHandleTag, 0, copy_->bConfigurationValue) : nullptr;
}

const USB_INTERFACE_DESCRIPTOR* DeviceConfiguration::find(UCHAR number, UCHAR alternate) const {
    if (copy_ == nullptr || number >= kInterfacesMax) return nullptr;
    // The -1 arguments match any class, subclass and protocol.
    return USBD_ParseConfigurationDescriptorEx(copy_, copy_, number, alternate, -1, -1, -1);
}

// The pointers put in out lead into copy_ and die with it. The result is false when fewer
// endpoints are found than the interface declares, or when it declares more than kEndpointsMax;
// the ones found are still delivered.
bool DeviceConfiguration::endpoints(const USB_INTERFACE_DESCRIPTOR& interface, const USB_ENDPOINT_DESCRIPTOR** out,
                                    ULONG* count) const {
    const auto* end = reinterpret_cast<const UCHAR*>(copy_) + copy_->wTotalLength;
    const auto* at = reinterpret_cast<const UCHAR*>(&interface) + interface.bLength;
    *count = 0;
    const ULONG wanted = interface.bNumEndpoints < kEndpointsMax ? interface.bNumEndpoints : kEndpointsMax;
    while (*count < wanted && at < end) {
        const auto* common = reinterpret_cast<const USB_COMMON_DESCRIPTOR*>(at);
        // The two-byte test comes first because the length and type are read next. A length of 0
        // would otherwise keep the loop on the same spot for good.
        if (end - at < 2 || common->bLength < 2 || common->bLength > end - at) break;  // malformed: stop here
        // Endpoints past the next interface descriptor belong to another interface or alternate
        // setting.
        if (common->bDescriptorType == USB_INTERFACE_DESCRIPTOR_TYPE) break;
        if (common->bDescriptorType == USB_ENDPOINT_DESCRIPTOR_TYPE && common->bLength >= sizeof(USB_ENDPOINT_DESCRIPTOR))
            out[(*count)++] = reinterpret_cast<const USB_ENDPOINT_DESCRIPTOR*>(at);
        at += common->bLength;
    }
    return *count == interface.bNumEndpoints;
}

USBD_STATUS DeviceConfiguration::check(const USBD_INTERFACE_INFORMATION& info, size_t room_bytes) const {
    // room_bytes is tested first, so Length is read only when the fixed part of the structure fits
    // in the caller's buffer.
    if (room_bytes < GET_USBD_INTERFACE_SIZE(0) || info.Length < GET_USBD_INTERFACE_SIZE(0) || info.Length > room_bytes)
        return USBD_STATUS_INVALID_PARAMETER;
    const USB_INTERFACE_DESCRIPTOR* interface = find(info.InterfaceNumber, info.AlternateSetting);
    if (interface == nullptr) return USBD_STATUS_INTERFACE_NOT_FOUND;
    const USB_ENDPOINT_DESCRIPTOR* found[kEndpointsMax];
    ULONG count;
    if (!endpoints(*interface, found, &count)) return USBD_STATUS_INAVLID_CONFIGURATION_DESCRIPTOR;
    // Length must cover one pipe entry for each endpoint, as select() writes that many.
    if (info.Length < GET_USBD_INTERFACE_SIZE(count)) return USBD_STATUS_BUFFER_TOO_SMALL;
    return USBD_STATUS_SUCCESS;
}

void DeviceConfiguration::select(USBD_INTERFACE_INFORMATION& info) {
    const USB_INTERFACE_DESCRIPTOR* interface = find(info.InterfaceNumber, info.AlternateSetting);
    const USB_ENDPOINT_DESCRIPTOR* found[kEndpointsMax];
    ULONG count;
    endpoints(*interface, found, &count);
    // Has to be set before refresh(), which reads the alternate from here.
    alternate_[info.InterfaceNumber] = info.AlternateSetting;
    refresh(info.InterfaceNumber);
    info.Class = interface->bInterfaceClass;
    info.SubClass = interface->bInterfaceSubClass;
    info.Protocol = interface->bInterfaceProtocol;
    info.InterfaceHandle = MakeHandle(kInterfaceHandleTag, info.InterfaceNumber, info.AlternateSetting);
    info.NumberOfPipes = count;
    for (ULONG p = 0; p < count; ++p) {
        USBD_PIPE_INFORMATION& pipe = info.Pipes[p];
        // found points at the raw descriptors in the copy, not at the table, so the conversion is
        // still due here.
        pipe.MaximumPacketSize = BytesPerMicroframe(found[p]->wMaxPacketSize);
        pipe.EndpointAddress = found[p]->bEndpointAddress;
        pipe.Interval = found[p]->bInterval;
        pipe.PipeType = static_cast<USBD_PIPE_TYPE>(found[p]->bmAttributes & USB_ENDPOINT_TYPE_MASK);
        pipe.PipeHandle = MakeHandle(kPipeHandleTag, info.InterfaceNumber, found[p]->bEndpointAddress);
    }
}

// The handle carries no alternate setting, so it is looked up in the interface's current one: an
// older handle resolves only if the present setting has an endpoint with the same address.
std::optional<USB_ENDPOINT_DESCRIPTOR> DeviceConfiguration::endpoint(USBD_PIPE_HANDLE pipe) const {
    const auto value = reinterpret_cast<uintptr_t>(pipe);
    if ((value & kHandleTagMask) != kPipeHandleTag) return std::nullopt;
    const auto number = static_cast<UCHAR>(value >> 8);
    const auto address = static_cast<UCHAR>(value);
    if (number >= kInterfacesMax) return std::nullopt;
    const SettingPipes& setting = pipes_[number];
    for (ULONG p = 0; p < setting.count; ++p)
        if (setting.endpoints[p].bEndpointAddress == address) return setting.endpoints[p];
    return std::nullopt;
}

}  // namespace usb
