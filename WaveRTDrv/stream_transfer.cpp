// The transfer between the cyclic buffer and the ClientRing: the four copy routines, the
// TransferStep that moves one block, the core's PeriodRoutine, and the position and packet
// queries built on them. Everything here runs with the stream lock held and allocates nothing.
#include <algorithm>
#include <cstring>

#include "WaveRTDrv/ring_index.h"
#include "WaveRTDrv/wavert_miniport.h"
#include "WaveRTDrv/wavert_stream.h"

namespace wavert {

using namespace pellor;

namespace {

// Visits `frames` frames from the cyclic buffer offset and the ring index in pieces that end at
// the buffer's end or the ring's end: copy(buffer bytes, ring slot, frames of the piece).
template <typename Copy>
void WalkPieces(uint8_t* buffer, ULONG buffer_bytes, ULONG offset, ULONG block_align, const ClientRing& ring,
                uint32_t index, ULONG frames, Copy copy) {
    auto* data = reinterpret_cast<uint8_t*>(ring.data);
    while (frames > 0) {
        ULONG slot = index & ring.slotMask;
        ULONG n = std::min({frames, (buffer_bytes - offset) / block_align, ring.capacity - slot});
        copy(buffer + offset, data + size_t{slot} * ring.elementBytes, n);
        frames -= n;
        index += n;
        offset = (offset + n * block_align) % buffer_bytes;
    }
}

}  // namespace

ULONG WaveRtStream::ringFill() const { return (LoadIndex(ring_.writeIndex) - LoadIndex(ring_.readIndex)) & ring_.indexMask; }

void WaveRtStream::resetPositions() {
    linearPosition_ = currentOffset_ = previousOffset_ = packetCounter_ = 0;
    lastWrittenOffset_ = 0;
    lastReadPacket_ = lastWrittenPacket_ = ~0u;
}

// Whole frames into the ring; those that do not fit are dropped.
void WaveRtStream::render32(ULONG offset, ULONG bytes) {
    ULONG frames = std::min(bytes / blockAlign_, ring_.capacity - ringFill());
    uint32_t write = ring_.writeIndex;
    WalkPieces(buffer_, bufferBytes_, offset, blockAlign_, ring_, write, frames,
               [&](uint8_t* from, uint8_t* slot, ULONG n) { std::memcpy(slot, from, size_t{n} * blockAlign_); });
    StoreIndex(ring_.writeIndex, (write + frames) & ring_.indexMask);
}

void WaveRtStream::capture32(ULONG offset, ULONG bytes) {
    ULONG frames = std::min(bytes / blockAlign_, ringFill());
    uint32_t read = ring_.readIndex;
    WalkPieces(buffer_, bufferBytes_, offset, blockAlign_, ring_, read, frames,
               [&](uint8_t* to, uint8_t* slot, ULONG n) { std::memcpy(to, slot, size_t{n} * blockAlign_); });
    StoreIndex(ring_.readIndex, (read + frames) & ring_.indexMask);
}

// 16-bit samples occupy bytes 2 and 3 of their 32-bit slot; the low bytes stay as they are.
void WaveRtStream::render16(ULONG offset, ULONG bytes) {
    ULONG frames = std::min(bytes / blockAlign_, ring_.capacity - ringFill());
    uint32_t write = ring_.writeIndex;
    ULONG samples_per_frame = channels_;
    WalkPieces(buffer_, bufferBytes_, offset, blockAlign_, ring_, write, frames, [&](uint8_t* from, uint8_t* slot, ULONG n) {
        for (ULONG i = 0; i < n * samples_per_frame; ++i) std::memcpy(slot + 4 * i + 2, from + 2 * i, 2);
    });
    StoreIndex(ring_.writeIndex, (write + frames) & ring_.indexMask);
}

void WaveRtStream::capture16(ULONG offset, ULONG bytes) {
    ULONG frames = std::min(bytes / blockAlign_, ringFill());
    uint32_t read = ring_.readIndex;
    ULONG samples_per_frame = channels_;
    WalkPieces(buffer_, bufferBytes_, offset, blockAlign_, ring_, read, frames, [&](uint8_t* to, uint8_t* slot, ULONG n) {
        for (ULONG i = 0; i < n * samples_per_frame; ++i) std::memcpy(to + 2 * i, slot + 4 * i + 2, 2);
    });
    StoreIndex(ring_.readIndex, (read + frames) & ring_.indexMask);
}

void WaveRtStream::advance(ULONG bytes) {
    linearPosition_ += bytes;
    previousOffset_ = currentOffset_;
    currentOffset_ = (currentOffset_ + bytes) % bufferBytes_;
}

// One block, if the ring can take (render) or give (capture) it. A render packet is moved
// whole whatever the ring holds (frames that do not fit are dropped): the packet the engine
// wrote for this period has to leave the buffer in this period.
bool WaveRtStream::transferStep() {
    if (state_ != KSSTATE_RUN || buffer_ == nullptr || ringStorage_ == nullptr) return false;
    ULONG fill = ringFill();
    ULONG offset = static_cast<ULONG>(linearPosition_ % bufferBytes_);
    if (direction_ == DIR_CAPTURE) {
        if (fill < captureFrames_) return false;
        (this->*capture_)(offset, captureBytes_);
        advance(captureBytes_);
        return true;
    }
    ULONG bytes = stepBytes_;
    if (!packetMode()) {
        if (ring_.capacity - fill < stepFrames_ || fill > pollingFillLimit()) return false;
        extraUsed_ = fill < fillTarget_ ? extraBytes_ : 0;
        bytes += extraUsed_;
    }
    (this->*render_)(offset, bytes);
    advance(bytes);
    return true;
}

// Polling mode: a query moves a block only while the ring holds at most the fill target (and
// at least one step's worth is kept), so however often the engine asks, the data moved runs
// ahead of what the device has played by no more than the FIFO GetHWLatency reports. A limit
// of several blocks would let a burst of queries take audio the engine has yet to write.
ULONG WaveRtStream::pollingFillLimit() const { return std::max(fillTarget_, stepFrames_); }

// A position query moves a block in polling mode only. In packet mode the periods alone move
// packets, one each, so the data never runs ahead of the packet counter: a query between the
// engine's packet count and its write would otherwise take the packet the engine is about to
// write and play the old one.
void WaveRtStream::queryStep() {
    if (!packetMode()) transferStep();
}

// Packet mode, once per period. Render: packet n is moved at the start of its period (packet
// 0 when the stream starts to run), so when the counter says n packets are complete, packet n
// is playing and the engine may write n + 1. Capture: a packet is complete when the core has
// captured it.
void WaveRtStream::PeriodRoutine(ULONG, void* context, ULONG) {
    auto* stream = static_cast<WaveRtStream*>(context);
    if (stream == nullptr) return;
    KIRQL irql;
    KeAcquireSpinLock(&stream->streamLock_, &irql);
    bool completed = false;
    if (stream->direction_ == DIR_PLAYBACK) {
        completed = stream->state_ == KSSTATE_RUN && stream->buffer_ != nullptr;
        if (completed) {
            stream->packetCounter_ += 1;
            stream->transferStep();
        }
    } else {
        completed = stream->transferStep();
        if (completed) stream->packetCounter_ += 1;
    }
    if (completed) {
        stream->lastPacketTime_ = static_cast<ULONGLONG>(KeQueryPerformanceCounter(nullptr).QuadPart);
        bool written = InterlockedExchange(&stream->writtenFlag_, 0) != 0;
        // Only render streams receive packets; a capture period is never "missed".
        if (!written && stream->direction_ == DIR_PLAYBACK && stream->miniport_->adapter() != nullptr)
            stream->miniport_->adapter()->WriteEtwEvent(eMINIPORT_GLITCH_REPORT, stream->linearPosition_,
                                                        stream->lastWrittenOffset_, 1, 0);
        for (EventNode* node = stream->events_; node != nullptr; node = node->next)
            KeSetEvent(node->event, IO_NO_INCREMENT, FALSE);
    }
    KeReleaseSpinLock(&stream->streamLock_, irql);
}

NTSTATUS WaveRtStream::GetPosition(KSAUDIO_POSITION* position) {
    CoreCall route = core();
    if (!route.present()) return STATUS_DEVICE_REMOVED;
    coreBlockFrames_ = route.bufferFrames();
    ULONG target = FillTarget(coreBlockFrames_);
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    fillTarget_ = target;
    queryStep();
    bool render = direction_ == DIR_PLAYBACK;
    position->PlayOffset = render ? currentOffset_ : previousOffset_;
    position->WriteOffset = render ? previousOffset_ : currentOffset_;
    KeReleaseSpinLock(&streamLock_, irql);
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::GetPacketCount(ULONG* packet_count) {
    if (!packetMode()) return STATUS_NOT_SUPPORTED;
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    *packet_count = static_cast<ULONG>(packetCounter_);
    KeReleaseSpinLock(&streamLock_, irql);
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtStream::GetOutputStreamPresentationPosition(KSAUDIO_PRESENTATION_POSITION* position) {
    if (!packetMode()) return STATUS_NOT_SUPPORTED;
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    position->u64PositionInBlocks = ULONGLONG{format_->nSamplesPerSec} * linearPosition_ / bytesPerSecond_;
    position->u64QPCPosition = static_cast<uint64_t>(KeQueryPerformanceCounter(nullptr).QuadPart);
    KeReleaseSpinLock(&streamLock_, irql);
    return STATUS_SUCCESS;
}

// The counter value returned is the moment the packet's first frame was captured: the time
// stamp taken when the packet completed, less the packet's duration.
NTSTATUS WaveRtStream::GetReadPacket(ULONG* packet_number, DWORD* flags, ULONG64* performance_counter, BOOL* more_data) {
    if (!packetMode()) return STATUS_NOT_SUPPORTED;
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    *flags = 0;
    if (state_ < KSSTATE_PAUSE) return STATUS_INVALID_DEVICE_STATE;
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    ULONG packet = static_cast<ULONG>(packetCounter_ - 1);
    ULONGLONG completed = lastPacketTime_;
    NTSTATUS status = STATUS_DEVICE_NOT_READY;
    if (packet != lastReadPacket_) {
        lastReadPacket_ = packet;
        *packet_number = packet;
        *more_data = FALSE;
        ULONGLONG duration = ULONGLONG{stepFrames_} * counterFrequency_ / format_->nSamplesPerSec;
        *performance_counter = completed > duration ? completed - duration : 0;
        status = STATUS_SUCCESS;
    }
    KeReleaseSpinLock(&streamLock_, irql);
    return status;
}

NTSTATUS WaveRtStream::SetWritePacket(ULONG packet_number, DWORD flags, ULONG) {
    if (!packetMode()) return STATUS_NOT_SUPPORTED;
    if (!core().present()) return STATUS_DEVICE_REMOVED;
    KIRQL irql;
    KeAcquireSpinLock(&streamLock_, &irql);
    LONGLONG d = LONGLONG{packet_number} - static_cast<LONGLONG>(packetCounter_) - (state_ == KSSTATE_RUN ? 1 : 0);
    KeReleaseSpinLock(&streamLock_, irql);
    if (d < 0) return STATUS_DATA_LATE_ERROR;
    if (d > 0) return STATUS_DATA_OVERRUN;
    if (flags & KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM) return STATUS_INVALID_PARAMETER;
    ULONG offset = bufferBytes_ / notificationCount_ * (packet_number % notificationCount_);
    bool first = lastWrittenPacket_ == ~0u;
    lastWrittenPacket_ = packet_number;
    IAdapterCommon* adapter = miniport_->adapter();
    KeAcquireSpinLock(&streamLock_, &irql);
    if (adapter != nullptr) {
        adapter->WriteEtwEvent(eMINIPORT_SET_WAVERT_BUFFER_WRITE_POSITION, linearPosition_, lastWrittenOffset_, offset, 0);
        if (!first && offset == lastWrittenOffset_)
            adapter->WriteEtwEvent(eMINIPORT_GLITCH_REPORT, linearPosition_, lastWrittenOffset_, 3, offset);
    }
    lastWrittenOffset_ = offset;
    KeReleaseSpinLock(&streamLock_, irql);
    InterlockedExchange(&writtenFlag_, 1);
    return STATUS_SUCCESS;
}

}  // namespace wavert
