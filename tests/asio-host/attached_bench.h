// The bench of a running machine this program attached to: the device is the machine's, so
// each step is a request to it (verbs below; jacks 1-based). The program's time passes in real
// time, as the machine's does. A machine that does not answer a verb refuses the step, which
// then fails with a sentence saying it is not available when attached.
//
//   input JACK ramp | silence | sine HZ LEVEL   the signal on an analogue input
//   cable OUT IN | cable none                    a cable from output jack OUT to input jack IN
//   watch start | watch stop                     watch the output jacks; stop replies with
//                                                {"rampChecked","rampBreaks","firstError","soundFrames"}
//   xruns                                        {"dacUnderruns","dacOverruns","adcOverruns"}
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/asio-host/device_bench.h"

namespace asio_tool {

// A request about the machine: true with the reply, or false with the machine's sentence.
using MachineRequest =
    std::function<bool(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error)>;

class AttachedBench final : public DeviceBench {
public:
    explicit AttachedBench(MachineRequest request) : request_(std::move(request)) {}

    void runFor(int64_t ms) override;
    bool setInput(uint32_t input, const InputSignal& signal, std::string* error) override;
    bool plugCable(uint32_t output, uint32_t input, std::string* error) override;
    bool unplugCable(std::string* error) override;
    bool startOutputWatch(std::string* error) override;
    bool stopOutputWatch(OutputWatch* watch, std::string* error) override;
    bool xruns(XrunCounts* counts, std::string* error) override;

private:
    bool ask(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error);
    // The reply of `verb` as a JSON object; false with the reason when it is none.
    bool askObject(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error);

    MachineRequest request_;
};

}  // namespace asio_tool
