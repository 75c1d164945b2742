// Each captured period to the clients whose capture channels run: the endpoint driver's
// interleaved rings, the ASIO driver's mono rings, and the input meters.
#include <cstring>

#include "USBCoreDrv/shared_memory/asio_ring.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/engine/sample_format.h"

namespace core {

namespace {

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;

void MeterInputs(StreamEngine* engine, const int32_t* period, ULONG frames) {
    bool live = engine->captureStream != nullptr || engine->playbackStream != nullptr;
    for (ULONG column = 0; column < pellor::kUsbChannels; ++column) {
        uint8_t peak = 0;
        if (live)
            for (ULONG f = 0; f < frames; ++f) peak = std::max(peak, MeterLevel(period[f * kSamplesPerFrame + column]));
        engine->status->inputMeters[column] = peak;
    }
}

// Source sample f of a channel: a mono bus entry or a column of the period.
struct Source {
    const int32_t* samples;
    ULONG stride;
    int32_t at(ULONG f) const { return samples != nullptr ? samples[f * stride] : 0; }
};

void DeliverToAsio(StreamEngine* engine, ULONG channel, const Source& source, ULONG frames) {
    AsioRing ring;
    if (!OpenAsioRing(engine, AsioRingOf(engine, pellor::DIR_CAPTURE, channel), &ring)) return;
    RingView room = AsioWriteView(ring, frames);
    if (room.total() == 0) return;
    ChannelSpans out = AsioSpans(ring, room);
    for (ULONG f = 0; f < out.frames; ++f) out.at(f) = source.at(f);
    AsioCommitWrite(ring, room.total());
}

// A period that wraps past the ring's end is written in its two spans.
void DeliverToClientRing(pellor::ClientRing* ring, ULONG channel, const Source& source, ULONG frames) {
    if (ring->channels == 0) return;  // refused at attachment; never a divisor
    RingView room = WriteView(*ring, frames);
    if (room.total() == 0) return;
    ring->pendingWrite = room.total();
    if (source.samples == nullptr) return;  // a virtual channel with nothing routed: advance only
    ChannelSpans out = ColumnOf(*ring, reinterpret_cast<uint8_t*>(ring->data), room, channel % ring->channels, ring->channels);
    for (ULONG f = 0; f < out.frames; ++f) out.at(f) = source.at(f);
}

}  // namespace

void DeliverCapturePeriod(StreamEngine* engine, const int32_t* period) {
    ULONG frames = engine->periodFrames;
    if (engine->status->metersEnabled != 0) MeterInputs(engine, period, frames);

    for (ULONG client = 0; client < pellor::kClientCount; ++client) {
        ULONG mask = ChannelMaskOf(engine, client, pellor::DIR_CAPTURE);
        for (ULONG channel = 0; mask != 0 && channel < pellor::kChannelsPerClient; ++channel) {
            if ((mask & (1u << channel)) == 0) continue;
            const int32_t* bus = engine->mixer.routes[client][channel].captureRouted != 0
                                     ? RouteCaptureRead(engine, client, channel)
                                     : nullptr;
            Source source = bus != nullptr ? Source{bus, 1}
                            : channel < pellor::kUsbChannels ? Source{period + channel % kSamplesPerFrame, kSamplesPerFrame}
                                                             : Source{nullptr, 0};
            if (client == pellor::CLIENT_ASIO) {
                DeliverToAsio(engine, channel, source, frames);
            } else if (pellor::ClientRing* ring = ClientRingOf(engine, pellor::DIR_CAPTURE, channel)) {
                DeliverToClientRing(ring, channel, source, frames);
            }
            if (bus != nullptr) ZeroBusEntry(engine, bus);
        }
    }
    RouteInputs(engine, period);

    for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel) {
        pellor::ClientRing* ring = ClientRingOf(engine, pellor::DIR_CAPTURE, channel);
        if (ring == nullptr || ring->pendingWrite == 0) continue;
        CommitWrite(*ring, ring->pendingWrite);
        ring->pendingWrite = 0;
    }
}

}  // namespace core
