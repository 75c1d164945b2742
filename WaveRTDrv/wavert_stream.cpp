// Stream creation, buffers, states, latency, notification events and DRM of a WaveRT stream.
#include "WaveRTDrv/wavert_stream.h"

#include <algorithm>
#include <cstring>

#include "WaveRTDrv/interface_release.h"
#include "WaveRTDrv/ring_index.h"
#include "WaveRTDrv/wavert_miniport.h"

namespace wavert {

using namespace pellor;

namespace {
constexpr ULONG kStreamTag = 'RWNM';  // "MNWR"
constexpr ULONG kRingTag = 'SRWM';    // "MWRS": ring storage, format copy, event nodes
// Must stay a power of two, because prepareBuffer derives both ring masks from it.
constexpr ULONG kRingFrames = 32768;

// Performance counter ticks in 100 ns units; high and low halves apart so the product fits.
ULONGLONG To100ns(ULONGLONG ticks, ULONGLONG frequency) {
    ULONGLONG high = (ticks >> 32) * 10'000'000 / frequency;
    ULONGLONG low = (ticks & 0xFFFFFFFF) * 10'000'000 / frequency;
    return (high << 32) + low;
}

ULONGLONG PerformanceCounter(ULONGLONG* frequency = nullptr) {
    LARGE_INTEGER f;
    LARGE_INTEGER now = KeQueryPerformanceCounter(&f);
    if (frequency != nullptr) *frequency = static_cast<ULONGLONG>(f.QuadPart);
    return static_cast<ULONGLONG>(now.QuadPart);
}
}  // namespace

// Small periods get five blocks of margin, larger ones two. A period of 128 frames gives 640; one
// of 480 gives 960, since 5 * 480 is past 1024.
ULONG WaveRtStream::FillTarget(ULONG b) {
    if (5 * b <= 1024) return 5 * b;
    if (b < 2048) return 2 * b;
    return 2048;
}

NTSTATUS WaveRtStream::Create(WaveRtMiniport* miniport, IPortWaveRTStream* port_stream, ULONG pin, BOOLEAN capture,
                              KSDATAFORMAT* format, const GUID& mode, IMiniportWaveRTStream** stream) {
    auto* created = new (NonPagedPoolNx, kStreamTag) WaveRtStream();
    if (created == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    created->AddRef();
    NTSTATUS status = created->init(miniport, port_stream, pin, capture, format, mode);
    if (!NT_SUCCESS(status)) {
        created->Release();
        return status;
    }
    *stream = static_cast<IMiniportWaveRTStreamNotification*>(created);
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = nullptr;
    if (iid == IID_IUnknown || iid == IID_IMiniportWaveRTStream || iid == IID_IMiniportWaveRTStreamNotification)
        found = static_cast<IMiniportWaveRTStreamNotification*>(this);
    if (iid == IID_IMiniportWaveRTInputStream && direction_ == DIR_CAPTURE) found = static_cast<IMiniportWaveRTInputStream*>(this);
#if !defined(WAVERT_OUTPUT_STREAM_UNDECLARED)
    if (iid == IID_IMiniportWaveRTOutputStream) found = static_cast<IMiniportWaveRTOutputStream*>(this);
#endif
    if (iid == IID_IDrmAudioStream) found = static_cast<IDrmAudioStream*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

// Takes the references first, then parses and copies the format, and joins the miniport last. A
// failure at any step just returns, and Create's Release undoes what was done so far.
NTSTATUS WaveRtStream::init(WaveRtMiniport* miniport, IPortWaveRTStream* port_stream, ULONG pin, BOOLEAN capture,
                            KSDATAFORMAT* format, const GUID& mode) {
    KeInitializeSpinLock(&streamLock_);
    portStream_ = port_stream;
    portStream_->AddRef();
    pin_ = pin;
    endpointIndex_ = miniport->endpointIndex();
    direction_ = capture ? DIR_CAPTURE : DIR_PLAYBACK;
    mode_ = mode;
    miniport_ = miniport;
    miniport_->AddRef();

    size_t wave_offset = sizeof(KSDATAFORMAT);
    if (format->MajorFormat != KSDATAFORMAT_TYPE_AUDIO) return STATUS_UNSUCCESSFUL;
    // The DirectSound specifier puts two ULONGs, flags and control, ahead of the WAVEFORMATEX.
    if (format->Specifier == KSDATAFORMAT_SPECIFIER_DSOUND) wave_offset += 8;
    else if (format->Specifier != KSDATAFORMAT_SPECIFIER_WAVEFORMATEX) return STATUS_UNSUCCESSFUL;
    // This also keeps the subtraction for the extra bytes below from wrapping around.
    if (format->FormatSize < wave_offset + sizeof(WAVEFORMATEX)) return STATUS_UNSUCCESSFUL;
    const uint8_t* wave = reinterpret_cast<const uint8_t*>(format) + wave_offset;
    WAVEFORMATEX header;
    std::memcpy(&header, wave, sizeof header);
    // The extra bytes are copied as far as the format reaches, whatever cbSize claims.
    size_t extra = std::min<size_t>(header.cbSize, format->FormatSize - wave_offset - sizeof(WAVEFORMATEX));
    size_t bytes = sizeof(WAVEFORMATEX) + extra;
    format_ = static_cast<WAVEFORMATEX*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kRingTag));
    if (format_ == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memcpy(format_, wave, bytes);
    // The copy states its real length, so later readers stay inside the allocation. With a
    // FormatSize of 104, 64 bytes of KSDATAFORMAT and 18 of WAVEFORMATEX leave 22 extra bytes,
    // even if cbSize claimed 100.
    format_->cbSize = static_cast<WORD>(extra);
    channels_ = header.nChannels;
    blockAlign_ = header.nChannels * (header.wBitsPerSample / 8);
    bytesPerSecond_ = header.nAvgBytesPerSec;
    // The transfer routines are picked once here, so a step need not look at the sample size
    // again.
    if (header.wBitsPerSample >= 32) {
        render_ = &WaveRtStream::render32;
        capture_ = &WaveRtStream::capture32;
    } else {
        render_ = &WaveRtStream::render16;
        capture_ = &WaveRtStream::capture16;
    }
    coreBlockFrames_ = core().bufferFrames();
    fillTarget_ = FillTarget(coreBlockFrames_);
    // The lock is not needed yet: neither the miniport nor the core knows this stream before
    // addStream.
    resetPositions();
    NTSTATUS status = miniport_->addStream(this);
    // The destructor calls removeStream only for a stream that addStream accepted.
    if (NT_SUCCESS(status)) registered_ = true;
    return status;
}

// The period routine is unhooked and a call in progress allowed to finish before anything it
// touches (events, ring, miniport) goes.
WaveRtStream::~WaveRtStream() {
    unhookPeriodRoutine();
    KeFlushQueuedDpcs();
    while (EventNode* node = events_) {
        events_ = node->next;
        ExFreePoolWithTag(node, kRingTag);
    }
    releaseRing();
    if (registered_) miniport_->removeStream(this);
    ReleaseInterface(miniport_);
    if (format_ != nullptr) ExFreePoolWithTag(format_, kRingTag);
    ReleaseInterface(portStream_);
}

// Sends the same message as RegisterNotificationEvent, but with zero for the packet length,
// routine and context. It does not wait for a call in progress; the destructor flushes DPCs for
// that.
void WaveRtStream::unhookPeriodRoutine() {
    if (!periodRoutineHooked_) return;
    CoreMessage m{direction_, 0, endpointIndex_, 0, 0, 0, 0};
    core().send(MSG_REGISTER_POSITION_CALLBACK, &m);
    periodRoutineHooked_ = false;
}

// The returned CoreCall lives until the end of the calling statement, so the core cannot go during
// a send. A present() test therefore promises nothing for the next statement, where the route may
// already be absent.
CoreCall WaveRtStream::core() const { return CoreCall(miniport_); }

// Fills in what identifies the stream; prepareBuffer adds the ring address and channel count. The
// position callback messages order their fields differently and are built by hand.
CoreMessage WaveRtStream::streamMessage() const {
    return CoreMessage{direction_, endpointIndex_, pin_, channels_, 0, 0, 0};
}

// The ring is detached first, then the core is given time to finish a period that read the
// pointer before the detach; only then does the storage go.
void WaveRtStream::releaseRing() {
    // Makes a repeated call harmless, which prepareBuffer, FreeAudioBuffer and the destructor rely
    // on.
    if (ringStorage_ == nullptr) return;
    // Unlike the message prepareBuffer sends with this code, this one carries no ring address,
    // which is what detaches the ring.
    CoreMessage m = streamMessage();
    core().send(MSG_SET_CHANNEL_RING, &m);
    KeFlushQueuedDpcs();
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    uint8_t* storage = ringStorage_;
    ringStorage_ = nullptr;
    ring_ = ClientRing{};
    KeReleaseSpinLock(&streamLock_, irql);
    ExFreePoolWithTag(storage, kRingTag);
}

// Replaces any earlier ring with a zeroed one, derives the polling step sizes and attaches the
// ring to the core. The core gets the address of the member ring_ itself, so the stream has to
// detach it before going away.
NTSTATUS WaveRtStream::prepareBuffer() {
    releaseRing();
    size_t bytes = size_t{kRingFrames} * 4 * channels_;
    auto* storage = static_cast<uint8_t*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kRingTag));
    if (storage == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memset(storage, 0, bytes);
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    ringStorage_ = storage;
    ring_ = ClientRing{};
    ring_.capacity = kRingFrames;
    // Indices run over twice the capacity, so a full ring (distance 32768) differs from an empty
    // one (distance 0). The slot mask folds an index onto storage: index 40000 lands in slot 7232.
    ring_.indexMask = 2 * kRingFrames - 1;
    ring_.slotMask = kRingFrames - 1;
    ring_.elementBytes = 4u * channels_;
    ring_.data = reinterpret_cast<uint64_t>(ringStorage_);
    ring_.channels = channels_;

    ULONG rate = format_->nSamplesPerSec;
    // At 44100 Hz with 4-byte frames a step is 441 frames or 1764 bytes, a capture step is the
    // half rounded up, 221 frames or 884 bytes, and the extra allowance is 44 frames or 176 bytes.
    ULONG f = rate / 100;  // frames per 10 ms
    stepFrames_ = f;
    stepBytes_ = f * blockAlign_;
    captureFrames_ = f / 2 + f % 2;
    captureBytes_ = captureFrames_ * blockAlign_;
    extraBytes_ = blockAlign_ * (rate / 1000);
    extraUsed_ = 0;
    fillTarget_ = FillTarget(coreBlockFrames_);
    KeReleaseSpinLock(&streamLock_, irql);

    // The core hears of the ring only after every field is set and the lock released.
    CoreMessage m = streamMessage();
    m.p = reinterpret_cast<uint64_t>(&ring_);
    m.q = channels_;
    core().send(MSG_SET_CHANNEL_RING, &m);
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::allocatePages(ULONG bytes, MDL** mdl) {
    PHYSICAL_ADDRESS highest;
    // Restricts the pages to physical memory below 4 GB.
    highest.QuadPart = 0xFFFFFFFF;
    MDL* pages = portStream_->AllocatePagesForMdl(highest, bytes);
    if (pages == nullptr) return STATUS_UNSUCCESSFUL;
    auto* mapped = static_cast<uint8_t*>(portStream_->MapAllocatedPages(pages, MmCached));
    if (mapped == nullptr) {
        // Pages that could not be mapped go back at once; buffer_ and mdl_ are still untouched, so
        // the caller has only its own changes to undo.
        portStream_->FreePagesFromMdl(pages);
        return STATUS_UNSUCCESSFUL;
    }
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    buffer_ = mapped;
    KeReleaseSpinLock(&streamLock_, irql);
    mdl_ = pages;
    *mdl = pages;
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::AllocateAudioBuffer(ULONG requested_bytes, MDL** mdl, ULONG* actual_bytes, ULONG* offset,
                                           MEMORY_CACHING_TYPE* cache) {
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    coreBlockFrames_ = core().bufferFrames();
    // A stream holds one buffer at a time; mdl_ stays set until FreeAudioBuffer is given that MDL.
    if (requested_bytes == 0 || requested_bytes < blockAlign_ || mdl_ != nullptr) return STATUS_UNSUCCESSFUL;
    notificationCount_ = 0;
    // Rounds down to whole frames: 1000 bytes with 6-byte frames become 996.
    bufferBytes_ = requested_bytes / blockAlign_ * blockAlign_;
    NTSTATUS status = prepareBuffer();
    if (NT_SUCCESS(status)) status = allocatePages(bufferBytes_, mdl);
    if (!NT_SUCCESS(status)) {
        // Works for either failure, since it returns at once when no ring was attached.
        releaseRing();
        bufferBytes_ = 0;
        return status;
    }
    *actual_bytes = bufferBytes_;
    *offset = 0;
    *cache = MmCached;
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::AllocateBufferWithNotification(ULONG notification_count, ULONG requested_bytes, MDL** mdl,
                                                      ULONG* actual_bytes, ULONG* offset, MEMORY_CACHING_TYPE* cache) {
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    if (requested_bytes == 0 || requested_bytes < blockAlign_ || mdl_ != nullptr) return STATUS_UNSUCCESSFUL;
    if (notification_count == 0 || requested_bytes % notification_count != 0) return STATUS_INVALID_PARAMETER;
    bufferBytes_ = requested_bytes / blockAlign_ * blockAlign_;
    NTSTATUS status = allocatePages(bufferBytes_, mdl);
    if (!NT_SUCCESS(status)) {
        bufferBytes_ = 0;
        return status;
    }
    // Set only once the pages exist, because a nonzero count is what puts the stream in packet
    // mode.
    notificationCount_ = notification_count;
    // Widened to 64 bits so the product cannot overflow. For 3840 bytes at 192000 bytes per second
    // the buffer lasts 20 ms, so two notifications give a period of 10 ms.
    notificationPeriodMs_ = static_cast<ULONG>(ULONGLONG{bufferBytes_} * 1000 / bytesPerSecond_) / notification_count;
    status = prepareBuffer();
    if (!NT_SUCCESS(status)) {
        // Gives the pages back and also clears the size and notification count, which takes the
        // stream out of packet mode.
        FreeAudioBuffer(mdl_, bufferBytes_);
        return status;
    }
    *actual_bytes = bufferBytes_;
    *offset = 0;
    *cache = MmCached;
    return STATUS_SUCCESS;
}

// The buffer leaves the stream under the lock before its pages go, so a period or a position
// query in progress either finishes with it or no longer sees it.
void WaveRtStream::FreeAudioBuffer(MDL* mdl, ULONG) {
    releaseRing();
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    if (mdl != nullptr) buffer_ = nullptr;
    bufferBytes_ = 0;
    notificationCount_ = 0;
    KeReleaseSpinLock(&streamLock_, irql);
    if (mdl != nullptr) {
        if (mdl->MappedSystemVa != nullptr) portStream_->UnmapAllocatedPages(mdl->MappedSystemVa, mdl);
        portStream_->FreePagesFromMdl(mdl);
        // Lets a later allocation through, since both allocation methods refuse while mdl_ is set.
        if (mdl == mdl_) mdl_ = nullptr;
    }
}

// Starts from 10 ms of audio in bytes and adjusts it by mode. For polling at 48000 Hz with 4-byte
// frames and a core period of 128 frames, the fill target of 640 frames gives 2560 bytes, plus a
// step of 1920 and an extra 192, so 4672. Capture reports no FIFO. The delays are in 100 ns units,
// so 10000 is 1 ms.
void WaveRtStream::GetHWLatency(KSRTAUDIO_HWLATENCY* latency) {
    ULONG fifo = blockAlign_ * (format_->nSamplesPerSec / 100);
    if (packetMode() && notificationPeriodMs_ >= 100) fifo *= 4;
    // Polling render: the most the ring can hold after a query's step, the audio moved ahead
    // of the device (stream_transfer.cpp).
    if (!packetMode()) fifo = std::max(FillTarget(core().bufferFrames()), stepFrames_) * blockAlign_ + stepBytes_ + extraBytes_;
    bool capture = direction_ == DIR_CAPTURE;
    *latency = {capture ? 0 : fifo, capture ? 0u : 10000u, 10000u};
}

// Replaces the 10 ms steps from prepareBuffer with steps of one packet, and the extra allowance
// with a tenth of a packet: 48 frames for a packet of 480. The caller holds streamLock_.
void WaveRtStream::setTimingForPacket(ULONG packet_frames) {
    stepFrames_ = captureFrames_ = packet_frames;
    stepBytes_ = captureBytes_ = packet_frames * blockAlign_;
    extraBytes_ = blockAlign_ * (packet_frames / 10);
    extraUsed_ = 0;
    PerformanceCounter(&counterFrequency_);
}

NTSTATUS WaveRtStream::RegisterNotificationEvent(KEVENT* event) {
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    if (!packetMode()) return STATUS_INSUFFICIENT_RESOURCES;
    // Packet mode makes the count nonzero. A buffer of 3840 bytes with two notifications and
    // 4-byte frames has packets of 480 frames.
    ULONG packet_frames = bufferBytes_ / notificationCount_ / blockAlign_;
    // The node comes first: a stream that cannot keep the event must not be hooked to the core.
    auto* node = static_cast<EventNode*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(EventNode), kRingTag));
    if (node == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *node = {nullptr, event};
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    setTimingForPacket(packet_frames);
    KeReleaseSpinLock(&streamLock_, irql);
    CoreMessage m{direction_, packet_frames, endpointIndex_, 0, 0,
                  reinterpret_cast<uint64_t>(&WaveRtStream::PeriodRoutine), reinterpret_cast<uint64_t>(this)};
    core().send(MSG_REGISTER_POSITION_CALLBACK, &m);
    periodRoutineHooked_ = true;

    KeAcquireSpinLock(&streamLock_, &irql);
    bool duplicate = false;
    EventNode** tail = &events_;
    // The walk covers the whole list, so tail ends at the last null link and a new event is
    // appended in registration order.
    for (; *tail != nullptr; tail = &(*tail)->next) duplicate |= (*tail)->event == event;
    if (!duplicate) *tail = node;
    KeReleaseSpinLock(&streamLock_, irql);
    if (!duplicate) return STATUS_SUCCESS;
    // The event was already registered, so its first node and the hook stay; only the spare node
    // is freed, after the lock is dropped.
    ExFreePoolWithTag(node, kRingTag);
    return STATUS_UNSUCCESSFUL;
}

NTSTATUS WaveRtStream::UnregisterNotificationEvent(KEVENT* event) {
    unhookPeriodRoutine();
    EventNode* found = nullptr;
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    // Walking the links rather than the nodes lets the head be unlinked like any other node. One
    // match is enough, because registration refuses duplicates.
    for (EventNode** link = &events_; *link != nullptr; link = &(*link)->next) {
        if ((*link)->event != event) continue;
        found = *link;
        *link = found->next;
        break;
    }
    KeReleaseSpinLock(&streamLock_, irql);
    if (found == nullptr) return STATUS_NOT_FOUND;
    ExFreePoolWithTag(found, kRingTag);
    return STATUS_SUCCESS;
}

// Once the device is gone the stream can only go down towards stop, which always succeeds.
NTSTATUS WaveRtStream::SetState(KSSTATE state) {
    // The states rise from stop through acquire and pause to run, so only a move upwards needs the
    // device.
    if (state > state_ && !core().present()) return STATUS_DEVICE_REMOVED;
    CoreMessage m = streamMessage();
    KIRQL irql;
    switch (state) {
    case KSSTATE_STOP:
        KeAcquireSpinLock(&streamLock_, &irql);
        resetPositions();
        KeReleaseSpinLock(&streamLock_, irql);
        core().send(MSG_STOP_CHANNELS, &m);
        break;
    case KSSTATE_ACQUIRE:
        break;
    case KSSTATE_PAUSE:
        if (state_ == KSSTATE_RUN) {
            core().send(MSG_STOP_CHANNELS, &m);
            // A core period that began before the stop may still move the core's index; the
            // indices are reset only once it has finished, in either mode.
            KeFlushQueuedDpcs();
        }
        KeAcquireSpinLock(&streamLock_, &irql);
        StoreIndex(ring_.writeIndex, 0);
        StoreIndex(ring_.readIndex, 0);
        // state_ still holds the state being left, so this step runs only when a polling stream
        // comes out of run. In packet mode the steps come from PeriodRoutine instead.
        if (state_ == KSSTATE_RUN && buffer_ != nullptr && !packetMode()) transferStep();
        KeReleaseSpinLock(&streamLock_, irql);
        break;
    case KSSTATE_RUN: {
        // The core's period may have changed since the buffer was allocated, so it is read again
        // for each run.
        coreBlockFrames_ = core().bufferFrames();
        core().send(MSG_START_CHANNELS, &m);
        ULONGLONG ticks = PerformanceCounter(&counterFrequency_);
        runStart_ = To100ns(ticks, counterFrequency_);
        break;
    }
    }
    KeAcquireSpinLock(&streamLock_, &irql);
    // Stored after the switch, because the pause case has to see the previous state.
    state_ = state;
    // A render stream in packet mode starts with packet 0, which the engine wrote before run.
    if (state == KSSTATE_RUN && packetMode() && direction_ == DIR_PLAYBACK) transferStep();
    KeReleaseSpinLock(&streamLock_, irql);
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::SetContentId(ULONG content_id, const DRMRIGHTS*) {
    // Stored before the mix is recomputed, and kept even if that fails; the caller gets the status
    // of the mix.
    contentId_ = content_id;
    return miniport_->updateDrmMix();
}

}  // namespace wavert
