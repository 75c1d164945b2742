// AdapterCommon: the per-device object that owns the installed subdevices, forwards the
// streams' diagnostic events, raises the format-change event on every filter, and answers the
// adapter's power management.
#pragma once

#include "WaveRTDrv/adapter_interface.h"
#include "WaveRTDrv/endpoint_pair.h"

namespace wavert {

class AdapterCommon : public IAdapterCommon, public IAdapterPowerManagement, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()

    static NTSTATUS Create(AdapterCommon** adapter);
    // Records the device and finds its PDO; the cache starts empty.
    NTSTATUS Init(DEVICE_OBJECT* device);

    // IAdapterCommon
    DEVICE_OBJECT* GetDeviceObject() override { return device_; }
    void WriteEtwEvent(EPcMiniportEngineEvent type, ULONGLONG d1, ULONGLONG d2, ULONGLONG d3, ULONGLONG d4) override;
    // IAdapterPowerManagement
    void PowerChangeState(POWER_STATE new_state) override;
    NTSTATUS QueryPowerChangeState(POWER_STATE new_state) override;
    NTSTATUS QueryDeviceCapabilities(DEVICE_CAPABILITIES*) override { return STATUS_SUCCESS; }

    // Installs the three endpoint pairs of a direction, highest index first.
    NTSTATUS InstallEndpointPairs(EndpointPair* pair, IRP* start_irp);
    // Raises KSEVENT_PINCAPS_FORMATCHANGE on pins 0 and 1 of every installed filter.
    void EndpointFormatChange();
    // Releases every installed subdevice (stop, removal, surprise removal).
    void Cleanup();
    // The device stops or goes: every WaveRT miniport lets go of the core (streams clients keep
    // open then answer without it).
    void DropCore();
    ULONG subdeviceCount();
    DEVICE_POWER_STATE powerState() const { return powerState_; }

private:
    struct CacheEntry {
        CacheEntry* next;
        WCHAR name[260];
        IUnknown* port;
        IUnknown* miniport;
        IAdapterPowerManagement* power;
        IPortEvents* events;
    };
    AdapterCommon();
    ~AdapterCommon() override;
    NTSTATUS installPair(EndpointPair* pair, ULONG slot, IRP* start_irp);
    NTSTATUS installSubdevice(const WCHAR* name, REFCLSID port_class, MiniportFactory factory, const EndpointPair* pair,
                              IRP* start_irp, IUnknown** port, IUnknown** miniport);
    NTSTATUS cacheSubdevice(const WCHAR* name, IUnknown* port, IUnknown* miniport);
    IUnknown* cachedPort(const WCHAR* name);
    void removeFromCache(const WCHAR* name);
    NTSTATUS registerConnections(const EndpointPair* pair, IUnknown* topology, IUnknown* wave);
    void takeEtwHelper(IUnknown* wave_port);

    DEVICE_OBJECT* device_ = nullptr;
    DEVICE_OBJECT* pdo_ = nullptr;
    CacheEntry* cache_ = nullptr;
    KEVENT cacheLock_;  // a mutex: installation and cleanup hold it while waiting on the machine
    IPortClsEtwHelper* etwHelper_ = nullptr;
    DEVICE_POWER_STATE powerState_ = PowerDeviceD0;
};

}  // namespace wavert
