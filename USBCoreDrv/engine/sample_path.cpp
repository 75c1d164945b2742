// Between the transfers and the period rings: capture packets gathered and widened to 32-bit
// samples, playback periods narrowed to 3-byte samples into the packets.
#include <algorithm>
#include <cstring>

#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/sample_format.h"

namespace core {

namespace {
constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;
constexpr ULONG kWireFrameBytes = pellor::kUsbBytesPerFrame;
}  // namespace

void UnpackCapture(StreamEngine* engine, IsoTransfer* t) {
    const _URB_ISOCH_TRANSFER& iso = t->urb->UrbIsochronousTransfer;
    t->frames = 0;
    if (iso.NumberOfPackets != kPacketsPerTransfer) return;

    // Gather the packets' frames at the start of the buffer. A packet's bytes past its last
    // whole frame are left behind, so a short frame cannot shift the channels after it.
    ULONG gathered = 0;
    for (ULONG i = 0; i < kPacketsPerTransfer; ++i) {
        ULONG bytes = std::min<ULONG>(iso.IsoPacket[i].Length, kCaptureSlotBytes) / kWireFrameBytes * kWireFrameBytes;
        if (bytes != 0 && gathered != kCaptureSlotBytes * i)
            std::memmove(t->buffer + gathered, t->buffer + kCaptureSlotBytes * i, bytes);
        gathered += bytes;
        ULONG frames = bytes / kWireFrameBytes;
        PushPacketFrames(engine, frames != 0 ? frames : NominalStep(engine));
    }
    t->frames = gathered / kWireFrameBytes;

    pellor::ClientRing& ring = engine->capturePeriods.ring;
    ULONG period_frames = engine->periodFrames;
    const uint8_t* wire = t->buffer;
    for (ULONG remaining = t->frames; remaining > 0;) {
        if (WriteView(ring, 1).total() == 0) break;  // the ring is full: the rest is dropped
        auto* slot = reinterpret_cast<int32_t*>(
            Element(engine->capturePeriods.storage, ring.elementBytes, ring.writeIndex, ring.slotMask));
        ULONG n = std::min(remaining, period_frames - engine->captureFill);
        int32_t* out = slot + engine->captureFill * kSamplesPerFrame;
        for (ULONG s = 0; s < n * kSamplesPerFrame; ++s, wire += pellor::kUsbBytesPerSample) out[s] = WireToSample(wire);
        remaining -= n;
        engine->captureFill += n;
        if (engine->captureFill == period_frames) {
            engine->captureFill = 0;
            CommitWrite(ring, 1);
            engine->capturePeriodReady = TRUE;
        }
    }
    std::memset(t->buffer, 0, gathered);
}

void PackPlayback(StreamEngine* engine, IsoTransfer* t) {
    pellor::ClientRing& ring = engine->playbackPeriods.ring;
    ULONG period_frames = engine->periodFrames;
    if (ReadView(ring, 1).total() == 0) {
        engine->playbackPos = 0;  // silence, already in the zeroed buffer
        engine->playbackPeriodNeeded = TRUE;
        return;
    }
    uint8_t* wire = t->buffer;
    for (ULONG needed = t->frames; needed > 0 && ReadView(ring, 1).total() > 0;) {
        auto* period = reinterpret_cast<const int32_t*>(
            Element(engine->playbackPeriods.storage, ring.elementBytes, ring.readIndex, ring.slotMask));
        ULONG n = std::min(needed, period_frames - engine->playbackPos);
        const int32_t* in = period + engine->playbackPos * kSamplesPerFrame;
        for (ULONG s = 0; s < n * kSamplesPerFrame; ++s, wire += pellor::kUsbBytesPerSample) SampleToWire(in[s], wire);
        needed -= n;
        engine->playbackPos += n;
        if (engine->playbackPos == period_frames) {
            engine->playbackPos = 0;
            CommitRead(ring, 1);
        }
    }
    // The next transfer needs a new period unless what is left covers it. Counting whole
    // periods still queued, not only the current one, keeps a ring emptied exactly at a period's
    // end from sending a transfer of silence.
    ULONG left = ReadView(ring, ring.capacity).total() * period_frames - engine->playbackPos;
    if (left < t->nextFrames || engine->playbackPos + t->nextFrames >= period_frames) engine->playbackPeriodNeeded = TRUE;
}

}  // namespace core
