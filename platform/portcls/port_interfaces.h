// The port-side interfaces: ports and their services (events, DRM, event trace, unregistering),
// and the WaveRT port stream that allocates and maps a stream's cyclic buffer.
#pragma once

#include "platform/nt/dma.h"
#include "platform/portcls/mdl.h"
#include "platform/portcls/pc_descriptors.h"

struct IResourceList;  // this machine's adapters have no hardware resources; always null

// {B4C90A32-5791-11D0-86F9-00A0C911B544}, {B4C90A30-5791-11D0-86F9-00A0C911B544}
inline constexpr GUID CLSID_PortTopology = {0xB4C90A32, 0x5791, 0x11D0, {0x86, 0xF9, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};
inline constexpr GUID IID_IPortTopology = {0xB4C90A30, 0x5791, 0x11D0, {0x86, 0xF9, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};
inline constexpr GUID CLSID_PortWaveRT = {0xCC9BE57A, 0xEB9E, 0x42B4, {0x94, 0xFC, 0x0C, 0xAD, 0x3D, 0xBC, 0xE7, 0xFA}};
inline constexpr GUID IID_IPortWaveRT = {0x339FF909, 0x68A9, 0x4310, {0xB0, 0x9B, 0x27, 0x4E, 0x96, 0xEE, 0x4C, 0xBD}};
inline constexpr GUID IID_IPort = {0xB4C90A25, 0x5791, 0x11D0, {0x86, 0xF9, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};
inline constexpr GUID IID_IPortEvents = {0xA80F29C4, 0x5498, 0x11D2, {0x95, 0xD9, 0x00, 0xC0, 0x4F, 0xB9, 0x25, 0xD3}};
inline constexpr GUID IID_IDrmPort = {0x286D3DF8, 0xCA22, 0x4E2E, {0xB9, 0xBC, 0x20, 0xB4, 0xF0, 0xE2, 0x01, 0xCE}};
inline constexpr GUID IID_IDrmPort2 = {0x1ACCE59C, 0x7311, 0x4B6B, {0x9F, 0xBA, 0xCC, 0x3B, 0xA5, 0x9A, 0xCD, 0xCE}};
inline constexpr GUID IID_IPortWaveRTStream = {0x1809CE5A, 0x64BC, 0x4E62, {0xBD, 0x7D, 0x95, 0xBC, 0xE4, 0x3D, 0xE3, 0x93}};
inline constexpr GUID IID_IUnregisterSubdevice = {0x16738177, 0xE199, 0x41F9, {0x9A, 0x87, 0xAB, 0xB2, 0xA5, 0x43, 0x2F, 0x21}};
inline constexpr GUID IID_IUnregisterPhysicalConnection = {0x6C38E231, 0x2A0D, 0x428D, {0x81, 0xF8, 0x07, 0xCC, 0x42, 0x8B, 0xB5, 0x8B}};
// The port's event-trace helper, offered by WaveRT ports.
inline constexpr GUID IID_IPortClsEtwHelper = {0x80EF6667, 0xE8B1, 0x4252, {0xAB, 0x09, 0x8F, 0x6D, 0x5E, 0xBB, 0xD1, 0x9F}};

struct IPort : IUnknown {
    // Binds the miniport: calls its Init and reads its description.
    virtual NTSTATUS Init(DEVICE_OBJECT* device, IRP* irp, IUnknown* miniport, IUnknown* adapter,
                          IResourceList* resources) = 0;
};
struct IPortTopology : IPort {};
struct IPortWaveRT : IPort {};

struct IPortEvents : IUnknown {
    // Takes an enabled event entry into the port's list (the port frees it when disabled).
    virtual void AddEventToEventList(KSEVENT_ENTRY* entry) = 0;
    // Signals every listed entry of the set and id whose pin (and node) match.
    // `set` is not written (Windows declares it so).
    virtual void GenerateEventList(GUID* set, ULONG event_id, BOOL pin_event, ULONG pin_id, BOOL node_event,
                                   ULONG node_id) = 0;
};

struct DRMRIGHTS {
    BOOL CopyProtect;
    ULONG Reserved;
    BOOL DigitalOutputDisable;
};
inline constexpr ULONG DRMCONTENTID_NONE = 0;
struct IDrmPort : IUnknown {
    // A content id standing for the mix of `count` ids (the most restrictive rights of them).
    virtual NTSTATUS CreateContentMixed(ULONG* ids, ULONG count, ULONG* mixed_id) = 0;
    virtual NTSTATUS DestroyContent(ULONG content_id) = 0;
    virtual NTSTATUS GetContentRights(ULONG content_id, DRMRIGHTS* rights) = 0;
};
struct IDrmPort2 : IDrmPort {};

// Miniport diagnostic events forwarded to the system's event trace.
enum EPcMiniportEngineEvent : uint32_t { eMINIPORT_SET_WAVERT_BUFFER_WRITE_POSITION = 4, eMINIPORT_GLITCH_REPORT = 7 };
struct IPortClsEtwHelper : IUnknown {
    virtual NTSTATUS MiniportWriteEtwEvent(EPcMiniportEngineEvent type, ULONGLONG data1, ULONGLONG data2,
                                           ULONGLONG data3, ULONGLONG data4) = 0;
};

struct IUnregisterSubdevice : IUnknown {
    virtual NTSTATUS UnregisterSubdevice(DEVICE_OBJECT* device, IUnknown* subdevice) = 0;
};
struct IUnregisterPhysicalConnection : IUnknown {
    virtual NTSTATUS UnregisterPhysicalConnection(DEVICE_OBJECT* device, IUnknown* from, ULONG from_pin, IUnknown* to,
                                                  ULONG to_pin) = 0;
};


struct IPortWaveRTStream : IUnknown {
    // Pages of `bytes` below `highest` for a cyclic buffer; nullptr when there is no memory.
    virtual MDL* AllocatePagesForMdl(PHYSICAL_ADDRESS highest, SIZE_T bytes) = 0;
    // The system address of the pages; nullptr on failure.
    virtual PVOID MapAllocatedPages(MDL* mdl, MEMORY_CACHING_TYPE cache) = 0;
    virtual void UnmapAllocatedPages(PVOID address, MDL* mdl) = 0;
    virtual void FreePagesFromMdl(MDL* mdl) = 0;
    virtual ULONG GetPhysicalPagesCount(MDL* mdl) = 0;
    virtual PHYSICAL_ADDRESS GetPhysicalPageAddress(MDL* mdl, ULONG index) = 0;
};
