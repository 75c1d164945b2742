#include "platform/portcls/port_base.h"

#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_lock.h"

namespace pcl {

PortBase::PortBase() : CUnknown(nullptr) { KeInitializeSpinLock(&eventLock_); }

PortBase::~PortBase() { SafeRelease(miniport_); }

PVOID PortBase::BaseInterface(REFIID iid) {
    if (iid == IID_ISubdevice) return static_cast<ISubdevice*>(this);
    if (iid == IID_IPortEvents) return static_cast<IPortEvents*>(this);
    if (iid == IID_IUnregisterSubdevice) return static_cast<IUnregisterSubdevice*>(this);
    if (iid == IID_IUnregisterPhysicalConnection) return static_cast<IUnregisterPhysicalConnection*>(this);
    return nullptr;
}

void PortBase::AddEventToEventList(KSEVENT_ENTRY* entry) {
    KIRQL irql;
    KeAcquireSpinLock(&eventLock_, &irql);
    entry->Next = events_;
    events_ = entry;
    KeReleaseSpinLock(&eventLock_, irql);
}

void PortBase::RemoveEvent(KSEVENT_ENTRY* entry) {
    KIRQL irql;
    KeAcquireSpinLock(&eventLock_, &irql);
    for (KSEVENT_ENTRY** link = &events_; *link != nullptr; link = &(*link)->Next) {
        if (*link == entry) {
            *link = entry->Next;
            break;
        }
    }
    KeReleaseSpinLock(&eventLock_, irql);
}

void PortBase::GenerateEventList(GUID* set, ULONG event_id, BOOL pin_event, ULONG pin_id, BOOL node_event,
                                 ULONG node_id) {
    KIRQL irql;
    KeAcquireSpinLock(&eventLock_, &irql);
    for (KSEVENT_ENTRY* entry = events_; entry != nullptr; entry = entry->Next) {
        if (entry->Set != *set || entry->EventId != event_id) continue;
        if (pin_event && entry->PinId != pin_id) continue;
        if (node_event && entry->NodeId != node_id) continue;
        KeSetEvent(entry->Event, EVENT_INCREMENT, FALSE);
    }
    KeReleaseSpinLock(&eventLock_, irql);
}

NTSTATUS PortBase::UnregisterSubdevice(DEVICE_OBJECT* device, IUnknown*) {
    AdapterDevice* adapter = AdapterOf(device);
    PortBase* released = nullptr;
    {
        KsLock lock;
        auto& list = adapter->subdevices;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->port != this) continue;
            released = it->port;
            list.erase(it);
            break;
        }
    }
    if (released == nullptr) return STATUS_NOT_FOUND;
    released->Retire();
    ReleasePort(released);
    return STATUS_SUCCESS;
}

NTSTATUS PortBase::UnregisterPhysicalConnection(DEVICE_OBJECT* device, IUnknown* from, ULONG from_pin, IUnknown* to,
                                                ULONG to_pin) {
    AdapterDevice* adapter = AdapterOf(device);
    KsLock lock;
    auto& list = adapter->connections;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->from == from && it->fromPin == from_pin && it->to == to && it->toPin == to_pin) {
            list.erase(it);
            return STATUS_SUCCESS;
        }
    }
    return STATUS_NOT_FOUND;
}

}  // namespace pcl
