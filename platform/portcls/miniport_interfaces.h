// The interfaces a port-class adapter implements: miniports, WaveRT streams and their packet
// and DRM extensions, and adapter power management.
#pragma once

#include "platform/nt/pnp.h"
#include "platform/portcls/port_interfaces.h"

inline constexpr GUID IID_IMiniport = {0xB4C90A24, 0x5791, 0x11D0, {0x86, 0xF9, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};
inline constexpr GUID IID_IMiniportTopology = {0xB4C90A31, 0x5791, 0x11D0, {0x86, 0xF9, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};
inline constexpr GUID IID_IMiniportWaveRT = {0x0F9FC4D6, 0x6061, 0x4F3C, {0xB1, 0xFC, 0x07, 0x5E, 0x35, 0xF7, 0x96, 0x0A}};
inline constexpr GUID IID_IMiniportWaveRTStream = {0x000AC9AB, 0xFAAB, 0x4F3D, {0x94, 0x55, 0x6F, 0xF8, 0x30, 0x6A, 0x74, 0xA0}};
inline constexpr GUID IID_IMiniportWaveRTStreamNotification = {0x23759128, 0x96F1, 0x423B, {0xAB, 0x4D, 0x81, 0x63, 0x5B, 0xCF, 0x8C, 0xA1}};
inline constexpr GUID IID_IMiniportWaveRTInputStream = {0xB4B53B8F, 0xC2C8, 0x4F8E, {0x80, 0xE9, 0x4B, 0x68, 0xD6, 0x1D, 0xB9, 0x92}};
inline constexpr GUID IID_IMiniportWaveRTOutputStream = {0x8A51AF08, 0xD6AA, 0x4F2B, {0x9A, 0xA4, 0x89, 0x99, 0x99, 0x58, 0xF5, 0xE5}};
inline constexpr GUID IID_IMiniportAudioSignalProcessing = {0x3A2A4B1D, 0x1E5D, 0x4B1B, {0x87, 0xB0, 0x4D, 0x9D, 0x71, 0xC2, 0x51, 0x28}};
inline constexpr GUID IID_IDrmAudioStream = {0x1915C967, 0x3299, 0x48CB, {0xA3, 0xE4, 0x69, 0xFD, 0x1D, 0x1B, 0x30, 0x6E}};
inline constexpr GUID IID_IAdapterPowerManagement = {0x793417D0, 0x35FE, 0x11D1, {0xAD, 0x08, 0x00, 0xA0, 0xC9, 0x0A, 0xB1, 0xB0}};

enum INTERFACE_TYPE : int32_t { Internal = 0, Isa = 1, PCIBus = 5 };
struct DEVICE_DESCRIPTION {
    ULONG Version;
    BOOLEAN Master;
    BOOLEAN ScatterGather;
    BOOLEAN DemandMode;
    BOOLEAN AutoInitialize;
    BOOLEAN Dma32BitAddresses;
    BOOLEAN IgnoreCount;
    BOOLEAN Reserved1;
    BOOLEAN Dma64BitAddresses;
    ULONG BusNumber;
    ULONG DmaChannel;
    INTERFACE_TYPE InterfaceType;
    ULONG DmaWidth;
    ULONG DmaSpeed;
    ULONG MaximumLength;
    ULONG DmaPort;
};

struct IMiniport : IUnknown {
    virtual NTSTATUS GetDescription(PCFILTER_DESCRIPTOR** description) = 0;
    // The format the miniport offers for a client range on a pin; STATUS_NOT_IMPLEMENTED lets
    // the port answer with its default handling.
    virtual NTSTATUS DataRangeIntersection(ULONG pin, KSDATARANGE* client_range, KSDATARANGE* own_range,
                                           ULONG output_bytes, PVOID result, ULONG* result_bytes) = 0;
};
struct IMiniportTopology : IMiniport {
    virtual NTSTATUS Init(IUnknown* adapter, IResourceList* resources, IPortTopology* port) = 0;
};

struct IMiniportWaveRTStream;
struct IMiniportWaveRT : IMiniport {
    virtual NTSTATUS Init(IUnknown* adapter, IResourceList* resources, IPortWaveRT* port) = 0;
    virtual NTSTATUS NewStream(IMiniportWaveRTStream** stream, IPortWaveRTStream* port_stream, ULONG pin,
                               BOOLEAN capture, KSDATAFORMAT* format) = 0;
    virtual NTSTATUS GetDeviceDescription(DEVICE_DESCRIPTION* description) = 0;
};
struct IMiniportAudioSignalProcessing : IUnknown {
    virtual NTSTATUS GetModes(ULONG pin, GUID* modes, ULONG* mode_count) = 0;
};

struct IMiniportWaveRTStream : IUnknown {
    virtual NTSTATUS SetFormat(KSDATAFORMAT* format) = 0;
    virtual NTSTATUS SetState(KSSTATE state) = 0;
    virtual NTSTATUS GetPosition(KSAUDIO_POSITION* position) = 0;
    virtual NTSTATUS AllocateAudioBuffer(ULONG requested_bytes, MDL** mdl, ULONG* actual_bytes, ULONG* offset,
                                         MEMORY_CACHING_TYPE* cache) = 0;
    virtual void FreeAudioBuffer(MDL* mdl, ULONG bytes) = 0;
    virtual void GetHWLatency(KSRTAUDIO_HWLATENCY* latency) = 0;
    virtual NTSTATUS GetPositionRegister(KSRTAUDIO_HWREGISTER* reg) = 0;
    virtual NTSTATUS GetClockRegister(KSRTAUDIO_HWREGISTER* reg) = 0;
};
struct IMiniportWaveRTStreamNotification : IMiniportWaveRTStream {
    virtual NTSTATUS AllocateBufferWithNotification(ULONG notification_count, ULONG requested_bytes, MDL** mdl,
                                                    ULONG* actual_bytes, ULONG* offset, MEMORY_CACHING_TYPE* cache) = 0;
    virtual void FreeBufferWithNotification(MDL* mdl, ULONG bytes) = 0;
    virtual NTSTATUS RegisterNotificationEvent(KEVENT* event) = 0;
    virtual NTSTATUS UnregisterNotificationEvent(KEVENT* event) = 0;
};
struct IMiniportWaveRTInputStream : IUnknown {
    virtual NTSTATUS GetReadPacket(ULONG* packet_number, DWORD* flags, ULONG64* performance_counter,
                                   BOOL* more_data) = 0;
};
struct IMiniportWaveRTOutputStream : IUnknown {
    virtual NTSTATUS SetWritePacket(ULONG packet_number, DWORD flags, ULONG end_of_stream_bytes) = 0;
    virtual NTSTATUS GetOutputStreamPresentationPosition(KSAUDIO_PRESENTATION_POSITION* position) = 0;
    virtual NTSTATUS GetPacketCount(ULONG* packet_count) = 0;
};
struct IDrmAudioStream : IUnknown {
    virtual NTSTATUS SetContentId(ULONG content_id, const DRMRIGHTS* rights) = 0;
};

struct IAdapterPowerManagement : IUnknown {
    virtual void PowerChangeState(POWER_STATE new_state) = 0;
    virtual NTSTATUS QueryPowerChangeState(POWER_STATE new_state) = 0;
    virtual NTSTATUS QueryDeviceCapabilities(DEVICE_CAPABILITIES* capabilities) = 0;
};
