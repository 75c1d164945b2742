// Subdevice registration, physical connections, and their retirement when the device stops or
// goes away (filters and pins clients hold open stay until the clients close them).
#include "platform/nt/device_interface.h"
#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_client.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {
PortBase* PortOf(IUnknown* unknown) {
    ISubdevice* subdevice = nullptr;
    if (unknown == nullptr || !NT_SUCCESS(unknown->QueryInterface(IID_ISubdevice, reinterpret_cast<PVOID*>(&subdevice))))
        return nullptr;
    return static_cast<PortBase*>(subdevice);  // the reference taken by the query
}
}  // namespace

void RetireSubdevices(AdapterDevice* adapter) {
    std::vector<Subdevice> retired;
    {
        KsLock lock;
        retired.swap(adapter->subdevices);
        adapter->connections.clear();
    }
    for (Subdevice& subdevice : retired) {
        UNICODE_STRING link;
        std::u16string wide(subdevice.interfacePath.begin(), subdevice.interfacePath.end());
        RtlInitUnicodeString(&link, wide.c_str());
        IoSetDeviceInterfaceState(&link, FALSE);
        subdevice.port->Retire();
        ReleasePort(subdevice.port);
    }
}

std::vector<FilterId> RegisteredFilters() {
    KsLock lock;
    std::vector<FilterId> filters;
    for (AdapterDevice* adapter : AdapterDevices())
        for (const Subdevice& subdevice : adapter->subdevices) filters.push_back({adapter->self, subdevice.name, subdevice.interfacePath});
    return filters;
}

std::vector<PhysicalConnectionId> PhysicalConnections(DEVICE_OBJECT* device) {
    KsLock lock;
    std::vector<PhysicalConnectionId> found;
    AdapterDevice* adapter = nullptr;
    for (AdapterDevice* a : AdapterDevices())
        if (a->self == device) adapter = a;
    if (adapter == nullptr) return found;
    auto name_of = [&](IUnknown* unknown) {
        PortBase* port = PortOf(unknown);
        std::u16string name;
        for (const Subdevice& subdevice : adapter->subdevices)
            if (subdevice.port == port) name = subdevice.name;
        if (port != nullptr) ReleasePort(port);
        return name;
    };
    for (const Connection& c : adapter->connections) found.push_back({name_of(c.from), c.fromPin, name_of(c.to), c.toPin});
    return found;
}

}  // namespace pcl

using namespace pcl;

NTSTATUS PcRegisterSubdevice(DEVICE_OBJECT* device, WCHAR* name, IUnknown* unknown) {
    AdapterDevice* adapter = AdapterOf(device);
    PortBase* port = PortOf(unknown);
    if (adapter == nullptr || port == nullptr || name == nullptr) {
        if (port != nullptr) ReleasePort(port);
        return STATUS_INVALID_PARAMETER;
    }
    if (port->Descriptor() == nullptr) {
        ReleasePort(port);
        return STATUS_INVALID_DEVICE_STATE;  // the port was never initialised
    }
    UNICODE_STRING reference;
    RtlInitUnicodeString(&reference, name);
    UNICODE_STRING link{};
    NTSTATUS status = IoRegisterDeviceInterface(adapter->pdo, &KSCATEGORY_AUDIO, &reference, &link);
    if (NT_SUCCESS(status)) status = IoSetDeviceInterfaceState(&link, TRUE);
    std::string path = NT_SUCCESS(status) ? nt::NarrowString(link) : std::string();
    RtlFreeUnicodeString(&link);
    if (!NT_SUCCESS(status)) {
        ReleasePort(port);
        return status;
    }
    KsLock lock;
    if (adapter->subdevices.size() >= adapter->maxObjects) {
        ReleasePort(port);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    adapter->subdevices.push_back({std::u16string(name), path, port});
    return STATUS_SUCCESS;
}

NTSTATUS PcRegisterPhysicalConnection(DEVICE_OBJECT* device, IUnknown* from, ULONG from_pin, IUnknown* to,
                                      ULONG to_pin) {
    AdapterDevice* adapter = AdapterOf(device);
    PortBase* from_port = PortOf(from);
    PortBase* to_port = PortOf(to);
    NTSTATUS status = STATUS_SUCCESS;
    if (adapter == nullptr || from_port == nullptr || to_port == nullptr) status = STATUS_INVALID_PARAMETER;
    else if (from_pin >= from_port->Descriptor()->PinCount || to_pin >= to_port->Descriptor()->PinCount)
        status = STATUS_INVALID_PARAMETER;
    if (NT_SUCCESS(status)) {
        KsLock lock;
        adapter->connections.push_back({from, from_pin, to, to_pin});
    }
    if (from_port != nullptr) ReleasePort(from_port);
    if (to_port != nullptr) ReleasePort(to_port);
    return status;
}
