/*
 * Turns interface listener calls into driver-style notification callbacks. Registering wraps the
 * callback in a shared Registration and gives nt::AddInterfaceListener a listener that holds it;
 * the entry the driver gets is a heap-allocated shared_ptr to the same object. A change then goes
 * through Notify, which filters by class and calls out under the registration's gate.
 * Unregistering takes that same gate, so a callback must not unregister its own entry: it would
 * wait for itself.
 */
#include "platform/nt/pnp_notify.h"

#include <memory>
#include <string>

#include "platform/nt/device_interface.h"
#include "platform/nt/device_interface.h"

namespace {

// One registration. `gate` (a synchronization event used as a lock) is held while the callback
// runs, so unregistering waits for a running call and stops later ones.
struct Registration {
    GUID interfaceClass;
    PDRIVER_NOTIFICATION_CALLBACK_ROUTINE callback;
    PVOID context;
    KEVENT gate;
    bool active = true;  // guarded by gate
    int token = 0;
};

void Notify(Registration& r, const GUID& guid, const std::string& path, bool arrived) {
    if (guid != r.interfaceClass) return;
    // The link name points into this local string, so it is valid only while the callback runs; a
    // callback that needs it later has to copy it.
    std::u16string wide(path.begin(), path.end());
    UNICODE_STRING link;
    RtlInitUnicodeString(&link, wide.c_str());
    DEVICE_INTERFACE_CHANGE_NOTIFICATION notification{
        1, sizeof(DEVICE_INTERFACE_CHANGE_NOTIFICATION),
        arrived ? GUID_DEVICE_INTERFACE_ARRIVAL : GUID_DEVICE_INTERFACE_REMOVAL, guid, &link};
    KeWaitForSingleObject(&r.gate, Executive, KernelMode, FALSE, nullptr);
    // Read only once the gate is held: a call that was waiting while the entry was unregistered
    // finds it false and skips the callback.
    if (r.active) r.callback(&notification, r.context);
    KeSetEvent(&r.gate, IO_NO_INCREMENT, FALSE);
}

}  // namespace

NTSTATUS IoRegisterPlugPlayNotification(IO_NOTIFICATION_EVENT_CATEGORY category, ULONG flags, PVOID data,
                                        DRIVER_OBJECT*, PDRIVER_NOTIFICATION_CALLBACK_ROUTINE callback,
                                        PVOID context, PVOID* entry) {
    if (category != EventCategoryDeviceInterfaceChange) return STATUS_NOT_IMPLEMENTED;
    if (data == nullptr || callback == nullptr || entry == nullptr) return STATUS_INVALID_PARAMETER;
    auto registration = std::make_shared<Registration>();
    registration->interfaceClass = *static_cast<const GUID*>(data);
    registration->callback = callback;
    registration->context = context;
    // Starts signalled, which means unlocked: the first wait passes and resets it.
    KeInitializeEvent(&registration->gate, SynchronizationEvent, TRUE);
    registration->token = nt::AddInterfaceListener(
        [registration](const GUID& guid, const std::string& path, bool arrived) {
            Notify(*registration, guid, path, arrived);
        });
    // The listener is already in place here, so an interface enabled just before this scan may be
    // reported twice, once by each path.
    if (flags & PNPNOTIFY_DEVICE_INTERFACE_INCLUDE_EXISTING_INTERFACES)
        for (const std::string& path : nt::EnabledInterfaces(registration->interfaceClass))
            Notify(*registration, registration->interfaceClass, path, true);
    *entry = new std::shared_ptr<Registration>(registration);
    return STATUS_SUCCESS;
}

NTSTATUS IoUnregisterPlugPlayNotificationEx(PVOID entry) {
    if (entry == nullptr) return STATUS_INVALID_PARAMETER;
    auto* held = static_cast<std::shared_ptr<Registration>*>(entry);
    Registration& r = **held;
    nt::RemoveInterfaceListener(r.token);
    KeWaitForSingleObject(&r.gate, Executive, KernelMode, FALSE, nullptr);
    r.active = false;
    KeSetEvent(&r.gate, IO_NO_INCREMENT, FALSE);
    delete held;  // a listener call already under way keeps its own reference
    return STATUS_SUCCESS;
}
