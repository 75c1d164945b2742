#include "AsioDrv/latency.h"

namespace asiodrv {

AsioLatencies computeLatencies(const LatencySchedule& s) {
    const uint32_t frames_per_ms = (s.rateHz + 999) / 1000;  // the most one transfer carries
    const uint32_t frames_per_microframe = (s.rateHz + 7999) / 8000;
    // Capture: the ADC, the frames standing in its FIFO, one USB transfer (1 ms) collecting
    // the frame before its completion delivers it, then the period the host receives whole.
    const uint32_t adc_fifo = kDeviceAdcFifoFrames - frames_per_microframe;
    const uint32_t input = kDeviceAdcDelayFrames + adc_fifo + frames_per_ms + s.bufferFrames;
    // Playback: the period the host fills, the period it waits in the double buffer before the
    // driver queues it, the slack in the ring ahead of it, the transfers in flight (at the
    // frame rate: 44.1 frames a millisecond at 44100 Hz), the DAC FIFO's start level (two
    // microframes), then the DAC.
    const uint32_t dac_start = 2 * frames_per_microframe;
    const auto in_flight = static_cast<uint32_t>((static_cast<uint64_t>(s.usbBufferCount) * s.rateHz + 500) / 1000);
    const uint32_t output = 2 * s.bufferFrames + s.ringSlackFrames + in_flight + dac_start + kDeviceDacDelayFrames;
    return {static_cast<int32_t>(input), static_cast<int32_t>(output)};
}

}  // namespace asiodrv
