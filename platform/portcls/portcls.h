// The port-class library as an adapter driver calls it: driver and device registration, the
// IRP dispatcher, ports, subdevices and physical connections.
#pragma once

#include "platform/portcls/miniport_interfaces.h"

// The library's part of an adapter's device extension; the adapter's own data follows it.
inline constexpr ULONG PORT_CLASS_DEVICE_EXTENSION_SIZE = 64 * sizeof(ULONG_PTR);

using PCPFNSTARTDEVICE = NTSTATUS (*)(DEVICE_OBJECT* device, IRP* irp, IResourceList* resources);

// Installs the library's dispatch routines, unload routine and the adapter's add-device routine.
NTSTATUS PcInitializeAdapterDriver(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path, PDRIVER_ADD_DEVICE add_device);
// Creates the adapter's device object on the PDO with room for `max_objects` subdevices and an
// extension of `extension_bytes` (at least PORT_CLASS_DEVICE_EXTENSION_SIZE); `start` runs at
// IRP_MN_START_DEVICE after the lower stack has started.
NTSTATUS PcAddAdapterDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo, PCPFNSTARTDEVICE start, ULONG max_objects,
                            ULONG extension_bytes);
// The library's handling of every request of an adapter's device object.
NTSTATUS PcDispatchIrp(DEVICE_OBJECT* device, IRP* irp);
// A new, uninitialised port of class CLSID_PortTopology or CLSID_PortWaveRT.
NTSTATUS PcNewPort(IPort** port, REFCLSID class_id);
// Publishes an initialised port as a filter under `name` (the reference string of its
// KSCATEGORY_AUDIO interface).
NTSTATUS PcRegisterSubdevice(DEVICE_OBJECT* device, WCHAR* name, IUnknown* port);  // `name` is not written
// Records that pin `from_pin` of one port's filter feeds pin `to_pin` of another's.
NTSTATUS PcRegisterPhysicalConnection(DEVICE_OBJECT* device, IUnknown* from, ULONG from_pin, IUnknown* to,
                                      ULONG to_pin);
NTSTATUS PcGetPhysicalDeviceObject(DEVICE_OBJECT* device, DEVICE_OBJECT** pdo);
// The adapter object whose IAdapterPowerManagement hears device power changes.
NTSTATUS PcRegisterAdapterPowerManagement(IUnknown* adapter, DEVICE_OBJECT* device);
