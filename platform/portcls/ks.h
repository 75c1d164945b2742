// Kernel-streaming structures as the port-class library hands them to miniports: property and
// event identifiers, data formats and ranges, wave formats, attributes, stream states and the
// WaveRT position records. Sizes match the documented ones (KSDATARANGE_AUDIO 88 bytes,
// KSDATAFORMAT_WAVEFORMATEXTENSIBLE 104 bytes).
#pragma once

#include "platform/nt/io.h"
#include "platform/nt/sync.h"
#include "platform/portcls/ks_guids.h"
#include "platform/portcls/ks_status.h"

using DWORD = uint32_t;
using WORD = uint16_t;
using BOOL = int32_t;

struct KSIDENTIFIER {
    GUID Set;
    ULONG Id;
    ULONG Flags;
};
using KSPROPERTY = KSIDENTIFIER;
using KSEVENT = KSIDENTIFIER;

inline constexpr ULONG KSPROPERTY_TYPE_GET = 0x00000001;
inline constexpr ULONG KSPROPERTY_TYPE_SET = 0x00000002;
inline constexpr ULONG KSPROPERTY_TYPE_BASICSUPPORT = 0x00000200;

inline constexpr ULONG KSPROPERTY_GENERAL_COMPONENTID = 0;
inline constexpr ULONG KSPROPERTY_PIN_PROPOSEDATAFORMAT = 14;
inline constexpr ULONG KSPROPERTY_PIN_PROPOSEDATAFORMAT2 = 15;
inline constexpr ULONG KSEVENT_PINCAPS_FORMATCHANGE = 0;

// A pin property's identifier; the miniport sees the part after the KSPROPERTY as the instance.
struct KSP_PIN {
    KSPROPERTY Property;
    ULONG PinId;
    ULONG Reserved;
};

struct KSPROPERTY_DESCRIPTION {
    ULONG AccessFlags;
    ULONG DescriptionSize;
    KSIDENTIFIER PropTypeSet;
    ULONG MembersListCount;
    ULONG Reserved;
};
static_assert(sizeof(KSPROPERTY_DESCRIPTION) == 40);

struct alignas(8) KSDATAFORMAT {
    ULONG FormatSize;
    ULONG Flags;
    ULONG SampleSize;
    ULONG Reserved;
    GUID MajorFormat;
    GUID SubFormat;
    GUID Specifier;
};
using KSDATARANGE = KSDATAFORMAT;
static_assert(sizeof(KSDATAFORMAT) == 64);
inline constexpr ULONG KSDATAFORMAT_ATTRIBUTES = 0x2;  // an attribute list follows the format
inline constexpr ULONG KSDATARANGE_ATTRIBUTES = 0x2;

struct KSDATARANGE_AUDIO {
    KSDATARANGE DataRange;
    ULONG MaximumChannels;
    ULONG MinimumBitsPerSample;
    ULONG MaximumBitsPerSample;
    ULONG MinimumSampleFrequency;
    ULONG MaximumSampleFrequency;
};
static_assert(sizeof(KSDATARANGE_AUDIO) == 88);

inline constexpr WORD WAVE_FORMAT_PCM = 0x0001;
inline constexpr WORD WAVE_FORMAT_EXTENSIBLE = 0xFFFE;
inline constexpr DWORD KSAUDIO_SPEAKER_STEREO = 0x3;  // front left | front right

// Packed as on the wire: the wave format follows the 64-byte header directly (82 and 104 bytes).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpacked-not-aligned"
#pragma pack(push, 1)
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;  // bytes of format-specific data that follow
};
struct WAVEFORMATEXTENSIBLE {
    WAVEFORMATEX Format;
    union {
        WORD wValidBitsPerSample;
        WORD wSamplesPerBlock;
    } Samples;
    DWORD dwChannelMask;
    GUID SubFormat;
};
struct KSDATAFORMAT_WAVEFORMATEX {
    KSDATAFORMAT DataFormat;
    WAVEFORMATEX WaveFormatEx;
};
struct KSDATAFORMAT_WAVEFORMATEXTENSIBLE {
    KSDATAFORMAT DataFormat;
    WAVEFORMATEXTENSIBLE WaveFormatExt;
};
#pragma pack(pop)
#pragma GCC diagnostic pop
static_assert(sizeof(WAVEFORMATEX) == 18);
static_assert(sizeof(KSDATAFORMAT_WAVEFORMATEX) == 82);
static_assert(sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE) == 104);

