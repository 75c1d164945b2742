// One open stream of a WaveRT filter: the audio engine's cyclic buffer, the ClientRing shared
// with the core, and the block-by-block transfer between them that drives positions, packets
// and notification events.
#pragma once

#include "WaveRTDrv/wavert_miniport.h"
#include "platform/portcls/portcls.h"
#include "shared/core_codes.h"
#include "shared/rings.h"

// A build whose port-class headers cannot declare IMiniportWaveRTOutputStream safely (its
// method order unknown) defines WAVERT_OUTPUT_STREAM_UNDECLARED: streams then offer no packet
// interface for render, and the audio system runs them in notification or polling mode.
#if defined(WAVERT_OUTPUT_STREAM_UNDECLARED)
#define WAVERT_OUTPUT_STREAM_BASE
#define WAVERT_OUTPUT_STREAM_OVERRIDE
#else
#define WAVERT_OUTPUT_STREAM_BASE public IMiniportWaveRTOutputStream,
#define WAVERT_OUTPUT_STREAM_OVERRIDE override
#endif

namespace wavert {

class WaveRtMiniport;

class WaveRtStream : public IMiniportWaveRTStreamNotification,
                     public IMiniportWaveRTInputStream,
                     WAVERT_OUTPUT_STREAM_BASE
                     public IDrmAudioStream,
                     public CUnknown {
public:
    DECLARE_STD_UNKNOWN()

    // Creates and initialises a stream; on success *stream holds one reference.
    static NTSTATUS Create(WaveRtMiniport* miniport, IPortWaveRTStream* port_stream, ULONG pin, BOOLEAN capture,
                           KSDATAFORMAT* format, const GUID& mode, IMiniportWaveRTStream** stream);

    // IMiniportWaveRTStream
    NTSTATUS SetFormat(KSDATAFORMAT*) override { return STATUS_NOT_SUPPORTED; }
    NTSTATUS SetState(KSSTATE state) override;
    NTSTATUS GetPosition(KSAUDIO_POSITION* position) override;
    NTSTATUS AllocateAudioBuffer(ULONG requested_bytes, MDL** mdl, ULONG* actual_bytes, ULONG* offset,
                                 MEMORY_CACHING_TYPE* cache) override;
    void FreeAudioBuffer(MDL* mdl, ULONG bytes) override;
    void GetHWLatency(KSRTAUDIO_HWLATENCY* latency) override;
    NTSTATUS GetPositionRegister(KSRTAUDIO_HWREGISTER*) override { return STATUS_NOT_SUPPORTED; }
    NTSTATUS GetClockRegister(KSRTAUDIO_HWREGISTER*) override { return STATUS_NOT_IMPLEMENTED; }
    // IMiniportWaveRTStreamNotification
    NTSTATUS AllocateBufferWithNotification(ULONG notification_count, ULONG requested_bytes, MDL** mdl,
                                            ULONG* actual_bytes, ULONG* offset, MEMORY_CACHING_TYPE* cache) override;
    void FreeBufferWithNotification(MDL* mdl, ULONG bytes) override { FreeAudioBuffer(mdl, bytes); }
    NTSTATUS RegisterNotificationEvent(KEVENT* event) override;
    NTSTATUS UnregisterNotificationEvent(KEVENT* event) override;
    // IMiniportWaveRTInputStream
    NTSTATUS GetReadPacket(ULONG* packet_number, DWORD* flags, ULONG64* performance_counter, BOOL* more_data) override;
    // IMiniportWaveRTOutputStream
    NTSTATUS SetWritePacket(ULONG packet_number, DWORD flags, ULONG end_of_stream_bytes) WAVERT_OUTPUT_STREAM_OVERRIDE;
    NTSTATUS GetOutputStreamPresentationPosition(KSAUDIO_PRESENTATION_POSITION* position) WAVERT_OUTPUT_STREAM_OVERRIDE;
    NTSTATUS GetPacketCount(ULONG* packet_count) WAVERT_OUTPUT_STREAM_OVERRIDE;
    // IDrmAudioStream
    NTSTATUS SetContentId(ULONG content_id, const DRMRIGHTS* rights) override;

    ULONG contentId() const { return contentId_; }
    // Called by the core once per packet period at DISPATCH_LEVEL: one step, then the events.
    static void PeriodRoutine(ULONG unused, void* stream, ULONG period_frames);

    // The render fill target in frames for a core period of `core_frames`.
    static ULONG FillTarget(ULONG core_frames);

private:
    struct EventNode {
        EventNode* next;
        KEVENT* event;
    };
    using TransferRoutine = void (WaveRtStream::*)(ULONG offset, ULONG bytes);

    WaveRtStream() : CUnknown(nullptr) {}
    ~WaveRtStream() override;
    NTSTATUS init(WaveRtMiniport* miniport, IPortWaveRTStream* port_stream, ULONG pin, BOOLEAN capture,
                  KSDATAFORMAT* format, const GUID& mode);
    NTSTATUS allocatePages(ULONG bytes, MDL** mdl);
    NTSTATUS prepareBuffer();
    void releaseRing();
    void unhookPeriodRoutine();
    pellor::CoreMessage streamMessage() const;
    // The miniport's route to the core: absent once the device is gone, when requests that need
    // the device fail with STATUS_DEVICE_REMOVED and teardown skips the core.
    CoreCall core() const;
    bool packetMode() const { return notificationCount_ != 0; }
    void setTimingForPacket(ULONG packet_frames);

    // Transfer (stream_transfer.cpp), all with streamLock_ held.
    bool transferStep();
    void queryStep();
    void advance(ULONG bytes);
    void render32(ULONG offset, ULONG bytes);
    void capture32(ULONG offset, ULONG bytes);
    void render16(ULONG offset, ULONG bytes);
    void capture16(ULONG offset, ULONG bytes);
    ULONG ringFill() const;
    ULONG pollingFillLimit() const;
    void resetPositions();

    // identity
    ULONG pin_ = 0;
    ULONG endpointIndex_ = 0;
    UCHAR direction_ = 0;
    bool registered_ = false;
    // links
    IPortWaveRTStream* portStream_ = nullptr;
    WaveRtMiniport* miniport_ = nullptr;
    // format
    WAVEFORMATEX* format_ = nullptr;
    USHORT channels_ = 0;
    ULONG blockAlign_ = 0;
    ULONG bytesPerSecond_ = 0;
    GUID mode_{};
    // buffer
    MDL* mdl_ = nullptr;
    uint8_t* buffer_ = nullptr;
    ULONG bufferBytes_ = 0;
    ULONG notificationCount_ = 0;
    ULONG notificationPeriodMs_ = 0;
    // position, under streamLock_
    ULONGLONG linearPosition_ = 0;
    ULONGLONG currentOffset_ = 0;
    ULONGLONG previousOffset_ = 0;
    ULONGLONG packetCounter_ = 0;
    ULONGLONG lastPacketTime_ = 0;  // performance counter at the last completed packet
    ULONG lastReadPacket_ = ~0u;
    ULONG lastWrittenPacket_ = ~0u;
    ULONG lastWrittenOffset_ = 0;
    LONG writtenFlag_ = 0;
    // timing
    ULONG stepFrames_ = 0, stepBytes_ = 0;
    ULONG extraBytes_ = 0, extraUsed_ = 0;
    ULONG captureFrames_ = 0, captureBytes_ = 0;
    ULONG coreBlockFrames_ = 0;
    ULONG fillTarget_ = 0;
    // clock
    ULONGLONG runStart_ = 0;
    ULONGLONG counterFrequency_ = 0;
    KSSTATE state_ = KSSTATE_STOP;
    // ring
    pellor::ClientRing ring_{};
    uint8_t* ringStorage_ = nullptr;
    TransferRoutine render_ = nullptr;
    TransferRoutine capture_ = nullptr;
    EventNode* events_ = nullptr;   // under streamLock_
    bool periodRoutineHooked_ = false;  // the core may call PeriodRoutine; the port serialises requests
    ULONG contentId_ = 0;
    KSPIN_LOCK streamLock_ = 0;
};

}  // namespace wavert
