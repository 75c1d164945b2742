// The demo's ASIO part: a host process of the machine finds the ASIO driver through its
// registration, loads it, loops a counting ramp through it and measures the round trip through
// a loopback cable against the latencies the driver reports.
#pragma once

namespace machine {
class Machine;
}

void RunAsioHost(machine::Machine& pc);
