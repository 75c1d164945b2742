// The USB stack's record of one attached device's configuration: a copy of the selected
// configuration descriptor, the alternate setting of each interface, and the opaque handles
// that name them. A pipe handle names (interface, endpoint); it is valid while the interface's
// current alternate setting has that endpoint. All walks stay inside the copy, and happen when
// the configuration or a setting is selected: looking a pipe up walks nothing.
#pragma once

#include <optional>

#include "platform/usb/urb.h"

namespace usb {

inline constexpr UCHAR kInterfacesMax = 32;
inline constexpr UCHAR kEndpointsMax = 30;  // 15 numbers x 2 directions besides endpoint 0

class DeviceConfiguration {
public:
    // Takes a copy (wTotalLength bytes, from nonpaged pool) of the configuration being selected,
    // with every interface at alternate setting 0.
    USBD_STATUS adopt(const USB_CONFIGURATION_DESCRIPTOR& descriptor);
    // Back to unconfigured; frees the copy.
    void release();
    bool configured() const { return copy_ != nullptr; }
    USBD_CONFIGURATION_HANDLE handle() const;

    // Checks that `info` (with `room_bytes` bytes of the URB available to it) names an
    // interface and alternate setting of the configuration and has room for its pipes.
    USBD_STATUS check(const USBD_INTERFACE_INFORMATION& info, size_t room_bytes) const;
    // Records `info`'s alternate setting as selected and fills in the interface and its pipes.
    // `info` must have passed check().
    void select(USBD_INTERFACE_INFORMATION& info);

    // The endpoint behind a pipe handle, with wMaxPacketSize as bytes per microframe, or
    // nothing when the handle names no endpoint of the current alternate settings.
    std::optional<USB_ENDPOINT_DESCRIPTOR> endpoint(USBD_PIPE_HANDLE pipe) const;

private:
    const USB_INTERFACE_DESCRIPTOR* find(UCHAR number, UCHAR alternate) const;
    // The endpoint descriptors of an alternate setting, up to bNumEndpoints; `count` gets how
    // many were found. Returns false when the setting has fewer than it claims.
    bool endpoints(const USB_INTERFACE_DESCRIPTOR& interface, const USB_ENDPOINT_DESCRIPTOR** out,
                   ULONG* count) const;

    // Finds the endpoints of interface `number`'s current alternate setting into pipes_.
    void refresh(UCHAR number);

    // The endpoints of each interface's current alternate setting, wMaxPacketSize as bytes per
    // microframe (none for an interface the configuration lacks).
    struct SettingPipes {
        ULONG count = 0;
        USB_ENDPOINT_DESCRIPTOR endpoints[kEndpointsMax];
    };

    USB_CONFIGURATION_DESCRIPTOR* copy_ = nullptr;
    UCHAR alternate_[kInterfacesMax] = {};
    SettingPipes pipes_[kInterfacesMax];
};

}  // namespace usb
