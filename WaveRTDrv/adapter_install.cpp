// Installation of the endpoint pairs: for each endpoint a topology and a WaveRT subdevice, each
// published under its own name, joined by the pair's physical connection.
#include "WaveRTDrv/adapter_common.h"
#include "WaveRTDrv/device_context.h"
#include "WaveRTDrv/interface_release.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/rtl_string.h"
#include "platform/nt/windows_seam.h"

namespace wavert {

namespace {
constexpr size_t kNameCharacters = 64;
WCHAR g_topologyName[kNameCharacters];  // the names of the pair being installed
WCHAR g_waveName[kNameCharacters];
}  // namespace

NTSTATUS AdapterCommon::InstallEndpointPairs(EndpointPair* pair, IRP* start_irp) {
    bool render = pair->kind == DEVICE_KIND_RENDER;
    for (ULONG i = 0; i < 3; ++i) {
        ULONG slot = 2 - i;
        CoreLinkOf(device_)->childIndex = slot;  // CurrentEndpointSlot, read by the miniports
        RtlStringCchPrintfW(g_topologyName, kNameCharacters, render ? WIDE("TopologySpeaker%d") : WIDE("TopologyMic%d"), slot + 1);
        RtlStringCchPrintfW(g_waveName, kNameCharacters, render ? WIDE("WaveSpeaker%d") : WIDE("WaveMic%d"), slot + 1);
        pair->topologyName = g_topologyName;
        pair->waveName = g_waveName;
        NTSTATUS status = installPair(pair, slot, render ? start_irp : nullptr);
        if (!NT_SUCCESS(status)) return status;
        if (render) takeEtwHelper(cachedPort(g_waveName));
    }
    return STATUS_SUCCESS;
}

NTSTATUS AdapterCommon::installPair(EndpointPair* pair, ULONG, IRP* start_irp) {
    struct Half {
        const WCHAR* name;
        REFCLSID portClass;
        MiniportFactory factory;
        IUnknown* port;
        bool installedHere;
    } halves[2] = {{pair->topologyName, CLSID_PortTopology, pair->topologyFactory, nullptr, false},
                   {pair->waveName, CLSID_PortWaveRT, pair->waveFactory, nullptr, false}};
    NTSTATUS status = STATUS_SUCCESS;
    for (Half& half : halves) {
        half.port = cachedPort(half.name);
        if (half.port != nullptr) continue;
        IUnknown* miniport = nullptr;
        status = installSubdevice(half.name, half.portClass, half.factory, pair, start_irp, &half.port, &miniport);
        if (NT_SUCCESS(status)) {
            status = cacheSubdevice(half.name, half.port, miniport);
            half.port->Release();  // the cache holds it from here
            miniport->Release();
            half.port = cachedPort(half.name);
            half.installedHere = NT_SUCCESS(status);
        }
        if (!NT_SUCCESS(status)) break;
    }
    if (NT_SUCCESS(status)) status = registerConnections(pair, halves[0].port, halves[1].port);
    if (NT_SUCCESS(status)) return status;
    for (Half& half : halves) {
        if (!half.installedHere) continue;
        IUnregisterSubdevice* unregister = nullptr;
        if (NT_SUCCESS(half.port->QueryInterface(IID_IUnregisterSubdevice, reinterpret_cast<PVOID*>(&unregister)))) {
            unregister->UnregisterSubdevice(device_, half.port);
            unregister->Release();
        }
        removeFromCache(half.name);
    }
    return status;
}

NTSTATUS AdapterCommon::registerConnections(const EndpointPair* pair, IUnknown* topology, IUnknown* wave) {
    for (ULONG i = 0; i < pair->connectionCount; ++i) {
        const PhysicalConnectionEntry& c = pair->connections[i];
        NTSTATUS status = c.direction == 0 ? PcRegisterPhysicalConnection(device_, topology, c.topologyPin, wave, c.wavePin)
                                           : PcRegisterPhysicalConnection(device_, wave, c.wavePin, topology, c.topologyPin);
        if (NT_SUCCESS(status)) continue;
        IUnregisterPhysicalConnection* unregister = nullptr;
        if (NT_SUCCESS(topology->QueryInterface(IID_IUnregisterPhysicalConnection, reinterpret_cast<PVOID*>(&unregister)))) {
            for (ULONG j = 0; j < i; ++j) {
                const PhysicalConnectionEntry& d = pair->connections[j];
                if (d.direction == 0) unregister->UnregisterPhysicalConnection(device_, topology, d.topologyPin, wave, d.wavePin);
                else unregister->UnregisterPhysicalConnection(device_, wave, d.wavePin, topology, d.topologyPin);
            }
            unregister->Release();
        }
        return status;
    }
    return STATUS_SUCCESS;
}

NTSTATUS AdapterCommon::installSubdevice(const WCHAR* name, REFCLSID port_class, MiniportFactory factory,
                                         const EndpointPair* pair, IRP* start_irp, IUnknown** port_out,
                                         IUnknown** miniport_out) {
    UNICODE_STRING reference;
    RtlInitUnicodeString(&reference, name);
    UNICODE_STRING link{};
    NTSTATUS status = IoRegisterDeviceInterface(pdo_, &KSCATEGORY_AUDIO, &reference, &link);
    if (!NT_SUCCESS(status)) return status;
    RtlFreeUnicodeString(&link);

    IPort* port = nullptr;
    status = PcNewPort(&port, port_class);
    if (!NT_SUCCESS(status)) return status;
    IUnknown* miniport = nullptr;
    status = factory(&miniport, port_class, nullptr, NonPagedPoolNx, static_cast<IAdapterCommon*>(this),
                     CoreLinkOf(device_), pair);
    if (NT_SUCCESS(status)) status = port->Init(device_, start_irp, miniport, static_cast<IAdapterCommon*>(this), nullptr);
    if (NT_SUCCESS(status)) status = PcRegisterSubdevice(device_, const_cast<WCHAR*>(name), port);
    if (!NT_SUCCESS(status)) {
        ReleaseInterface(miniport);
        port->Release();
        return status;
    }
    *port_out = port;
    *miniport_out = miniport;
    return STATUS_SUCCESS;
}

}  // namespace wavert
