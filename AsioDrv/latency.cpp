#include "AsioDrv/latency.h"

#include "shared/asio_schedule.h"

namespace asiodrv {

AsioLatencies computeLatencies(const LatencySchedule& s) {
    const pellor::AsioScheduleFrames frames = pellor::AsioLatencyFrames(s.rateHz, s.bufferFrames, s.usbBufferCount);
    return {static_cast<int32_t>(frames.input), static_cast<int32_t>(frames.output)};
}

}  // namespace asiodrv
