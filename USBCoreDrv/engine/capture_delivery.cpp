// Each captured period to the clients whose capture channels run: the endpoint driver's
// interleaved rings, the ASIO driver's mono rings, and the input meters.
#include <algorithm>
#include <cstring>

#include "USBCoreDrv/shared_memory/asio_ring.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/routing.h"

namespace core {

namespace {

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;

// Where one channel's period goes: the room its ring has, up to a period, as spans of samples
// (left empty when the ring is missing, refused or full). An ASIO ring's write index is
// committed when its samples are in; the endpoint's rings (ClientRingPeriod) are committed once
// every channel is done, by the room their first channel found.
struct AsioTarget {
    AsioRing ring;
    uint32_t frames;  // room in the ring; 0: nothing to commit
};

void OpenAsioTarget(StreamEngine* engine, ULONG channel, ULONG frames, AsioTarget* target, ChannelSpans* spans) {
    target->frames = 0;
    if (!OpenAsioRing(engine, AsioRingOf(engine, pellor::DIR_CAPTURE, channel), &target->ring)) return;
    RingView room = AsioWriteView(target->ring, frames);
    if (room.total() == 0) return;
    *spans = AsioSpans(target->ring, room);
    target->frames = room.total();
}

// A channel fed from a route bus, or a virtual channel with nothing routed: the ASIO driver's
// ring then gets silence, the endpoint's ring only advances. The channel's column in an
// endpoint ring is kept in *endpoint_column.
void DeliverChannel(StreamEngine* engine, ClientRingPeriod* endpoint_rings, ULONG client, ULONG channel, const int32_t* bus,
                    ULONG frames, ChannelSpans* endpoint_column) {
    ChannelSpans out;
    if (client != pellor::CLIENT_ASIO) {
        endpoint_rings->column(ClientRingOf(engine, pellor::DIR_CAPTURE, channel), channel, &out);
        if (bus != nullptr) CopyIntoSpans(*engine->blocks, out, {bus, 1});
        *endpoint_column = out;
        return;
    }
    AsioTarget target;
    OpenAsioTarget(engine, channel, frames, &target, &out);
    if (bus != nullptr) {
        CopyIntoSpans(*engine->blocks, out, {bus, 1});
    } else {
        SilenceColumn({out.first, out.stride}, out.firstFrames);
        SilenceColumn({out.second, out.stride}, out.frames - out.firstFrames);
    }
    if (target.frames != 0) AsioCommitWrite(target.ring, target.frames);
}

// The hardware inputs of the clients gathered so far go out together, in one pass over the
// period that also takes the input meters the first time. The pass writes the channels of
// earlier clients after those of later ones that take a route bus: that order shows only where
// they share a ring, the endpoint's, so such a client has the pass go first.
struct InputPass {
    ClientSpans spans[pellor::kClientCount];  // by set; empty past `clients`
    AsioTarget asio[pellor::kUsbChannels];    // the ASIO client's rings with room, in channel order
    ULONG asioTargets = 0;
    ULONG clients = 0;   // sets gathered
    bool meter = false;  // the input meters are still to be taken
    ColumnPeaks peaks{};
};

void RunInputPass(StreamEngine* engine, const int32_t* period, InputPass* pass) {
    ColumnPeaks* peaks = pass->meter ? &pass->peaks : nullptr;
    ForEachStretch<Lanes>(pass->spans, pass->clients, pass->meter ? engine->periodFrames : 0,
                          [&](const Lanes* lanes, size_t count, uint32_t at, uint32_t frames) {
                              engine->blocks->fanOut(period + size_t{at} * kSamplesPerFrame, lanes, count, frames, peaks);
                          });
    for (ULONG t = 0; t < pass->asioTargets; ++t) AsioCommitWrite(pass->asio[t].ring, pass->asio[t].frames);
    for (ULONG s = 0; s < pass->clients; ++s) pass->spans[s] = ClientSpans{};
    pass->asioTargets = 0;
    pass->clients = 0;
    pass->meter = false;
}

// Whether a client's channels take a route bus into one of the endpoint's rings.
bool RoutesIntoEndpointRings(const StreamEngine* engine, ULONG client, ULONG mask) {
    if (client == pellor::CLIENT_ASIO || engine->routeBuses == nullptr) return false;
    for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel)
        if ((mask & (1u << channel)) != 0 && engine->mixer.routes[client][channel].captureRouted != 0) return true;
    return false;
}

// The first period the ASIO client receives after it (re)started fixes the mix its output is
// held back to; every later one only counts. `asio_capture` is the client's capture mask as this
// period's delivery reads it, so the period the epoch names is the first its rings get.
void CountAsioPeriod(StreamEngine* engine, ULONG asio_capture) {
    const ULONG period = engine->capturePeriodsDelivered++;
    if (asio_capture == 0 && ChannelMaskOf(engine, pellor::CLIENT_ASIO, pellor::DIR_PLAYBACK) == 0) return;
    const ULONG requests = LoadShared(engine->asioStartRequests);
    if (requests == engine->asioStartsSeen) return;
    engine->asioStartsSeen = requests;
    StoreShared(engine->asioFirstMix, period + engine->asioPeriodsAhead);
}

// The endpoint's capture channels that started while the streams ran are owed the frames the
// core held at their start (stream_engine.h, captureHeldAtStart). A ring all of whose running
// channels are owed frames of this period gets none of it: its stream begins at the next
// period, with frames converted after its start.
void SkipRingsStartedInPeriod(const StreamEngine* engine, ClientRingPeriod* endpoint_rings) {
    const ULONG running =
        ChannelMaskOf(engine, pellor::CLIENT_ENDPOINT, pellor::DIR_CAPTURE) | ChannelMaskOf(engine, pellor::CLIENT_SPARE, pellor::DIR_CAPTURE);
    for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel) {
        if ((running & (1u << channel)) == 0 || engine->captureHeldAtStart[channel] == 0) continue;
        const pellor::ClientRing* ring = ClientRingOf(engine, pellor::DIR_CAPTURE, channel);
        bool all_owed = ring != nullptr;
        for (ULONG other = 0; other < pellor::kChannelsPerClient && all_owed; ++other)
            if ((running & (1u << other)) != 0 && ClientRingOf(engine, pellor::DIR_CAPTURE, other) == ring)
                all_owed = engine->captureHeldAtStart[other] != 0;
        if (all_owed) endpoint_rings->skip(ring);
    }
}

