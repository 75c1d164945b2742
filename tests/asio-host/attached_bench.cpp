#include "tests/asio-host/attached_bench.h"

#include <nlohmann/json.hpp>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace asio_tool {

namespace {

// A number as the request's word: no trailing zeros.
std::string Word(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

nlohmann::json Parsed(const std::string& reply) { return nlohmann::json::parse(reply, nullptr, false); }

}  // namespace

bool AttachedBench::ask(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    std::string answer;
    std::string refusal;
    if (request_(verb, arguments, reply != nullptr ? reply : &answer, &refusal)) return true;
    std::string step = verb;
    for (const std::string& a : arguments) step += " " + a;
    *error = "not available when attached: the machine does not do \"" + step + "\"" + (refusal.empty() ? "" : " (" + refusal + ")");
    return false;
}

bool AttachedBench::askObject(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    if (!ask(verb, arguments, reply, error)) return false;
    if (Parsed(*reply).is_object()) return true;
    *error = "the machine's reply to \"" + verb + "\" is no JSON object: " + *reply;
    return false;
}

// Time passes on the machine by itself; meanwhile the host's thread takes its messages every
// 10 ms, as a Windows host's main thread does, so that the driver's device listener (a window
// of this thread) hears the device's removal and asks the host to reset.
void AttachedBench::runFor(int64_t ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        const Clock::duration left = end - Clock::now();
        if (left <= Clock::duration::zero()) return;
        std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(10)));
    }
}

bool AttachedBench::setInput(uint32_t input, const InputSignal& signal, std::string* error) {
    std::vector<std::string> arguments{std::to_string(input + 1)};
    switch (signal.kind) {
        case InputSignal::Kind::Silence: arguments.emplace_back("silence"); break;
        case InputSignal::Kind::Ramp: arguments.emplace_back("ramp"); break;
        case InputSignal::Kind::Sine: arguments.insert(arguments.end(), {"sine", Word(signal.hz), Word(signal.level)}); break;
    }
    return ask("input", arguments, nullptr, error);
}

bool AttachedBench::plugCable(uint32_t output, uint32_t input, std::string* error) {
    return ask("cable", {std::to_string(output + 1), std::to_string(input + 1)}, nullptr, error);
}

bool AttachedBench::unplugCable(std::string* error) { return ask("cable", {"none"}, nullptr, error); }

bool AttachedBench::startOutputWatch(std::string* error) { return ask("watch", {"start"}, nullptr, error); }

bool AttachedBench::stopOutputWatch(OutputWatch* watch, std::string* error) {
    std::string reply;
    if (!askObject("watch", {"stop"}, &reply, error)) return false;
    const nlohmann::json j = Parsed(reply);
    *watch = {j.value("rampChecked", uint64_t{0}), j.value("rampBreaks", uint64_t{0}), j.value("firstError", std::string()),
              j.value("soundFrames", uint64_t{0})};
    return true;
}

bool AttachedBench::xruns(XrunCounts* counts, std::string* error) {
    std::string reply;
    if (!askObject("xruns", {}, &reply, error)) return false;
    const nlohmann::json j = Parsed(reply);
    *counts = {j.value("dacUnderruns", uint64_t{0}), j.value("dacOverruns", uint64_t{0}), j.value("adcOverruns", uint64_t{0})};
    return true;
}

}  // namespace asio_tool
