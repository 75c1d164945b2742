// The software routing steps inside the period work: route buses between clients' playback and
// capture channels, the hardware inputs as a routing source, and the mirror pairs. Playback
// steps run under the playback lock, capture steps under the capture lock.
#pragma once

#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/stream_engine.h"

namespace core {

// Per mix: how many sources wrote each bus so far in this period.
struct BusWriters {
    uint8_t count[pellor::kClientCount][pellor::kChannelsPerClient];
};

// The bus block, allocated at device start and freed with the engine.
[[nodiscard]] NTSTATUS AllocateRouteBuses(StreamEngine* engine);
void FreeRouteBuses(StreamEngine* engine);

// Playback side.
void CountInputWriters(StreamEngine* engine, BusWriters* writers);
void RoutePlayback(StreamEngine* engine, BusWriters* writers, ULONG client, ULONG channel, const ChannelSpans& source);
void AdvanceBuses(StreamEngine* engine, const BusWriters& writers);
// The mirrors' sources as the mix took them: channels 2-5 of the endpoint's rings and of the
// ASIO driver's, so a mirror adds exactly the frames the ring advances by.
struct MirrorSources {
    static constexpr ULONG kFirstChannel = 2;
    ChannelSpans channel[2][4];  // [0: the endpoint, 1: ASIO][channel - kFirstChannel]
};
void ApplyMirrors(StreamEngine* engine, int32_t* period, const MirrorSources& sources);

// Capture side: the bus a routed channel reads (its next entry), or nullptr.
const int32_t* RouteCaptureRead(StreamEngine* engine, ULONG client, ULONG channel);
void ZeroBusEntry(StreamEngine* engine, const int32_t* entry);
void RouteInputs(StreamEngine* engine, const int32_t* period);

// Zeroes every bus and its indices (streaming stopped, last channel off).
void ResetRouteBuses(StreamEngine* engine);
// A capture channel switched or re-routed starts its bus afresh.
void ResetBusIndices(StreamEngine* engine, ULONG client, ULONG channel);

}  // namespace core
