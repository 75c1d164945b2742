// The static description of one endpoint direction, shared by its three endpoint pairs: the
// subdevice names (rewritten before each installation), the miniport factories and their
// descriptions, the pin format table and the physical connection between the two filters.
#pragma once

#include "WaveRTDrv/endpoint_formats.h"
#include "platform/portcls/pc_descriptors.h"

namespace wavert {

struct EndpointPair;

enum DeviceKind : uint32_t { DEVICE_KIND_RENDER = 0, DEVICE_KIND_CAPTURE = 1 };

// Creates a miniport for a pair: out miniport, class id, outer object (none), pool, the
// adapter's AdapterCommon, the device context (the device's core link block) and the pair.
using MiniportFactory = NTSTATUS (*)(IUnknown** miniport, REFCLSID class_id, IUnknown* outer, POOL_TYPE pool,
                                     IUnknown* adapter, void* device_context, const EndpointPair* pair);

struct PhysicalConnectionEntry {
    ULONG topologyPin;
    ULONG wavePin;
    ULONG direction;  // 0: topology pin feeds wave pin; 1: wave pin feeds topology pin
};

struct EndpointPair {
    DeviceKind kind;
    const WCHAR* topologyName;
    MiniportFactory topologyFactory;
    const PCFILTER_DESCRIPTOR* topologyTemplate;
    const WCHAR* waveName;
    MiniportFactory waveFactory;
    const PCFILTER_DESCRIPTOR* waveDescription;
    USHORT maxChannels;
    const PinFormatEntry* pinFormats;
    ULONG pinFormatCount;
    const PhysicalConnectionEntry* connections;
    ULONG connectionCount;
};

// One pair description per direction; the installer points the names at each endpoint's.
extern EndpointPair g_renderPair;
extern EndpointPair g_capturePair;

NTSTATUS CreateTopologyMiniport(IUnknown** miniport, REFCLSID class_id, IUnknown* outer, POOL_TYPE pool,
                                IUnknown* adapter, void* device_context, const EndpointPair* pair);
NTSTATUS CreateWaveRtMiniport(IUnknown** miniport, REFCLSID class_id, IUnknown* outer, POOL_TYPE pool,
                              IUnknown* adapter, void* device_context, const EndpointPair* pair);

}  // namespace wavert
