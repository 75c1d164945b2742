#include "AsioDrv/latency.h"

namespace asiodrv {

AsioLatencies computeLatencies(const LatencySchedule& s) {
    const uint32_t frames_per_ms = (s.rateHz + 999) / 1000;
    // Capture: the ADC, then up to one USB transfer (1 ms) collecting the frame before its
    // completion delivers it, then the period that the host receives whole.
    const uint32_t input = kDeviceAdcDelayFrames + frames_per_ms + s.bufferFrames;
    // Playback: the period the host fills, the period it waits in the double buffer before the
    // driver queues it, the transfers in flight, the DAC FIFO's start level (two
    // microframes), then the DAC.
    const uint32_t dac_start = 2 * ((s.rateHz + 7999) / 8000);
    const uint32_t output = 2 * s.bufferFrames + s.usbBufferCount * frames_per_ms + dac_start + kDeviceDacDelayFrames;
    return {static_cast<int32_t>(input), static_cast<int32_t>(output)};
}

}  // namespace asiodrv