// In a ring that still advances (another of its channels ran before), an owed channel gets
// silence for the frames owed; a period uses up its frames of the count either way.
void SilenceHeldFrames(StreamEngine* engine, const ChannelSpans* columns) {
    const ULONG period_frames = engine->periodFrames;
    for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel) {
        ULONG& held = engine->captureHeldAtStart[channel];
        if (held == 0) continue;
        const ChannelSpans& column = columns[channel];
        const uint32_t frames = std::min<uint32_t>(held, column.empty() ? 0 : column.frames);
        const uint32_t first = std::min(frames, column.firstFrames);
        SilenceColumn({column.first, column.stride}, first);
        SilenceColumn({column.second, column.stride}, frames - first);
        held -= std::min(held, period_frames);
    }
}

}  // namespace

void DeliverCapturePeriod(StreamEngine* engine, const int32_t* period) {
    ULONG frames = engine->periodFrames;
    const bool meters = engine->mixer.metersEnabled != 0;
    const bool metered = meters && AnyStreamLive(engine);
    InputPass pass;
    pass.meter = metered;
    ClientRingPeriod endpoint_rings(pellor::DIR_CAPTURE, frames);
    ChannelSpans endpoint_columns[pellor::kChannelsPerClient];  // each channel's column in its endpoint ring
    SkipRingsStartedInPeriod(engine, &endpoint_rings);
    const ULONG asio_capture = ChannelMaskOf(engine, pellor::CLIENT_ASIO, pellor::DIR_CAPTURE);
    CountAsioPeriod(engine, asio_capture);

    for (ULONG client = 0; client < pellor::kClientCount; ++client) {
        ULONG mask = client == pellor::CLIENT_ASIO ? asio_capture : ChannelMaskOf(engine, client, pellor::DIR_CAPTURE);
        if (mask == 0) continue;
        if (pass.clients != 0 && RoutesIntoEndpointRings(engine, client, mask)) RunInputPass(engine, period, &pass);
        ChannelSpans* spans = pass.spans[pass.clients++].channel;
        for (ULONG channel = 0; channel < pellor::kChannelsPerClient; ++channel) {
            if ((mask & (1u << channel)) == 0) continue;
            const int32_t* bus = engine->mixer.routes[client][channel].captureRouted != 0
                                     ? RouteCaptureRead(engine, client, channel)
                                     : nullptr;
            if (bus == nullptr && channel < pellor::kUsbChannels) {
                if (client != pellor::CLIENT_ASIO) {
                    endpoint_rings.column(ClientRingOf(engine, pellor::DIR_CAPTURE, channel), channel, &spans[channel]);
                    endpoint_columns[channel] = spans[channel];
                    continue;
                }
                AsioTarget& target = pass.asio[pass.asioTargets];
                OpenAsioTarget(engine, channel, frames, &target, &spans[channel]);
                if (target.frames != 0) ++pass.asioTargets;
                continue;
            }
            DeliverChannel(engine, &endpoint_rings, client, channel, bus, frames, &endpoint_columns[channel]);
            if (bus != nullptr) ZeroBusEntry(engine, bus);
        }
    }
    RunInputPass(engine, period, &pass);
    SilenceHeldFrames(engine, endpoint_columns);
    if (meters) {
        uint8_t meter[pellor::kUsbChannels] = {};
        if (metered) MeterBytes(pass.peaks, meter);
        for (ULONG column = 0; column < pellor::kUsbChannels; ++column) StoreShared(engine->status->inputMeters[column], meter[column]);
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
