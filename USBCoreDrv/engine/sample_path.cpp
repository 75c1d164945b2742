// Between the transfers and the period rings: capture packets widened to 32-bit samples,
// playback periods narrowed to 3-byte samples into the packets.
#include <algorithm>
#include <utility>
#include <cstring>

#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"

namespace core {

namespace {

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;
constexpr ULONG kWireFrameBytes = pellor::kUsbBytesPerFrame;

// Wire frames of silence, for the runs that make up frames the ADC did not send.
constexpr uint8_t kSilence[kTransferBytes] = {};

// A run of whole wire frames to be widened: one packet's, or the silence that makes up a
// short first transfer.
struct WireRun {
    const uint8_t* bytes;
    ULONG frames;
};

// Widens the runs into the capture periods, in order. The period being filled, its fill and the
// ring's room are held in locals across the runs (the widening is a call through a pointer, after
// which the compiler would read the engine's fields again). Once the period ring is full the rest
// is dropped: the room is looked at only where a period begins, as the ring's reader can only
// free slots.
void WidenIntoPeriods(StreamEngine* engine, const WireRun* runs, ULONG count) {
    pellor::ClientRing& ring = engine->capturePeriods.ring;
    const ULONG period_frames = engine->periodFrames;
    const auto widen = engine->blocks->widen;
    ULONG fill = engine->captureFill;
    int32_t* slot = nullptr;  // the period being filled, once the ring is known to have room for it
    for (const WireRun* run = runs; run != runs + count; ++run) {
        const uint8_t* wire = run->bytes;
        for (ULONG frames = run->frames; frames > 0;) {
            if (slot == nullptr) {
                if (WriteView(ring, 1).total() == 0) {
                    engine->captureFill = fill;
                    return;
                }
                slot = reinterpret_cast<int32_t*>(
                    Element(engine->capturePeriods.storage, ring.elementBytes, ring.writeIndex, ring.slotMask));
            }
            ULONG n = std::min(frames, period_frames - fill);
            widen(wire, slot + fill * kSamplesPerFrame, n * kSamplesPerFrame);
            wire += n * kWireFrameBytes;
            frames -= n;
            fill += n;
            if (fill == period_frames) {
                fill = 0;
                slot = nullptr;
                CommitWrite(ring, 1);
                engine->capturePeriodReady = TRUE;
            }
        }
    }
    engine->captureFill = fill;
}

// Squares the capture stream with the DAC after a packet, `held` frames into the stream: frames
// short of the squared count are made up with silence (the run returned), frames beyond it are
// dropped from the packets that follow (returned in *excess), so that the frame the ADC made
// next takes the squared count's place.
WireRun SquareCaptureStream(const StreamEngine* engine, ULONG held, ULONG* excess) {
    if (held >= engine->captureSquareFrames) {
        *excess += held - engine->captureSquareFrames;
        return {kSilence, 0};
    }
    return {kSilence, std::min<ULONG>(engine->captureSquareFrames - held, kTransferBytes / kWireFrameBytes)};
}

// Bus frames the playback stream started after the capture stream (0 until its first transfer
// came back, and for a start that cannot be told apart from a stream that ran on).
ULONG PlaybackFramesLate(const StreamEngine* engine) {
    constexpr ULONG kMostFramesLate = 4;
    if (!LoadShared(engine->playbackFirstKnown)) return 0;
    const ULONG late = LoadShared(engine->playbackFirstFrame) - engine->captureFirstFrame;
    return late <= kMostFramesLate ? late : 0;
}

// A packet's whole frames, within its slot.
ULONG WholeFrames(const USBD_ISO_PACKET_DESCRIPTOR& packet) {
    return std::min<ULONG>(packet.Length, kCaptureSlotBytes) / kWireFrameBytes;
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
    // The stream's first transfer carries whatever the ADC gathered between its start and the
    // first packet, more or less than nominal depending on when the stream began. Mirrored into
    // playback a backlog would raise the DAC's standing level, and kept as it came it would move
    // the capture periods against the playback ones: the round trip would change from one start
    // to the next. So the transfer counts as nominal: its packets feed the playback plan nominal
    // counts, its oldest frames beyond that are dropped, and a shortfall is made up with silence
    // ahead of its frames. Other packets feed the plan what they carried, or a nominal count
    // when they carried nothing. Once, later, the stream is squared with the DAC exactly
    // (captureSquarePacket in stream_engine.h), past the clock's phase and the ADC's backlog.
    ULONG measured[kPacketsPerTransfer];
    WireRun runs[kPacketsPerTransfer + 2];
    ULONG run_count = 0;
    ULONG stale = std::exchange(engine->captureSquareExcess, 0);  // frames still to drop for the squaring
    const bool starting = std::exchange(engine->captureStarting, FALSE);
    if (starting) engine->captureFirstFrame = iso.StartFrame;
    const ULONG square_packet = engine->captureSquarePacket + kPacketsPerTransfer * PlaybackFramesLate(engine);
    if (starting) {
        ULONG gathered = 0;
        ULONG nominal = 0;
        for (ULONG i = 0; i < kPacketsPerTransfer; ++i) {
            gathered += WholeFrames(iso.IsoPacket[i]);
            measured[i] = NominalStep(engine);
            nominal += measured[i];
        }
        stale += gathered > nominal ? gathered - nominal : 0;
        const ULONG missing = std::min<ULONG>(nominal > gathered ? nominal - gathered : 0, kTransferBytes / kWireFrameBytes);
        runs[run_count++] = {kSilence, missing};
        t->frames = missing;
    }
    for (ULONG i = 0; i < kPacketsPerTransfer; ++i) {
        const ULONG frames = WholeFrames(iso.IsoPacket[i]);
        if (!starting) measured[i] = frames != 0 ? frames : NominalStep(engine);
        const ULONG skip = std::min(frames, stale);
        stale -= skip;
        runs[run_count++] = {t->buffer + kCaptureSlotBytes * i + skip * kWireFrameBytes, frames - skip};
        t->frames += frames - skip;
        if (!engine->captureSquared && engine->capturePackets + i == square_packet) {
            engine->captureSquared = TRUE;
            const WireRun silence = SquareCaptureStream(engine, engine->captureStreamFrames + t->frames, &stale);
            if (silence.frames != 0) runs[run_count++] = silence;
            t->frames += silence.frames;
        }
    }
    engine->captureSquareExcess = stale;
    engine->capturePackets += kPacketsPerTransfer;
    engine->captureStreamFrames += t->frames;
    PushPacketFrames(engine, measured, kPacketsPerTransfer);
    WidenIntoPeriods(engine, runs, run_count);
    // The received bytes are cleared with the rest of the buffer: one clear of the whole block
    // rather than one per packet.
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
