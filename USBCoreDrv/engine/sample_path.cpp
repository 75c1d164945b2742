// Between the transfers and the period rings: capture packets widened to 32-bit samples,
// playback periods narrowed to 3-byte samples into the packets.
#include <algorithm>
#include <cstring>

#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"

namespace core {

namespace {

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;
constexpr ULONG kWireFrameBytes = pellor::kUsbBytesPerFrame;

// Widens `frames` wire frames into the capture periods; false when the period ring filled up
// first, and the rest was dropped.
bool WidenIntoPeriods(StreamEngine* engine, const uint8_t* wire, ULONG frames) {
    pellor::ClientRing& ring = engine->capturePeriods.ring;
    ULONG period_frames = engine->periodFrames;
    while (frames > 0) {
        if (WriteView(ring, 1).total() == 0) return false;
        auto* slot = reinterpret_cast<int32_t*>(
            Element(engine->capturePeriods.storage, ring.elementBytes, ring.writeIndex, ring.slotMask));
        ULONG n = std::min(frames, period_frames - engine->captureFill);
        engine->blocks->widen(wire, slot + engine->captureFill * kSamplesPerFrame, n * kSamplesPerFrame);
        wire += n * kWireFrameBytes;
        frames -= n;
        engine->captureFill += n;
        if (engine->captureFill == period_frames) {
            engine->captureFill = 0;
            CommitWrite(ring, 1);
            engine->capturePeriodReady = TRUE;
        }
    }
    return true;
}

}  // namespace

void UnpackCapture(StreamEngine* engine, IsoTransfer* t) {
    const _URB_ISOCH_TRANSFER& iso = t->urb->UrbIsochronousTransfer;
    t->frames = 0;
    if (iso.NumberOfPackets != kPacketsPerTransfer) return;

    // Each packet's whole frames are widened straight from its slot, in packet order: the
    // samples come out as if the packets had first been gathered at the start of the buffer,
    // without moving the bytes. A packet's bytes past its last whole frame are left out, so a
    // short frame cannot shift the channels after it. Once the period ring is full the rest of
    // the transfer is dropped.
    bool room = true;
    for (ULONG i = 0; i < kPacketsPerTransfer; ++i) {
        ULONG frames = std::min<ULONG>(iso.IsoPacket[i].Length, kCaptureSlotBytes) / kWireFrameBytes;
        PushPacketFrames(engine, frames != 0 ? frames : NominalStep(engine));
        if (room) room = WidenIntoPeriods(engine, t->buffer + kCaptureSlotBytes * i, frames);
        t->frames += frames;
    }
    // The received bytes are cleared with the rest of the buffer: one call, which the library
    // does with its widest stores (eight small ones would be inlined as string stores).
    std::memset(t->buffer, 0, kTransferBytes);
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
        engine->blocks->narrow(period + engine->playbackPos * kSamplesPerFrame, wire, n * kSamplesPerFrame);
        wire += n * kWireFrameBytes;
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
