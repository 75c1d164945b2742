// The period's work of an engine stream. Packet mode: the buffer holds two packets; the driver
// moves packet n at its n-th period and signals, so a render engine fills packet n + 1 while
// packet n plays, and a capture engine reads each packet GetReadPacket names. Polling mode: the
// driver moves a block inside each position query; the engine follows the position, keeps its
// lead (a period and the driver's FIFO) written ahead of it (render) or reads everything up to
// it (capture).
#include "platform/audioengine/engine_stream.h"

namespace audioengine {

namespace {
// A capture position query moves one block of half a period; the engine queries until the
// position stands still, at most this many times per period.
constexpr int kCaptureQueriesMax = 16;
}  // namespace

void EngineStream::renderInto(uint64_t offset_bytes, uint32_t frames) {
    std::span<int32_t> samples(samples_.data(), size_t{frames} * format_.channels);
    source_->render(samples);
    WriteFrames(format_, samples.data(), frames, buffer_, bufferBytes_, offset_bytes);
    std::lock_guard lock(reportLock_);
    report_.frames += frames;
}

void EngineStream::captureFrom(uint64_t offset_bytes, uint32_t frames) {
    ReadFrames(format_, buffer_, bufferBytes_, offset_bytes, frames, samples_.data());
    sink_->capture(std::span<const int32_t>(samples_.data(), size_t{frames} * format_.channels));
    std::lock_guard lock(reportLock_);
    report_.frames += frames;
}

void EngineStream::countGlitches(uint64_t glitches) {
    std::lock_guard lock(reportLock_);
    report_.glitches += glitches;
}

// Render streams start with the whole lead written: both packets, or the polling lead.
NTSTATUS EngineStream::prefill() {
    if (source_ == nullptr) return STATUS_SUCCESS;
    const uint32_t packet_bytes = periodFrames_ * format_.frameBytes();
    if (packets_ != 0) {
        for (uint32_t packet = 0; packet < packets_; ++packet) renderInto(uint64_t{packet} * packet_bytes, periodFrames_);
        nextPacket_ = packets_;
        return pin_->writePacket(0, 0);
    }
    renderInto(0, static_cast<uint32_t>(leadBytes_ / format_.frameBytes()));
    appBytes_ = leadBytes_;
    return STATUS_SUCCESS;
}

NTSTATUS EngineStream::renderPacket() {
    ULONG completed = 0;
    NTSTATUS status = pin_->packetCount(&completed);
    if (!NT_SUCCESS(status)) return status;
    const uint32_t due = completed + 1;  // packet `completed` plays next; the one after is free
    auto ahead = static_cast<int32_t>(due - nextPacket_);
    if (ahead < 0) return STATUS_SUCCESS;  // nothing new played
    if (ahead > 0) countGlitches(static_cast<uint32_t>(ahead));  // packets played stale
    nextPacket_ = due;
    renderInto(uint64_t{nextPacket_ % packets_} * periodFrames_ * format_.frameBytes(), periodFrames_);
    status = pin_->writePacket(nextPacket_, 0);
    if (!NT_SUCCESS(status)) return status;
    ++nextPacket_;
    KSAUDIO_PRESENTATION_POSITION presented{};
    status = pin_->presentationPosition(&presented);
    if (!NT_SUCCESS(status)) return status;
    std::lock_guard lock(reportLock_);
    report_.presentedFrames = presented.u64PositionInBlocks;
    return STATUS_SUCCESS;
}

NTSTATUS EngineStream::capturePacket() {
    ULONG packet = 0;
    ULONG64 counter = 0;
    NTSTATUS status = pin_->readPacket(&packet, &counter);
    if (status == STATUS_DEVICE_NOT_READY) return STATUS_SUCCESS;  // no new packet since the last read
    if (!NT_SUCCESS(status)) return status;
    auto behind = static_cast<int32_t>(packet - nextPacket_);
    if (behind < 0) return STATUS_SUCCESS;
    if (behind >= static_cast<int32_t>(packets_)) {  // older packets are overwritten already
        countGlitches(static_cast<uint32_t>(behind) - packets_ + 1);
        nextPacket_ = packet - packets_ + 1;
    }
    for (; static_cast<int32_t>(packet - nextPacket_) >= 0; ++nextPacket_)
        captureFrom(uint64_t{nextPacket_ % packets_} * periodFrames_ * format_.frameBytes(), periodFrames_);
    return STATUS_SUCCESS;
}

NTSTATUS EngineStream::renderPolling() {
    KSAUDIO_POSITION position{};
    NTSTATUS status = pin_->position(&position);
    if (!NT_SUCCESS(status)) return status;
    driverBytes_ += (position.PlayOffset + bufferBytes_ - lastOffsetBytes_) % bufferBytes_;
    lastOffsetBytes_ = position.PlayOffset;
    if (driverBytes_ > appBytes_) {  // the driver took audio the engine had not written
        countGlitches(1);
        appBytes_ = driverBytes_;
    }
    const uint64_t target = driverBytes_ + leadBytes_;
    auto frames = static_cast<uint32_t>((target - appBytes_) / format_.frameBytes());
    if (frames == 0) return STATUS_SUCCESS;
    renderInto(appBytes_, frames);
    appBytes_ += uint64_t{frames} * format_.frameBytes();
    return STATUS_SUCCESS;
}

NTSTATUS EngineStream::capturePolling() {
    for (int query = 0; query < kCaptureQueriesMax; ++query) {
        KSAUDIO_POSITION position{};
        NTSTATUS status = pin_->position(&position);
        if (!NT_SUCCESS(status)) return status;
        uint64_t moved = (position.WriteOffset + bufferBytes_ - lastOffsetBytes_) % bufferBytes_;
        if (moved == 0) break;
        lastOffsetBytes_ = position.WriteOffset;
        captureFrom(appBytes_, static_cast<uint32_t>(moved / format_.frameBytes()));
        appBytes_ += moved;
    }
    return STATUS_SUCCESS;
}

}  // namespace audioengine
