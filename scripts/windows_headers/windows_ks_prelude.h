// Kernel-streaming structures of the WaveRT and audio contracts that mingw-w64 10's ksmedia.h
// lacks, declared from Microsoft's documentation pages (learn.microsoft.com, "ksmedia.h"),
// each page named; the sizes the documented members fix are checked below (x64).
#pragma once

// "KSRTAUDIO_HWLATENCY structure (ksmedia.h)"
typedef struct {
    ULONG FifoSize;      // bytes
    ULONG ChipsetDelay;  // 100 ns units
    ULONG CodecDelay;    // 100 ns units
} KSRTAUDIO_HWLATENCY, *PKSRTAUDIO_HWLATENCY;

// "KSRTAUDIO_HWREGISTER structure (ksmedia.h)"
typedef struct {
    PVOID Register;
    ULONG Width;
    ULONGLONG Numerator;
    ULONGLONG Denominator;
    ULONG Accuracy;
} KSRTAUDIO_HWREGISTER, *PKSRTAUDIO_HWREGISTER;

// "KSRTAUDIO_BUFFER_PROPERTY structure (ksmedia.h)"
typedef struct {
    KSPROPERTY Property;
    PVOID BaseAddress;
    ULONG RequestedBufferSize;
} KSRTAUDIO_BUFFER_PROPERTY, *PKSRTAUDIO_BUFFER_PROPERTY;

// "KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION structure (ksmedia.h)"
typedef struct {
    KSPROPERTY Property;
    PVOID BaseAddress;
    ULONG RequestedBufferSize;
    ULONG NotificationCount;
} KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION, *PKSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION;

// "KSRTAUDIO_BUFFER structure (ksmedia.h)"
typedef struct {
    PVOID BufferAddress;
    ULONG ActualBufferSize;
    BOOL CallMemoryBarrier;
} KSRTAUDIO_BUFFER, *PKSRTAUDIO_BUFFER;

// "KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY structure (ksmedia.h)"
typedef struct {
    KSPROPERTY Property;
    HANDLE NotificationEvent;
} KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY, *PKSRTAUDIO_NOTIFICATION_EVENT_PROPERTY;

// "KSRTAUDIO_GETREADPACKET_INFO structure (ksmedia.h)"
typedef struct {
    ULONG PacketNumber;
    DWORD Flags;
    ULONG64 PerformanceCounterValue;
    BOOL MoreData;
} KSRTAUDIO_GETREADPACKET_INFO, *PKSRTAUDIO_GETREADPACKET_INFO;

// "KSRTAUDIO_SETWRITEPACKET_INFO structure (ksmedia.h)"
typedef struct {
    ULONG PacketNumber;
    DWORD Flags;
    ULONG EosPacketLength;
} KSRTAUDIO_SETWRITEPACKET_INFO, *PKSRTAUDIO_SETWRITEPACKET_INFO;

// "KSAUDIO_PRESENTATION_POSITION structure (ksmedia.h)"
typedef struct {
    UINT64 u64PositionInBlocks;
    UINT64 u64QPCPosition;
} KSAUDIO_PRESENTATION_POSITION, *PKSAUDIO_PRESENTATION_POSITION;

// "KSDATAFORMAT_WAVEFORMATEXTENSIBLE structure (ksmedia.h)"
typedef struct {
    KSDATAFORMAT DataFormat;
    WAVEFORMATEXTENSIBLE WaveFormatExt;
} KSDATAFORMAT_WAVEFORMATEXTENSIBLE, *PKSDATAFORMAT_WAVEFORMATEXTENSIBLE;

// "KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE structure (ksmedia.h)"
typedef struct {
    KSATTRIBUTE AttributeHeader;
    GUID SignalProcessingMode;
} KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE, *PKSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE;

#ifdef __cplusplus
static_assert(sizeof(KSRTAUDIO_HWLATENCY) == 12);
static_assert(sizeof(KSRTAUDIO_HWREGISTER) == 40);
static_assert(sizeof(KSRTAUDIO_BUFFER_PROPERTY) == 40);
static_assert(sizeof(KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION) == 40);
static_assert(sizeof(KSRTAUDIO_BUFFER) == 16);
static_assert(sizeof(KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY) == 32);
static_assert(sizeof(KSRTAUDIO_GETREADPACKET_INFO) == 24);
static_assert(sizeof(KSRTAUDIO_SETWRITEPACKET_INFO) == 12);
static_assert(sizeof(KSAUDIO_PRESENTATION_POSITION) == 16);
static_assert(sizeof(KSATTRIBUTE_AUDIOSIGNALPROCESSING_MODE) == 40);
#endif
