// What the host measures on the machine: the round trip through a loopback cable, against the
// latencies the driver reports; and the sample-exact loop of a counting ramp from a device
// input through the host's buffers back to a device output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/asio-host/device_bench.h"
#include "tests/asio-host/host_session.h"

namespace asio_tool {

// Sets the core's rate and USB buffer count as the panel does, through the mixer state, in the
// calling thread's process; false when the core cannot be reached.
bool applyCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers);
// The same from a process of its own on the machine this program booted.
bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers);

struct RoundTrip {
    int32_t firstInput = 0;      // reported after createBuffers
    int32_t firstOutput = 0;
    int32_t reportedInput = 0;   // reported while streaming, after the driver's notices
    int32_t reportedOutput = 0;
    int64_t measured = -1;       // frames from a click written to output 1 to it in input 2; -1: not found
    int clicks = 0;              // clicks found
    bool consistent = false;     // every click came back after the same number of frames
    std::vector<int64_t> trips;  // each click's round trip, frames
    // Input 2 from the frame the first click was written on, through its arrival and a little
    // after (left-justified samples): the impulse's way back, for a picture.
    std::vector<int32_t> firstArrival;
};

// With a cable from output jack 1 to input jack 2, the host (already initialised) plays clicks
// on its output 1 and finds them in its input 2.
RoundTrip measureRoundTrip(DeviceBench& bench, HostSession& host, std::string* error);

struct LoopCheck {
    uint64_t checked = 0;  // ramp samples compared at the device's output
    uint64_t breaks = 0;   // lost, doubled or foreign samples there
    uint64_t hostChecked = 0;
    uint64_t hostBreaks = 0;  // the same in the host's input buffer
    std::string firstError;
    uint64_t periods = 0;
    int64_t ranMs = 0;  // of the run_ms asked for
};

// The ramp on device input 1, copied by the host from its input 1 to its output 1, checked at
// the device's output 1 after `settle_ms`, for `run_ms`. `between`, when given, is called about
// every 250 ms of the run with the milliseconds run so far; returning false ends the run there.
// *error says why when the bench cannot give the ramp or watch the output.
LoopCheck loopRamp(DeviceBench& bench, HostSession& host, int64_t settle_ms, int64_t run_ms, std::string* error,
                   const std::function<bool(int64_t run_ms)>& between = {});

// The host's own counting ramp comes back through the device's loopback: the host writes input
// 1's ramp on every output it created and checks, sample by sample, the first input it created,
// which must be input 3 (the device records playback 1/2 or 3/4 on its channels 3/4, by its
// loop choice, before the output levels: so outputs 1 and 3 are enough for either choice).
// Asks nothing of the bench but time, so it runs alike on a machine the program attached to.
// The figures are hostChecked and hostBreaks; checked and breaks stay 0. The arguments are
// loopRamp's.
LoopCheck loopbackRamp(DeviceBench& bench, HostSession& host, int64_t settle_ms, int64_t run_ms, std::string* error,
                       const std::function<bool(int64_t run_ms)>& between = {});
// The channels loopbackRamp needs created: input 3, outputs 1 and 3.
HostOptions loopbackChannels(HostOptions options);

}  // namespace asio_tool
