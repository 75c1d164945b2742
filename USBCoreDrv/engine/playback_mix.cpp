// One playback period mixed from every client whose playback channels run, with the output
// meters; clients' rings advance by what was taken once the period is done.
#include <utility>

#include "USBCoreDrv/shared_memory/asio_ring.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/routing.h"

namespace core {

namespace {

// A playback channel's period from the ASIO ring: what it has, up to a period, into `taken`
// (left as it is when there is nothing); what it gives is taken when the mix ends. `opened`
// receives the ring as it was read and checked. Frames the ring owes from periods it fell short
// of are skipped first: they came too late for their mix, and taking them now would play
// everything after them late.
void TakeFromAsioRing(StreamEngine* engine, ULONG channel, ULONG period_frames, ChannelSpans* taken, AsioRing* opened) {
    AsioRing& ring = *opened;
    if (!OpenAsioRing(engine, AsioRingOf(engine, pellor::DIR_PLAYBACK, channel), &ring)) return;
    uint32_t& owed = engine->asioOwed[channel];
    const uint32_t skipped = AsioReadView(ring, owed).total();
    owed -= skipped;
    const AsioRing after_skip = [&] {
        AsioRing moved = ring;
        moved.readIndex = (ring.readIndex + skipped) & ring.indexMask;
        return moved;
    }();
    RingView ready = AsioReadView(after_skip, period_frames);
    owed += period_frames - ready.total();
    engine->asioPendingRead[channel] = skipped + ready.total();
    ring.header->pendingRead = skipped + ready.total();
    *taken = AsioSpans(after_skip, ready);
}

// Whether this mix reads the ASIO client's playback rings: from the mix its first capture period
// named on (numbers compared as a difference, so that they may wrap). A new start owes nothing.
bool MixTakesFromAsio(StreamEngine* engine, ULONG mix) {
    const ULONG first = LoadShared(engine->asioFirstMix);
    if (first == kNoAsioMix || static_cast<LONG>(mix - first) < 0) return false;
    if (first != engine->asioOwedSince) {
        engine->asioOwedSince = first;
        for (uint32_t& owed : engine->asioOwed) owed = 0;
    }
    return true;
}

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;

// The output meters: column k's peak over the frames its last contributor wrote, as if metered
// right after that contributor. `whole` holds the peaks over the whole period where the mix took
// them; otherwise columns written over the same frames share one pass.
void MeterOutputs(StreamEngine* engine, const int32_t* period, const uint32_t (&frames)[pellor::kUsbChannels],
                  const bool (&metered)[pellor::kUsbChannels], const ColumnPeaks* whole) {
    bool live = AnyStreamLive(engine);
    uint8_t peak[pellor::kUsbChannels] = {};
    if (whole != nullptr) MeterBytes(*whole, peak);
    uint32_t done_frames = UINT32_MAX;
    for (ULONG k = 0; k < pellor::kUsbChannels; ++k) {
        if (!metered[k]) continue;
        if (live && whole == nullptr && frames[k] != done_frames) {
            ColumnPeaks peaks{};
            engine->blocks->peaks(period, frames[k], &peaks);
            MeterBytes(peaks, peak);
            done_frames = frames[k];
        }
        StoreShared(engine->status->outputMeters[k], live ? peak[k] : uint8_t{0});
    }
}

}  // namespace

void MixPlaybackPeriod(StreamEngine* engine) {
    ULONG period_frames = engine->periodFrames;
    BusWriters writers;
    CountInputWriters(engine, &writers);

    pellor::ClientRing& ring = engine->playbackPeriods.ring;
    bool room = WriteView(ring, 1).total() > 0;
    auto* period = reinterpret_cast<int32_t*>(
        Element(engine->playbackPeriods.storage, ring.elementBytes, ring.writeIndex, ring.slotMask));

    bool meters = engine->mixer.metersEnabled != 0;
    uint32_t meter_frames[pellor::kUsbChannels] = {};
    bool metered[pellor::kUsbChannels] = {};
    // Each client's output channels, in client order; the mix adds them onto zero in that order.
    ClientSpans outputs[pellor::kClientCount];
    AsioRing asio_taken[pellor::kChannelsPerClient];  // as each ASIO ring was opened to take from it
    for (AsioRing& taken : asio_taken) taken.header = nullptr;  // not taken (the rest unread until it is)
    ClientRingPeriod client_rings(pellor::DIR_PLAYBACK, period_frames);
    MirrorSources mirrored;
    ULONG clients = 0;
    const bool asio_takes = MixTakesFromAsio(engine, engine->periodsMixed++);
    for (ULONG client = 0; client < pellor::kClientCount; ++client) {
        ULONG mask = ChannelMaskOf(engine, client, pellor::DIR_PLAYBACK);
        if (mask == 0) continue;
        ClientSpans& own = outputs[clients++];
        for (ULONG k = 0; k < pellor::kChannelsPerClient; ++k) {
            if ((mask & (1u << k)) == 0) continue;
            // Channels 0-3 are taken straight into the client's outputs, the others beside them.
            ChannelSpans beyond;
            ChannelSpans& source = k < pellor::kUsbChannels ? own.channel[k] : beyond;
            if (client == pellor::CLIENT_ENDPOINT || client == pellor::CLIENT_SPARE)
                client_rings.column(ClientRingOf(engine, pellor::DIR_PLAYBACK, k), k, &source);
            else if (client == pellor::CLIENT_ASIO && asio_takes)
                TakeFromAsioRing(engine, k, period_frames, &source, &asio_taken[k]);

            if (k >= MirrorSources::kFirstChannel && (client == pellor::CLIENT_ENDPOINT || client == pellor::CLIENT_ASIO))
                mirrored.channel[client == pellor::CLIENT_ASIO][k - MirrorSources::kFirstChannel] = source;
            const pellor::RouteEntry& route = engine->mixer.routes[client][k];
            if (route.playbackRouted != 0 && !source.empty()) RoutePlayback(engine, &writers, client, k, source);
            if (k < pellor::kUsbChannels) {
                meter_frames[k] = source.frames;
                metered[k] = meters;
                // An exclusive route's channel is not heard on its own output.
                if (route.playbackRouted != 0 && route.exclusive != 0) source = ChannelSpans{};
            }
        }
    }
    // The whole period is written in one pass that also takes the meters, unless a column's last
    // contributor gave less than a period: that column is metered over its frames only.
    bool whole_meters = meters && AnyStreamLive(engine);
    for (ULONG k = 0; k < pellor::kUsbChannels; ++k) whole_meters = whole_meters && (!metered[k] || meter_frames[k] == period_frames);
    ColumnPeaks peaks{};
    ForEachStretch<ConstLanes>(outputs, clients, period_frames, [&](const ConstLanes* lanes, size_t count, uint32_t at, uint32_t frames) {
        engine->blocks->mix(period + size_t{at} * kSamplesPerFrame, lanes, count, frames, whole_meters ? &peaks : nullptr);
    });
    MeterOutputs(engine, period, meter_frames, metered, whole_meters ? &peaks : nullptr);
    AdvanceBuses(engine, writers);
    ApplyMirrors(engine, period, mirrored);
    if (room) CommitWrite(ring, 1);

    for (ULONG k = 0; k < pellor::kChannelsPerClient; ++k) {
        if (pellor::ClientRing* client_ring = ClientRingOf(engine, pellor::DIR_PLAYBACK, k)) {
            if (client_ring->pendingRead != 0) CommitRead(*client_ring, client_ring->pendingRead);
            client_ring->pendingRead = 0;
        }
        // The ring's header is read and checked once per period: the take's reading serves the
        // commit unless the ring was replaced since.
        AsioRing asio = asio_taken[k];
        uint32_t taken = std::exchange(engine->asioPendingRead[k], 0);
        pellor::SharedRing* header = AsioRingOf(engine, pellor::DIR_PLAYBACK, k);
        if (header != nullptr && (header == asio.header || OpenAsioRing(engine, header, &asio))) {
            if (taken != 0) AsioCommitRead(asio, taken);
            asio.header->pendingRead = 0;
        }
    }
}

}  // namespace core