struct KSMULTIPLE_ITEM {
    ULONG Size;  // bytes, this header included
    ULONG Count;
};
struct KSATTRIBUTE {
    ULONG Size;
    ULONG Flags;
    GUID Attribute;
};
struct KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE {
    KSATTRIBUTE AttributeHeader;
    GUID SignalProcessingMode;
};
static_assert(sizeof(KSATTRIBUTE) == 24);
static_assert(sizeof(KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE) == 40);

enum KSSTATE : uint32_t { KSSTATE_STOP = 0, KSSTATE_ACQUIRE = 1, KSSTATE_PAUSE = 2, KSSTATE_RUN = 3 };
enum KSPIN_DATAFLOW : uint32_t { KSPIN_DATAFLOW_IN = 1, KSPIN_DATAFLOW_OUT = 2 };
enum KSPIN_COMMUNICATION : uint32_t {
    KSPIN_COMMUNICATION_NONE = 0, KSPIN_COMMUNICATION_SINK = 1, KSPIN_COMMUNICATION_SOURCE = 2,
    KSPIN_COMMUNICATION_BOTH = 3, KSPIN_COMMUNICATION_BRIDGE = 4,
};

struct KSAUDIO_POSITION {
    ULONGLONG PlayOffset;   // bytes into the cyclic buffer
    ULONGLONG WriteOffset;  // bytes into the cyclic buffer
};
struct KSRTAUDIO_HWLATENCY {
    ULONG FifoSize;      // bytes
    ULONG ChipsetDelay;  // 100 ns units
    ULONG CodecDelay;    // 100 ns units
};
struct KSRTAUDIO_HWREGISTER {
    PVOID Register;
    ULONG Width;
    ULONGLONG Numerator;
    ULONGLONG Denominator;
    ULONG Accuracy;
};
struct KSAUDIO_PRESENTATION_POSITION {
    uint64_t u64PositionInBlocks;
    uint64_t u64QPCPosition;  // performance counter ticks
};

inline constexpr DWORD KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM = 0x200;

// An enabled event as the port keeps it: set, id, target pin and node, and the event object
// the client waits on. Linked into the port's event list.
struct KSEVENT_ENTRY {
    KSEVENT_ENTRY* Next;
    KEVENT* Event;
    GUID Set;
    ULONG EventId;
    ULONG PinId;
    ULONG NodeId;
};

inline constexpr ULONG KSFILTER_NODE = ULONG(-1);

// Requests to filter and pin files: METHOD_NEITHER device controls whose input buffer is the
// KSPROPERTY or KSEVENT with its instance data and whose output buffer is the value.
inline constexpr ULONG FILE_DEVICE_KS = 0x0000002F;
inline constexpr ULONG IOCTL_KS_PROPERTY = CTL_CODE(FILE_DEVICE_KS, 0x000, METHOD_NEITHER, FILE_ANY_ACCESS);
inline constexpr ULONG IOCTL_KS_ENABLE_EVENT = CTL_CODE(FILE_DEVICE_KS, 0x001, METHOD_NEITHER, FILE_ANY_ACCESS);
inline constexpr ULONG IOCTL_KS_DISABLE_EVENT = CTL_CODE(FILE_DEVICE_KS, 0x002, METHOD_NEITHER, FILE_ANY_ACCESS);

// KSPROPSETID_Pin, answered by port class from the pin descriptors (PROPOSEDATAFORMAT above goes
// to the miniport).
inline constexpr ULONG KSPROPERTY_PIN_CINSTANCES = 0;
inline constexpr ULONG KSPROPERTY_PIN_CTYPES = 1;
inline constexpr ULONG KSPROPERTY_PIN_DATAFLOW = 2;
inline constexpr ULONG KSPROPERTY_PIN_DATAINTERSECTION = 4;
inline constexpr ULONG KSPROPERTY_PIN_COMMUNICATION = 7;
inline constexpr ULONG KSPROPERTY_PIN_GLOBALCINSTANCES = 8;
inline constexpr ULONG KSPROPERTY_PIN_CATEGORY = 11;
inline constexpr ULONG KSPROPERTY_PIN_NAME = 12;
struct KSPIN_CINSTANCES {
    ULONG PossibleCount;
    ULONG CurrentCount;
};

