// The kernel-mode driver framework as a port-class adapter uses it: a framework driver that
// dispatches nothing, and miniport device objects created for the adapter's device objects.
// Framework objects are pool blocks under the driver's pool tag.
#pragma once

#include "platform/nt/io.h"

using WDFDRIVER = struct WdfDriverObject*;
using WDFDEVICE = struct WdfDeviceObject*;
using WDFOBJECT = void*;

inline constexpr ULONG WdfDriverInitNoDispatchOverride = 0x00000002;

struct WDF_DRIVER_CONFIG {
    ULONG Size;
    void* EvtDriverDeviceAdd;
    void* EvtDriverUnload;
    ULONG DriverInitFlags;
    ULONG DriverPoolTag;
};
inline void WDF_DRIVER_CONFIG_INIT(WDF_DRIVER_CONFIG* config, void* device_add) {
    *config = WDF_DRIVER_CONFIG{sizeof(WDF_DRIVER_CONFIG), device_add, nullptr, 0, 0};
}

// Binds the framework to the driver; with WdfDriverInitNoDispatchOverride it leaves the
// driver's dispatch table alone.
NTSTATUS WdfDriverCreate(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path, void* attributes,
                         WDF_DRIVER_CONFIG* config, WDFDRIVER* wdf_driver);
// Undoes WdfDriverCreate (a miniport driver's unload calls it last).
void WdfDriverMiniportUnload(WDFDRIVER driver);
// A framework device for a device object the port-class library created.
NTSTATUS WdfDeviceMiniportCreate(WDFDRIVER driver, void* attributes, DEVICE_OBJECT* device,
                                 DEVICE_OBJECT* attached, DEVICE_OBJECT* pdo, WDFDEVICE* wdf_device);
// Deletes a framework device.
void WdfObjectDelete(WDFOBJECT object);
// The framework driver bound to a driver object, or nullptr.
WDFDRIVER WdfGetDriver(DRIVER_OBJECT* driver);
