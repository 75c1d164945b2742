// Port-class and kernel-streaming names of Windows 8 and 10 that mingw-w64 10 lacks, declared
// from Microsoft's documentation pages (learn.microsoft.com, named at each declaration).
// Interfaces are declared only where the documentation fixes their method order, which for a
// vtable is all that matters: those with a single method. IMiniportWaveRTOutputStream has three
// methods whose order the documentation does not give (its page lists them alphabetically), so
// it is left undeclared and the endpoint driver's Windows image does without it (render
// streams then run in notification or polling mode, not packet mode); the driver sees
// WAVERT_OUTPUT_STREAM_UNDECLARED.
#pragma once

#define WAVERT_OUTPUT_STREAM_UNDECLARED 1

// "KSPROPSETID_Pin": KSPROPERTY_PIN_PROPOSEDATAFORMAT2 follows PROPOSEDATAFORMAT (14).
inline constexpr ULONG KSPROPERTY_PIN_PROPOSEDATAFORMAT2 = 15;

// "KSEVENTSETID_PinCapsChange" and "KSEVENT_PINCAPS_FORMATCHANGE".
inline constexpr GUID KSEVENTSETID_PinCapsChange = {0xDD4F192E, 0x3B78, 0x49AD, {0xA5, 0x34, 0x2C, 0x31, 0x5B, 0x82, 0x20, 0x00}};
inline constexpr ULONG KSEVENT_PINCAPS_FORMATCHANGE = 0;

// "Audio signal processing modes" and "KSATTRIBUTEID_AUDIOSIGNALPROCESSING_MODE".
inline constexpr GUID AUDIO_SIGNALPROCESSINGMODE_DEFAULT = {0xC18E2F7E, 0x933D, 0x4965, {0xB7, 0xD1, 0x1E, 0xEF, 0x22, 0x8D, 0x2A, 0xF3}};
inline constexpr GUID AUDIO_SIGNALPROCESSINGMODE_RAW = {0x9E90EA20, 0xB493, 0x4FD1, {0xA1, 0xA8, 0x7E, 0x13, 0x61, 0xA9, 0x56, 0xCF}};
inline constexpr GUID KSATTRIBUTEID_AUDIOSIGNALPROCESSING_MODE = {0xE1F89EB5, 0x5F46, 0x419B, {0x96, 0x7B, 0xFF, 0x67, 0x70, 0xB9, 0x84, 0x01}};

// "PcGetPhysicalDeviceObject function (portcls.h)"
extern "C" __declspec(dllimport) NTSTATUS NTAPI PcGetPhysicalDeviceObject(PDEVICE_OBJECT DeviceObject,
                                                                         PDEVICE_OBJECT* PhysicalDeviceObject);

// "EPcMiniportEngineEvent enumeration (portcls.h)": the members in their documented order.
enum EPcMiniportEngineEvent {
    eMINIPORT_IHV_DEFINED = 0,
    eMINIPORT_BUFFER_COMPLETE,
    eMINIPORT_PIN_STATE,
    eMINIPORT_GET_STREAM_POS,
    eMINIPORT_SET_WAVERT_BUFFER_WRITE_POSITION,
    eMINIPORT_GET_PRESENTATION_POS,
    eMINIPORT_PROGRAM_DMA,
    eMINIPORT_GLITCH_REPORT,
};
static_assert(eMINIPORT_SET_WAVERT_BUFFER_WRITE_POSITION == 4 && eMINIPORT_GLITCH_REPORT == 7);

// "IPortClsEtwHelper interface (portcls.h)": one method, MiniportWriteEtwEvent.
inline constexpr GUID IID_IPortClsEtwHelper = {0x80EF6667, 0xE8B1, 0x4252, {0xAB, 0x09, 0x8F, 0x6D, 0x5E, 0xBB, 0xD1, 0x9F}};
struct IPortClsEtwHelper : IUnknown {
    STDMETHOD_(NTSTATUS, MiniportWriteEtwEvent)(EPcMiniportEngineEvent miniportEventType, ULONGLONG pvData1,
                                                ULONGLONG pvData2, ULONGLONG ulData3, ULONGLONG ulData4) PURE;
};

// "IMiniportWaveRTInputStream interface (portcls.h)": one method, GetReadPacket.
inline constexpr GUID IID_IMiniportWaveRTInputStream = {0xB4B53B8F, 0xC2C8, 0x4F8E, {0x80, 0xE9, 0x4B, 0x68, 0xD6, 0x1D, 0xB9, 0x92}};
struct IMiniportWaveRTInputStream : IUnknown {
    STDMETHOD_(NTSTATUS, GetReadPacket)(ULONG* PacketNumber, DWORD* Flags, ULONG64* PerformanceCounterValue,
                                        BOOL* MoreData) PURE;
};

// "IMiniportAudioSignalProcessing interface (portcls.h)": one method, GetModes.
inline constexpr GUID IID_IMiniportAudioSignalProcessing = {0x3A2A4B1D, 0x1E5D, 0x4B1B, {0x87, 0xB0, 0x4D, 0x9D, 0x71, 0xC2, 0x51, 0x28}};
struct IMiniportAudioSignalProcessing : IUnknown {
    STDMETHOD_(NTSTATUS, GetModes)(ULONG Pin, GUID* SignalProcessingModes, ULONG* NumSignalProcessingModes) PURE;
};

// Each interface above adds exactly its one method to IUnknown's three.
static_assert(sizeof(IPortClsEtwHelper) == sizeof(void*) && sizeof(IMiniportWaveRTInputStream) == sizeof(void*) &&
              sizeof(IMiniportAudioSignalProcessing) == sizeof(void*));
