// The device's bench as requests: what a host attached to the machine asks of the analogue side
// of device 1 for its own measurements (the device is the machine's, not the host's). Jacks
// are numbered from 1.
//   input JACK ramp | silence | sine HZ LEVEL   the signal on analogue input JACK (1, 2)
//   cable OUT IN | cable none                    a cable from output jack OUT to input jack IN
//   watch start | watch stop                     watch the output jacks (a start replaces a watch
//                                                left running); stop replies with
//                                                {"rampChecked","rampBreaks","firstError","soundFrames"}
//   xruns                                        {"dacUnderruns","dacOverruns","adcOverruns"}
#pragma once

#include <string>
#include <vector>

namespace asio_tool {
class DeviceBench;
}

namespace tools {

class BenchRequests {
public:
    static constexpr const char* kVerbs = "input, cable, watch, xruns";
    static bool Knows(const std::string& verb);
    // Whether `verb` changes the bench (every one but xruns, which only reads).
    static bool Changes(const std::string& verb) { return verb != "xruns"; }

    explicit BenchRequests(asio_tool::DeviceBench& bench) : bench_(bench) {}

    // One request whose verb Knows; the caller makes them one at a time. False with a sentence
    // naming the allowed values when the arguments are not.
    bool request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error);

private:
    bool input(const std::vector<std::string>& arguments, std::string* reply, std::string* error);
    bool cable(const std::vector<std::string>& arguments, std::string* reply, std::string* error);
    bool watch(const std::vector<std::string>& arguments, std::string* reply, std::string* error);

    asio_tool::DeviceBench& bench_;
};

}  // namespace tools
