// What the driver's installation files register besides the driver itself: the friendly names
// of the endpoints' pin name GUIDs (endpoint_descriptors.h). Called by whoever installs the
// driver on a machine, next to its entry in the driver table.
#pragma once

namespace wavert {

void RegisterEndpointNames();

}  // namespace wavert
