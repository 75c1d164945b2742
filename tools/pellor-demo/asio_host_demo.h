// The demo's ASIO part: a host program finds the ASIO driver through its registration, loads it,
// loops a counting ramp through it and measures the round trip through a loopback cable against
// the latencies the driver reports.
#pragma once

#include <vector>

#include "tools/pellor-demo/demo_output.h"
#include "tools/pellor-demo/program_place.h"

namespace demo {

// Returns the figures of each buffer size it ran.
std::vector<AsioHostFigures> RunAsioHost(ProgramPlace& place);

}  // namespace demo
