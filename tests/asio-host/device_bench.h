// What a host's measurements ask of the machine beside the driver: machine time passing, and
// the device's analogue side as a bench gives it — the signals on its inputs, a cable from an
// output jack to an input jack, a watch on what leaves its output jacks, its FIFO counters.
// A machine booted in this program answers directly (AsioMachine); a running machine the
// program attached to answers by request (AttachedBench), and says so when it cannot.
//
// Kernel and device names stay out of this header, so a host's code can include it beside
// <windows.h>.
#pragma once

#include <cstdint>
#include <string>

namespace asio_tool {

// A signal on an analogue input (jacks 0 and 1).
struct InputSignal {
    enum class Kind { Silence, Ramp, Sine };
    Kind kind = Kind::Silence;
    double hz = 0;     // Sine only
    double level = 0;  // Sine only: fraction of full scale, 0..1
};

// What left the output jacks while the watch ran.
struct OutputWatch {
    uint64_t rampChecked = 0;  // samples of output jack 1 compared with input 1's counting ramp
    uint64_t rampBreaks = 0;   // lost, doubled or foreign samples among them
    std::string firstError;    // the first break, empty while none
    uint64_t soundFrames = 0;  // frames in which either jack carried a sample other than 0
};

// The device's FIFO losses, in events.
struct XrunCounts {
    uint64_t dacUnderruns = 0;
    uint64_t dacOverruns = 0;
    uint64_t adcOverruns = 0;
};

class DeviceBench {
public:
    virtual ~DeviceBench() = default;

    // Lets `ms` of machine time pass on the calling thread.
    virtual void runFor(int64_t ms) = 0;
    // Each is false, with a sentence in *error, when the machine cannot do it.
    virtual bool setInput(uint32_t input, const InputSignal& signal, std::string* error) = 0;
    virtual bool plugCable(uint32_t output, uint32_t input, std::string* error) = 0;
    virtual bool unplugCable(std::string* error) = 0;
    // From now on, what leaves the output jacks is watched; stopOutputWatch ends it and reports.
    virtual bool startOutputWatch(std::string* error) = 0;
    virtual bool stopOutputWatch(OutputWatch* watch, std::string* error) = 0;
    virtual bool xruns(XrunCounts* counts, std::string* error) = 0;
};

}  // namespace asio_tool
