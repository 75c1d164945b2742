// Plug and Play notifications for kernel-mode components: a callback on each arrival and
// removal of a device interface of one class (EventCategoryDeviceInterfaceChange), as a
// component that holds files open on those interfaces registers to learn when to close them.
#pragma once

#include "platform/nt/io.h"

enum IO_NOTIFICATION_EVENT_CATEGORY : uint32_t {
    EventCategoryReserved = 0,
    EventCategoryHardwareProfileChange = 1,
    EventCategoryDeviceInterfaceChange = 2,
    EventCategoryTargetDeviceChange = 3,
};
// Also call back once for each interface of the class already enabled.
inline constexpr ULONG PNPNOTIFY_DEVICE_INTERFACE_INCLUDE_EXISTING_INTERFACES = 0x00000001;

// {CB3A4004-46F0-11D0-B08F-00609713053F}
inline constexpr GUID GUID_DEVICE_INTERFACE_ARRIVAL = {0xCB3A4004, 0x46F0, 0x11D0, {0xB0, 0x8F, 0x00, 0x60, 0x97, 0x13, 0x05, 0x3F}};
// {CB3A4005-46F0-11D0-B08F-00609713053F}
inline constexpr GUID GUID_DEVICE_INTERFACE_REMOVAL = {0xCB3A4005, 0x46F0, 0x11D0, {0xB0, 0x8F, 0x00, 0x60, 0x97, 0x13, 0x05, 0x3F}};

struct DEVICE_INTERFACE_CHANGE_NOTIFICATION {
    USHORT Version;
    USHORT Size;
    GUID Event;  // GUID_DEVICE_INTERFACE_ARRIVAL or _REMOVAL
    GUID InterfaceClassGuid;
    UNICODE_STRING* SymbolicLinkName;
};

using PDRIVER_NOTIFICATION_CALLBACK_ROUTINE = NTSTATUS (*)(PVOID notification, PVOID context);

// Registers `callback` for the category. Only EventCategoryDeviceInterfaceChange is modelled
// (others: STATUS_NOT_IMPLEMENTED); `data` is the interface class GUID. The callback runs at
// PASSIVE_LEVEL in the thread that enabled or disabled the interface, after the change; as on
// Windows it must not block on the device's own Plug and Play operations (it runs inside
// them), so a component that closes files does so from its own thread.
NTSTATUS IoRegisterPlugPlayNotification(IO_NOTIFICATION_EVENT_CATEGORY category, ULONG flags, PVOID data,
                                        DRIVER_OBJECT* driver, PDRIVER_NOTIFICATION_CALLBACK_ROUTINE callback,
                                        PVOID context, PVOID* entry);
// Unregisters; as the Ex form promises on Windows, no call of the callback is running or will
// start once this returns.
NTSTATUS IoUnregisterPlugPlayNotificationEx(PVOID entry);
