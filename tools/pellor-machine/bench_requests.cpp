#include "tools/pellor-machine/bench_requests.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "shared/core_codes.h"
#include "tests/asio-host/device_bench.h"

namespace tools {

namespace {

constexpr uint32_t kJacks = 2;         // analogue jacks on each side
constexpr double kHighestSineHz = pellor::kSampleRateMax / 2.0;  // the Nyquist frequency of the highest rate, Hz

// A jack number 1..kJacks as the device's 0-based index.
bool Jack(const std::string& text, uint32_t* index) {
    uint32_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || number < 1 || number > kJacks) return false;
    *index = number - 1;
    return true;
}

bool Number(const std::string& text, double* value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return failure == std::errc() && end == text.data() + text.size() && std::isfinite(*value);
}

}  // namespace

bool BenchRequests::Knows(const std::string& verb) {
    return verb == "input" || verb == "cable" || verb == "watch" || verb == "xruns";
}

bool BenchRequests::request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply,
                            std::string* error) {
    if (verb == "input") return input(arguments, reply, error);
    if (verb == "cable") return cable(arguments, reply, error);
    if (verb == "watch") return watch(arguments, reply, error);
    if (!arguments.empty()) {
        *error = "xruns takes no arguments";
        return false;
    }
    asio_tool::XrunCounts counts;
    if (!bench_.xruns(&counts, error)) return false;
    *reply = nlohmann::json{{"dacUnderruns", counts.dacUnderruns}, {"dacOverruns", counts.dacOverruns},
                            {"adcOverruns", counts.adcOverruns}}.dump();
    return true;
}

bool BenchRequests::input(const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    uint32_t jack = 0;
    if (arguments.empty() || !Jack(arguments[0], &jack)) {
        *error = "input JACK SIGNAL: JACK is 1 or 2";
        return false;
    }
    asio_tool::InputSignal signal;
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (rest == std::vector<std::string>{"ramp"}) {
        signal.kind = asio_tool::InputSignal::Kind::Ramp;
    } else if (rest == std::vector<std::string>{"silence"}) {
        signal.kind = asio_tool::InputSignal::Kind::Silence;
    } else if (rest.size() == 3 && rest[0] == "sine") {
        signal.kind = asio_tool::InputSignal::Kind::Sine;
        if (!Number(rest[1], &signal.hz) || !(signal.hz > 0 && signal.hz <= kHighestSineHz) || !Number(rest[2], &signal.level) ||
            !(signal.level >= 0 && signal.level <= 1)) {
            *error = "input JACK sine HZ LEVEL: HZ above 0 up to " + std::to_string(static_cast<uint32_t>(kHighestSineHz)) +
                     ", LEVEL a fraction of full scale 0..1";
            return false;
        }
    } else {
        *error = "input JACK SIGNAL: SIGNAL is ramp, silence or sine HZ LEVEL";
        return false;
    }
    if (!bench_.setInput(jack, signal, error)) return false;
    *reply = "input " + arguments[0] + ": " + rest[0];
    return true;
}

bool BenchRequests::cable(const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    if (arguments == std::vector<std::string>{"none"}) {
        if (!bench_.unplugCable(error)) return false;
        *reply = "no cable";
        return true;
    }
    uint32_t output = 0, input = 0;
    if (arguments.size() != 2 || !Jack(arguments[0], &output) || !Jack(arguments[1], &input)) {
        *error = "cable OUT IN (jacks 1 or 2 each) or cable none";
        return false;
    }
    if (!bench_.plugCable(output, input, error)) return false;
    *reply = "a cable from output " + arguments[0] + " to input " + arguments[1];
    return true;
}

bool BenchRequests::watch(const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    const bool start = arguments == std::vector<std::string>{"start"};
    if (!start && arguments != std::vector<std::string>{"stop"}) {
        *error = "watch start or watch stop";
        return false;
    }
    // A new watch replaces one a program left running (it may have died before its stop).
    if (start) {
        if (!bench_.startOutputWatch(error)) return false;
        *reply = "watching the output jacks";
        return true;
    }
    asio_tool::OutputWatch seen;
    if (!bench_.stopOutputWatch(&seen, error)) return false;
    *reply = nlohmann::json{{"rampChecked", seen.rampChecked}, {"rampBreaks", seen.rampBreaks}, {"firstError", seen.firstError},
                            {"soundFrames", seen.soundFrames}}.dump();
    return true;
}

}  // namespace tools
