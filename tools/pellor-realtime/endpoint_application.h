// An application that plays a tone on "Speakers 1" through the audio engine, on a machine thread
// of its own, for a given time of machine time: the endpoint stream beside the ASIO host. Kernel
// names stay out of this header, so it sits beside <windows.h> in the host's code.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/machine/scheduler.h"

namespace realtime {

struct PlayedTotals {
    uint64_t frames = 0;    // moved between the application and the endpoint's buffer
    uint64_t glitches = 0;  // packets missed, or buffer the engine fell behind on
    uint64_t failures = 0;  // streams that failed
    std::string firstError; // the first failure; empty when none
};

class EndpointApplication {
public:
    // Starts playing for `seconds` of machine time, as consecutive streams of at most a minute;
    // a stream that failed (the engine ends a render stream whose packet came late) is counted,
    // and the next one opens as planned.
    EndpointApplication(machine::Scheduler& scheduler, double seconds);
    ~EndpointApplication();  // joins
    EndpointApplication(const EndpointApplication&) = delete;
    EndpointApplication& operator=(const EndpointApplication&) = delete;

    // Asks it to start no further stream, waits for the one in progress to end, and returns
    // what was played.
    PlayedTotals finish();

private:
    machine::Scheduler& scheduler_;
    machine::ThreadHandle thread_;
    std::atomic<bool> stop_{false};
    bool joined_ = false;
    PlayedTotals totals_;  // written by the application's thread, read after it was joined
};

}  // namespace realtime
