// The engine's steps shared between its files; not for the rest of the driver.
#pragma once

#include "USBCoreDrv/engine/sample_blocks.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/stream_engine.h"

namespace core {

// The packet-frame FIFO: measured frames per microframe, in capture order.
void PushPacketFrames(StreamEngine* engine, const ULONG* frames, ULONG count);  // those past its room dropped
bool PopPacketFrames(StreamEngine* engine, ULONG* frames);

// Streams (iso_streams.cpp).
[[nodiscard]] NTSTATUS StartUsbStreams(StreamEngine* engine);
void StopUsbStream(StreamEngine* engine, UsbStream* stream);
void SignalAsioPeriod(StreamEngine* engine, ULONG frames);

// Data path (sample_path.cpp, capture_delivery.cpp, playback_mix.cpp), under the direction's lock.
void UnpackCapture(StreamEngine* engine, IsoTransfer* transfer);
void PackPlayback(StreamEngine* engine, IsoTransfer* transfer);
void DeliverCapturePeriod(StreamEngine* engine, const int32_t* period);
void MixPlaybackPeriod(StreamEngine* engine);
// A channel's column of the period in one of the endpoint driver's rings: for playback a whole
// period ready to read or nothing, for capture the room there is, up to a period (`spans` left
// as it is when there is nothing). The ring advances by what its `pendingRead` or
// `pendingWrite` records once the period is done. The endpoint's channels lie in one ring or a
// pair of stereo rings, and the driver moves its own index at any time: each ring's fill is read
// once per period, for the first of its channels, so that every channel of a ring moves the same
// frames and the ring advances by exactly those.
class ClientRingPeriod {
public:
    ClientRingPeriod(ULONG direction, ULONG period_frames) : direction_(direction), periodFrames_(period_frames) {}
    void column(pellor::ClientRing* ring, ULONG channel, ChannelSpans* spans);
    // The ring gets nothing of this period and does not advance; before the first column.
    void skip(const pellor::ClientRing* ring) {
        if (skippedCount_ < pellor::kChannelsPerClient) skipped_[skippedCount_++] = ring;
    }

private:
    bool skipped(const pellor::ClientRing* ring) const;

    ULONG direction_;
    ULONG periodFrames_;
    pellor::ClientRing* last_ = nullptr;  // the ring `view_` was read from
    RingView view_{};                      // its frames for this period; empty: none
    const pellor::ClientRing* skipped_[pellor::kChannelsPerClient] = {};
    ULONG skippedCount_ = 0;
};


// A channel's column in a ring of `channels` interleaved channels (at least 1): the channel
// modulo the count, without a division, as a channel number is at most 5.
inline uint32_t ColumnInRing(uint32_t channel, uint32_t channels) {
    while (channel >= channels) channel -= channels;
    return channel;
}

// A channel's frames between a ring view's two spans and a column, in frame order: `frames`
// from the column into the spans, or up to `frames` from the spans copied (or added) into it.
inline void CopyIntoSpans(const SampleBlocks& blocks, const ChannelSpans& to, ConstColumn from) {
    blocks.copy({to.first, to.stride}, from, to.firstFrames);
    blocks.copy({to.second, to.stride}, {from.samples + size_t{to.firstFrames} * from.stride, from.stride},
                to.frames - to.firstFrames);
}
inline void MoveFromSpans(const SampleBlocks& blocks, Column to, const ChannelSpans& from, bool add, uint32_t frames) {
    auto move = add ? blocks.add : blocks.copy;
    uint32_t first = std::min(from.firstFrames, frames);
    move(to, {from.first, from.stride}, first);
    move({to.samples + size_t{first} * to.stride, to.stride}, {from.second, from.stride}, std::min(from.frames, frames) - first);
}

// Each client's four channels as ring views, in client order.
struct ClientSpans {
    ChannelSpans channel[4];
};
static_assert(kMaxLaneSets >= pellor::kClientCount, "a pass takes one set of lanes per client");

// Calls move(lane sets, set count, first frame, frames) over at least `frames` frames and the
// frames the sets' views cover, in stretches within which each channel stays in one span of its
// view. A channel whose view has ended, or that has none, has no samples in the lanes.
template <typename LaneSet, typename Move>
void ForEachStretch(const ClientSpans* sets, size_t count, uint32_t frames, Move move) {
    for (size_t s = 0; s < count; ++s)
        for (const ChannelSpans& spans : sets[s].channel)
            if (!spans.empty()) frames = std::max(frames, spans.frames);
    for (uint32_t at = 0; at < frames;) {
        uint32_t end = frames;
        LaneSet lanes[kMaxLaneSets];
        for (LaneSet& set : lanes) set = LaneSet{};
        for (size_t s = 0; s < count; ++s) {
            for (size_t k = 0; k < 4; ++k) {
                const ChannelSpans& spans = sets[s].channel[k];
                if (spans.empty() || at >= spans.frames) continue;
                bool in_first = at < spans.firstFrames;
                lanes[s].lane[k] = {in_first ? spans.first + size_t{at} * spans.stride
                                             : spans.second + size_t{at - spans.firstFrames} * spans.stride,
                                    spans.stride};
                end = std::min(end, in_first ? spans.firstFrames : spans.frames);
            }
        }
        move(lanes, count, at, end - at);
        at = end;
    }
}

// Puts a ring of the endpoint driver back to empty and sets its reset flag, which tells the
// endpoint driver so.
void ResetClientRing(pellor::ClientRing* ring);
// Clears the capture fill and playback position and zeroes both period rings, each under its
// direction's lock.
void ResetPeriodPositions(StreamEngine* engine);
// Zeroes the samples of the playback periods queued and being sent, under the playback lock,
// leaving their positions.
void SilencePlaybackPeriods(StreamEngine* engine);
void ZeroMeters(StreamEngine* engine);

}  // namespace core
