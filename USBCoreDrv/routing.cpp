#include "USBCoreDrv/routing.h"

// Routing is carried by the route buses; until they exist, a routed channel behaves as an
// unrouted one.
namespace core {

void CountInputWriters(StreamEngine*, BusWriters* writers) { *writers = BusWriters{}; }
void RoutePlayback(StreamEngine*, BusWriters*, ULONG, ULONG, const ChannelSpans&) {}
void AdvanceBuses(StreamEngine*, const BusWriters&) {}
void ApplyMirrors(StreamEngine*, int32_t*) {}
const int32_t* RouteCaptureRead(StreamEngine*, ULONG, ULONG) { return nullptr; }
void ZeroBusEntry(StreamEngine*, const int32_t*) {}
void RouteInputs(StreamEngine*, const int32_t*) {}
void ResetRouteBuses(StreamEngine*) {}
void ResetBusIndices(StreamEngine*, ULONG, ULONG) {}

}  // namespace core
