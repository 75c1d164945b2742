// The latencies the driver reports, computed from the schedule the core runs: what a sample
// spends between the input jack and the host's input buffer, and between the host's output
// buffer and the output jack. Hosts shift every recording by their sum, so it must equal the
// round trip a cable from an output to an input measures.
#pragma once

#include <cstdint>

namespace asiodrv {

// The schedule in force, from the core's status block.
struct LatencySchedule {
    uint32_t rateHz = 0;
    uint32_t bufferFrames = 0;    // one ASIO period
    uint32_t usbBufferCount = 0;  // playback transfers of 1 ms in flight
    friend bool operator==(const LatencySchedule&, const LatencySchedule&) = default;
};

struct AsioLatencies {
    int32_t input = 0;   // frames
    int32_t output = 0;  // frames
};

// The figures of the schedule the core keeps for this client (shared/asio_schedule.h, where
// each term is written down): input = the ADC (12 frames) + the period being filled + the
// transfer the last frame waits in; output = the rest of the round trip, which is the DAC and
// the ADC (32 frames) + the DAC's start level + the playback frames queued ahead of the first
// mixed period + the periods the core holds the output back by + the 2 periods of the host's
// double buffer.
AsioLatencies computeLatencies(const LatencySchedule& schedule);

}  // namespace asiodrv
