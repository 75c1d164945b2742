// Where the demo tells its show, and the figures it measures for --json.
#pragma once

#include <cstdint>
#include <cstdio>

namespace demo {

// Standard output; standard error once TellOnStandardError() was called (the figures then go
// to standard output as JSON).
std::FILE* Narrative();
void TellOnStandardError();

// One buffer size of the ASIO host's run.
struct AsioHostFigures {
    int32_t period = 0;                // frames
    int32_t reportedFrames = 0;        // input + output latency the driver reports
    int64_t measuredFrames = -1;       // round trip through a cable; -1: none measured
    double rateHz = 0;
    uint64_t loopPeriods = 0;
    uint64_t loopRampSamples = 0;      // checked at the output
    uint64_t loopBreaks = 0;
};

}  // namespace demo
