// The latencies the driver reports, computed from the schedule the core runs: what a sample
// spends between the input jack and the host's input buffer, and between the host's output
// buffer and the output jack. Hosts shift every recording by their sum, so it must equal the
// round trip a cable from an output to an input measures.
#pragma once

#include <cstdint>

namespace asiodrv {

// The schedule in force: from the core's status block, and the slack the driver keeps in its
// playback rings (one period until streaming shows what the core leaves there).
struct LatencySchedule {
    uint32_t rateHz = 0;
    uint32_t bufferFrames = 0;    // one ASIO period
    uint32_t usbBufferCount = 0;  // playback transfers of 1 ms in flight
    uint32_t ringSlackFrames = 0;  // what the playback rings hold when the driver queues a period
    friend bool operator==(const LatencySchedule&, const LatencySchedule&) = default;
};

struct AsioLatencies {
    int32_t input = 0;   // frames
    int32_t output = 0;  // frames
};

// The device's converter delays in frames, from its data sheet: digital input to output jack,
// input jack to digital output.
inline constexpr uint32_t kDeviceDacDelayFrames = 20;
inline constexpr uint32_t kDeviceAdcDelayFrames = 12;
// The device's ADC FIFO. The capture stream fills it at start-up and then collects one
// microframe's frames per packet, so it stands one microframe short of full from then on.
inline constexpr uint32_t kDeviceAdcFifoFrames = 52;

AsioLatencies computeLatencies(const LatencySchedule& schedule);

}  // namespace asiodrv
