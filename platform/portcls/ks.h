// Kernel-streaming structures as the port-class library hands them to miniports: property and
// event identifiers, data formats and ranges, wave formats, attributes, stream states and the
// WaveRT position records. Sizes match the documented ones (KSDATARANGE_AUDIO 88 bytes,
// KSDATAFORMAT_WAVEFORMATEXTENSIBLE 104 bytes).
#pragma once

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
