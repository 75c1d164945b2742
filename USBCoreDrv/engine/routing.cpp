// Route buses: one FIFO of ten mono entries per [client][channel]. A playback channel with a
// route writes its period into the bus of its target; a capture channel routed from its bus
// reads it instead of the hardware input; client 3's routes put the hardware inputs on buses;
// the mirror pairs fold playback channels 2-3 or 4-5 onto outputs 0-1.
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/core/pool_tags.h"

#include <cstring>
#include <utility>

#include "USBCoreDrv/engine/engine_internal.h"
#include "platform/nt/pool.h"

namespace core {

namespace {

constexpr uint32_t kEntries = 10;
constexpr uint32_t kEntrySamples = pellor::kBufferFramesMax;  // one period at the largest size
constexpr size_t kBlockBytes = size_t{pellor::kClientCount} * pellor::kChannelsPerClient * kEntries * kEntrySamples * 4;
constexpr ULONG kSamplesPerFrame = pellor::kUsbChannels;

int32_t* Entry(StreamEngine* engine, ULONG client, ULONG channel, uint32_t entry) {
    return engine->routeBuses + ((client * pellor::kChannelsPerClient + channel) * kEntries + entry) * kEntrySamples;
}

void MirrorPair(StreamEngine* engine, int32_t* period, ULONG first_source, const MirrorSources& sources) {
    ULONG count[2] = {};
    for (ULONG l = 0; l < 2; ++l)
        for (ULONG client = 0; client < pellor::kClientCount; ++client)
            if (ChannelMaskOf(engine, client, pellor::DIR_PLAYBACK) & (1u << l)) count[l] += 3;
    for (ULONG client = 0; client < pellor::kClientCount; ++client) {
        for (ULONG l = 0; l < 2; ++l) {
            ULONG s = first_source + l;
            if ((ChannelMaskOf(engine, client, pellor::DIR_PLAYBACK) & (1u << s)) == 0) continue;
            if (client != pellor::CLIENT_ENDPOINT && client != pellor::CLIENT_ASIO) continue;
            const ChannelSpans& source = sources.channel[client == pellor::CLIENT_ASIO][s - MirrorSources::kFirstChannel];
            if (source.empty()) continue;
            ++count[l];
            const auto& routes = engine->mixer.routes[client];
            Column output{period + l, kSamplesPerFrame};
            if (routes[s].playbackRouted != 0 && routes[l].exclusive != 0) {
                if (count[l] == 1) SilenceColumn(output, source.frames);
                continue;
            }
            MoveFromSpans(*engine->blocks, output, source, count[l] >= 2, source.frames);
        }
    }
}

}  // namespace

NTSTATUS AllocateRouteBuses(StreamEngine* engine) {
    engine->routeBuses = static_cast<int32_t*>(ExAllocatePoolWithTag(NonPagedPoolNx, kBlockBytes, kRouteTag));
    if (engine->routeBuses == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    ResetRouteBuses(engine);
    return STATUS_SUCCESS;
}

void FreeRouteBuses(StreamEngine* engine) {
    if (engine->routeBuses != nullptr) ExFreePoolWithTag(std::exchange(engine->routeBuses, nullptr), kRouteTag);
}

void CountInputWriters(StreamEngine* engine, BusWriters* writers) {
    *writers = BusWriters{};
    for (const pellor::RouteEntry& route : engine->mixer.routes[pellor::CLIENT_INPUTS])
        if (route.playbackRouted != 0) ++writers->count[route.targetClient][route.targetChannel];
}

void RoutePlayback(StreamEngine* engine, BusWriters* writers, ULONG client, ULONG channel, const ChannelSpans& source) {
    if (engine->routeBuses == nullptr) return;
    const pellor::RouteEntry& route = engine->mixer.routes[client][channel];
    uint8_t& written = writers->count[route.targetClient][route.targetChannel];
    ++written;
    int32_t* entry = Entry(engine, route.targetClient, route.targetChannel,
                           engine->busWriteIndex[route.targetClient][route.targetChannel]);
    MoveFromSpans(*engine->blocks, {entry, 1}, source, written > 1, kEntrySamples);
}

void AdvanceBuses(StreamEngine* engine, const BusWriters& writers) {
    for (ULONG c = 0; c < pellor::kClientCount; ++c)
        for (ULONG j = 0; j < pellor::kChannelsPerClient; ++j)
            if (writers.count[c][j] != 0) engine->busWriteIndex[c][j] = static_cast<uint8_t>((engine->busWriteIndex[c][j] + 1) % kEntries);
}

void ApplyMirrors(StreamEngine* engine, int32_t* period, const MirrorSources& sources) {
    if (engine->mixer.mirrorPair2 != 0) MirrorPair(engine, period, 2, sources);
    if (engine->mixer.mirrorPair3 != 0) MirrorPair(engine, period, 4, sources);
}

const int32_t* RouteCaptureRead(StreamEngine* engine, ULONG client, ULONG channel) {
    if (engine->routeBuses == nullptr) return nullptr;
    uint8_t& read = engine->busReadIndex[client][channel];
    const int32_t* entry = Entry(engine, client, channel, read);
    if (read != engine->busWriteIndex[client][channel]) read = static_cast<uint8_t>((read + 1) % kEntries);
    return entry;
}

void ZeroBusEntry(StreamEngine* engine, const int32_t* entry) {
    std::memset(const_cast<int32_t*>(entry), 0, size_t{engine->periodFrames} * sizeof(int32_t));
}

void RouteInputs(StreamEngine* engine, const int32_t* period) {
    if (engine->routeBuses == nullptr) return;
    ULONG frames = engine->periodFrames;
    BusWriters writers{};
    const auto& routes = engine->mixer.routes[pellor::CLIENT_INPUTS];
    for (ULONG input = 0; input < pellor::kUsbChannels; ++input) {
        const pellor::RouteEntry& route = routes[input];
        if (route.playbackRouted == 0) continue;
        ULONG c = route.targetClient, j = route.targetChannel;
        uint8_t& written = writers.count[c][j];
        ++written;
        bool add = written > 1 || engine->busReadIndex[c][j] != engine->busWriteIndex[c][j];
        int32_t* entry = Entry(engine, c, j, engine->busReadIndex[c][j]);
        (add ? engine->blocks->add : engine->blocks->copy)({entry, 1}, {period + input, kSamplesPerFrame}, frames);
    }
}

void ResetRouteBuses(StreamEngine* engine) {
    std::memset(engine->busWriteIndex, 0, sizeof engine->busWriteIndex);
    std::memset(engine->busReadIndex, 0, sizeof engine->busReadIndex);
    if (engine->routeBuses != nullptr) std::memset(engine->routeBuses, 0, kBlockBytes);
}

void ResetBusIndices(StreamEngine* engine, ULONG client, ULONG channel) {
    engine->busWriteIndex[client][channel] = 0;
    engine->busReadIndex[client][channel] = 0;
}

}  // namespace core
