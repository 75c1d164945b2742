// One playback period mixed from every client whose playback channels run, with the output
// meters; clients' rings advance by what was taken once the period is done.
#include <cstring>
#include <utility>

#include "USBCoreDrv/shared_memory/asio_ring.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/engine/sample_format.h"

namespace core {

// The endpoint's ring gives a whole period or nothing; what it gives is taken at the end. A
// period that wraps past the ring's end is read in its two spans.
ChannelSpans TakeFromClientRing(pellor::ClientRing* ring, ULONG channel, ULONG period_frames) {
    if (ring == nullptr || ring->channels == 0) return {};  // 0 channels: refused at attachment
    RingView ready = ReadView(*ring, period_frames);
    if (ready.total() < period_frames) {
        ring->pendingRead = 0;
        return {};
    }
    ring->pendingRead = period_frames;
    return ColumnOf(*ring, reinterpret_cast<uint8_t*>(ring->data), ready, channel % ring->channels, ring->channels);
}

// The ASIO ring gives what it has, up to a period; what it gives is taken at the end.
ChannelSpans TakeFromAsioRing(StreamEngine* engine, ULONG channel, ULONG period_frames) {
    AsioRing ring;
    if (!OpenAsioRing(engine, AsioRingOf(engine, pellor::DIR_PLAYBACK, channel), &ring)) return {};
    RingView ready = AsioReadView(ring, period_frames);
    engine->asioPendingRead[channel] = ready.total();
    ring.header->pendingRead = ready.total();
    return AsioSpans(ring, ready);
}

namespace {

constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;

void WriteColumn(int32_t* period, ULONG column, const ChannelSpans& source, bool add) {
    for (ULONG f = 0; f < source.frames; ++f) {
        int32_t& out = period[f * kSamplesPerFrame + column];
        out = add ? SaturatingAdd(out, source.at(f)) : source.at(f);
    }
}

void SilenceColumn(int32_t* period, ULONG column, ULONG frames) {
    for (ULONG f = 0; f < frames; ++f) period[f * kSamplesPerFrame + column] = 0;
}

uint8_t ColumnPeak(const int32_t* period, ULONG column, ULONG frames) {
    uint8_t peak = 0;
    for (ULONG f = 0; f < frames; ++f) peak = std::max(peak, MeterLevel(period[f * kSamplesPerFrame + column]));
    return peak;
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
    std::memset(period, 0, ring.elementBytes);

    bool live = engine->captureStream != nullptr || engine->playbackStream != nullptr;
    ULONG contributors[pellor::kChannelsPerClient] = {};
    for (ULONG client = 0; client < pellor::kClientCount; ++client) {
        ULONG mask = ChannelMaskOf(engine, client, pellor::DIR_PLAYBACK);
        for (ULONG k = 0; mask != 0 && k < pellor::kChannelsPerClient; ++k) {
            if ((mask & (1u << k)) == 0) continue;
            ++contributors[k];
            ChannelSpans source;
            if (client == pellor::CLIENT_ENDPOINT || client == pellor::CLIENT_SPARE)
                source = TakeFromClientRing(ClientRingOf(engine, pellor::DIR_PLAYBACK, k), k, period_frames);
            else if (client == pellor::CLIENT_ASIO)
                source = TakeFromAsioRing(engine, k, period_frames);

            const pellor::RouteEntry& route = engine->mixer.routes[client][k];
            if (k < pellor::kUsbChannels) {
                if (route.playbackRouted != 0 && route.exclusive != 0) {
                    if (contributors[k] == 1) SilenceColumn(period, k, source.frames);
                } else if (!source.empty()) {
                    WriteColumn(period, k, source, contributors[k] > 1);
                }
                if (engine->status->metersEnabled != 0)
                    engine->status->outputMeters[k] = live ? ColumnPeak(period, k, source.frames) : 0;
            }
            if (route.playbackRouted != 0 && !source.empty()) RoutePlayback(engine, &writers, client, k, source);
        }
    }
    AdvanceBuses(engine, writers);
    ApplyMirrors(engine, period);
    if (room) CommitWrite(ring, 1);

    for (ULONG k = 0; k < pellor::kChannelsPerClient; ++k) {
        if (pellor::ClientRing* client_ring = ClientRingOf(engine, pellor::DIR_PLAYBACK, k)) {
            if (client_ring->pendingRead != 0) CommitRead(*client_ring, client_ring->pendingRead);
            client_ring->pendingRead = 0;
        }
        AsioRing asio;
        uint32_t taken = std::exchange(engine->asioPendingRead[k], 0);
        if (OpenAsioRing(engine, AsioRingOf(engine, pellor::DIR_PLAYBACK, k), &asio)) {
            if (taken != 0) AsioCommitRead(asio, taken);
            asio.header->pendingRead = 0;
        }
    }
}

}  // namespace core
