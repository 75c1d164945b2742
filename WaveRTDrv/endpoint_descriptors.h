// The four filter descriptions (render and capture, topology and wave) and the per-endpoint
// category and name of the topology pin that faces the outside world.
#pragma once

#include "platform/portcls/pc_descriptors.h"

namespace wavert {

struct EndpointIdentity {
    const GUID* category;
    GUID name;
};
inline constexpr ULONG kEndpointsPerDirection = 3;
extern const EndpointIdentity kRenderIdentities[kEndpointsPerDirection];
extern const EndpointIdentity kCaptureIdentities[kEndpointsPerDirection];

// Templates the topology miniports copy; pins 0 and 1 of the render template are the line in
// from the wave filter and the speaker out, of the capture template the outside input and the
// line out to the wave filter.
extern const PCFILTER_DESCRIPTOR kRenderTopologyTemplate;
extern const PCFILTER_DESCRIPTOR kCaptureTopologyTemplate;
extern const PCFILTER_DESCRIPTOR kRenderWaveDescription;
extern const PCFILTER_DESCRIPTOR kCaptureWaveDescription;

// Pin of each topology filter that faces the outside world.
inline constexpr ULONG kRenderOutsidePin = 1;
inline constexpr ULONG kCaptureOutsidePin = 0;

}  // namespace wavert