// KSPROPSETID_Connection.
inline constexpr ULONG KSPROPERTY_CONNECTION_STATE = 0;  // KSSTATE
// KSPROPSETID_Audio.
inline constexpr ULONG KSPROPERTY_AUDIO_POSITION = 5;  // KSAUDIO_POSITION
// KSPROPSETID_RtAudio.
inline constexpr ULONG KSPROPERTY_RTAUDIO_BUFFER = 1;
inline constexpr ULONG KSPROPERTY_RTAUDIO_HWLATENCY = 2;
inline constexpr ULONG KSPROPERTY_RTAUDIO_BUFFER_WITH_NOTIFICATION = 5;
inline constexpr ULONG KSPROPERTY_RTAUDIO_REGISTER_NOTIFICATION_EVENT = 6;
inline constexpr ULONG KSPROPERTY_RTAUDIO_UNREGISTER_NOTIFICATION_EVENT = 7;
inline constexpr ULONG KSPROPERTY_RTAUDIO_PACKETCOUNT = 9;
inline constexpr ULONG KSPROPERTY_RTAUDIO_PRESENTATION_POSITION = 10;
inline constexpr ULONG KSPROPERTY_RTAUDIO_GETREADPACKET = 11;
inline constexpr ULONG KSPROPERTY_RTAUDIO_SETWRITEPACKET = 12;

struct KSRTAUDIO_BUFFER_PROPERTY {
    KSPROPERTY Property;
    PVOID BaseAddress;
    ULONG RequestedBufferSize;  // bytes
};
struct KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION {
    KSPROPERTY Property;
    PVOID BaseAddress;
    ULONG RequestedBufferSize;  // bytes
    ULONG NotificationCount;    // per pass through the buffer
};
struct KSRTAUDIO_BUFFER {
    PVOID BufferAddress;
    ULONG ActualBufferSize;  // bytes
    BOOL CallMemoryBarrier;
};
// Kernel-mode clients pass the event object itself where a program would pass its handle
// (as KSEVENTF_EVENT_OBJECT does for events).
struct KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY {
    KSPROPERTY Property;
    HANDLE NotificationEvent;
};
struct KSRTAUDIO_GETREADPACKET_INFO {
    ULONG PacketNumber;
    DWORD Flags;
    ULONG64 PerformanceCounterValue;
    BOOL MoreData;
};
struct KSRTAUDIO_SETWRITEPACKET_INFO {
    ULONG PacketNumber;
    DWORD Flags;
    ULONG EosPacketLength;
};

// Event enabling: the KSEVENTDATA is the client's (its address names the event when it is
// disabled). Kernel-mode clients name a KEVENT directly.
inline constexpr ULONG KSEVENTF_EVENT_HANDLE = 0x00000001;
inline constexpr ULONG KSEVENTF_EVENT_OBJECT = 0x00000004;
struct KSEVENTDATA {
    ULONG NotificationType;
    union {
        struct {
            HANDLE Event;
            ULONG_PTR Reserved[2];
        } EventHandle;
        struct {
            KEVENT* Event;
            LONG Increment;
            ULONG_PTR Reserved;
        } EventObject;
    };
};
// A pin event's identifier on a filter: the event, then the pin.
struct KSE_PIN {
    KSEVENT Event;
    ULONG PinId;
    ULONG Reserved;
};

// Creating a pin: a create on the filter's file whose name is KSSTRING_Pin, a backslash and the
// bytes of a KSPIN_CONNECT followed by the data format (and its attribute list when flagged).
inline constexpr char16_t KSSTRING_Pin[] = u"{146F1A80-4791-11D0-A5D6-28DB04C10000}";
using KSPIN_INTERFACE = KSIDENTIFIER;
using KSPIN_MEDIUM = KSIDENTIFIER;
struct KSPRIORITY {
    ULONG PriorityClass;
    ULONG PrioritySubClass;
};
struct KSPIN_CONNECT {
    KSPIN_INTERFACE Interface;
    KSPIN_MEDIUM Medium;
    ULONG PinId;
    HANDLE PinToHandle;
    KSPRIORITY Priority;
};
static_assert(sizeof(KSPIN_CONNECT) == 72);
inline constexpr ULONG KSPRIORITY_NORMAL = 0x40000000;
