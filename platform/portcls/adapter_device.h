// The library's state of one adapter device: the lower stack, the start routine, the
// registered subdevices and physical connections, and the filters and pins clients hold open.
#pragma once

#include <string>
#include <vector>

#include "platform/portcls/portcls.h"

namespace pcl {

struct FilterObject;
struct PinObject;
class PortBase;

struct Subdevice {
    std::u16string name;
    std::string interfacePath;  // the KSCATEGORY_AUDIO interface that publishes it
    PortBase* port;             // counted
};
struct Connection {
    IUnknown* from;  // ports, not counted: a connection goes with its subdevices
    ULONG fromPin;
    IUnknown* to;
    ULONG toPin;
};

struct AdapterDevice {
    DEVICE_OBJECT* self;
    DEVICE_OBJECT* pdo;
    DEVICE_OBJECT* lower;
    PCPFNSTARTDEVICE start;
    ULONG maxObjects;
    IAdapterPowerManagement* power;  // counted
    // Guarded by KsLock.
    std::vector<Subdevice> subdevices;
    std::vector<Connection> connections;
    std::vector<FilterObject*> openFilters;  // ks_objects.h
    std::vector<PinObject*> openPins;
};

AdapterDevice* AdapterOf(DEVICE_OBJECT* device);
// Every adapter device that exists (for the kernel-streaming client side). Guarded by KsLock.
std::vector<AdapterDevice*>& AdapterDevices();
// Unregisters all the device's subdevices; what clients hold open stays until they close it.
void RetireSubdevices(AdapterDevice* adapter);
// Frees the device state; the device object itself is deleted by the caller.
void DeleteAdapterDevice(AdapterDevice* adapter);

}  // namespace pcl
