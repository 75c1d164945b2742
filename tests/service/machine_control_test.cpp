// The service's requests on a machine in simulated time: who may change the machine, what each
// verb takes, what does not apply now, and what status reports after each change.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "system/pellor_system.h"
#include "tests/asio-host/device_bench.h"
#include "tools/pellor-machine/machine_control.h"

namespace {

using tools::MachineControl;

struct Asked {
    bool ok;
    std::string text;  // the reply or the error
};

class MachineControlTest : public ::testing::Test {
protected:
    Asked ask(const std::string& verb, const std::vector<std::string>& arguments = {}, const win32::Account& account = {}) {
        std::string reply, error;
        const bool ok = control.request(account, verb, arguments, &reply, &error);
        return {ok, ok ? reply : error};
    }
    std::vector<std::string> states() {
        std::vector<std::string> seen;
        const nlohmann::json status = control.status();
        for (const auto& device : status["devices"]) seen.push_back(device["state"]);
        return seen;
    }

    // A bench that writes down what it was asked.
    struct Bench final : asio_tool::DeviceBench {
        void runFor(int64_t) override {}
        bool setInput(uint32_t input, const asio_tool::InputSignal& signal, std::string*) override {
            static const char* const kKinds[] = {"silence", "ramp", "sine"};  // InputSignal::Kind order
            done.push_back("input " + std::to_string(input) + " " + kKinds[static_cast<int>(signal.kind)] +
                           (signal.kind == asio_tool::InputSignal::Kind::Sine
                                ? " " + std::to_string(signal.hz) + " " + std::to_string(signal.level)
                                : ""));
            return true;
        }
        bool plugCable(uint32_t output, uint32_t input, std::string*) override {
            done.push_back("cable " + std::to_string(output) + " " + std::to_string(input));
            return true;
        }
        bool unplugCable(std::string*) override {
            done.push_back("no cable");
            return true;
        }
        bool startOutputWatch(std::string*) override {
            done.push_back("watch");
            return true;
        }
        bool stopOutputWatch(asio_tool::OutputWatch* watch, std::string*) override {
            *watch = {1000, 2, "sample 7", 900};
            done.push_back("stop");
            return true;
        }
        bool xruns(asio_tool::XrunCounts* counts, std::string*) override {
            *counts = {3, 4, 5};
            return true;
        }
        std::vector<std::string> done;
    };

    pellor::PellorSystem system{pellor::SystemOptions{.devices = 2}};
    int shutdowns = 0;
    Bench bench;
    MachineControl control{system, true,
                           {.processes = [] { return nlohmann::json::array({{{"pid", 42}, {"name", "asio-host"}}}); },
                            .shutdown = [this] { ++shutdowns; },
                            .bench = &bench}};
};

TEST_F(MachineControlTest, StatusNamesDevicesProgramsAndUptime) {
    const nlohmann::json status = nlohmann::json::parse(ask("status").text);
    ASSERT_EQ(status["devices"].size(), 2u);
    EXPECT_EQ(status["devices"][0]["instance"], 1);
    EXPECT_EQ(status["devices"][1]["instance"], 2);
    EXPECT_EQ(status["devices"][0]["plugged"], true);
    EXPECT_EQ(status["devices"][0]["state"], "started");
    EXPECT_EQ(status["devices"][0]["sampleRateHz"].get<uint32_t>(), system.device(0).sampleRateHz());
    EXPECT_EQ(status["processes"][0]["name"], "asio-host");
    EXPECT_EQ(status["asleep"], false);
    EXPECT_GT(status["uptimeSeconds"].get<double>(), 0);
}

// Each change, then what the devices' states are; the refusals change nothing.
TEST_F(MachineControlTest, ChangesApplyOnlyWhenTheyMakeSense) {
    struct Step {
        std::string verb;
        std::vector<std::string> arguments;
        bool ok;
        std::string text;
        std::vector<std::string> states;
    };
    const std::vector<Step> steps = {
        {"unplug", {"2"}, true, "device 2 unplugged", {"started", "unplugged"}},
        {"unplug", {"2"}, false, "device 2 is not plugged in", {"started", "unplugged"}},
        {"plug", {}, false, "device 1 is already plugged in", {"started", "unplugged"}},
        {"plug", {"3"}, false, "plug 3: no such device; devices are 1..2", {"started", "unplugged"}},
        {"plug", {"0"}, false, "plug 0: no such device", {"started", "unplugged"}},
        {"plug", {"two"}, false, "plug two: no such device", {"started", "unplugged"}},
        {"plug", {"1", "2"}, false, "plug takes at most one device number; devices are 1..2", {"started", "unplugged"}},
        {"sleep", {}, true, "the machine is asleep", {"asleep", "unplugged"}},
        {"sleep", {}, false, "the machine is already asleep", {"asleep", "unplugged"}},
        {"plug", {"2"}, false, "plug 2: the machine is asleep; resume it first", {"asleep", "unplugged"}},
        {"resume", {}, true, "the machine is awake", {"started", "unplugged"}},
        {"resume", {}, false, "the machine is awake", {"started", "unplugged"}},
        {"plug", {"2"}, true, "device 2 plugged in", {"started", "started"}},
        {"unplug", {}, true, "device 1 unplugged", {"unplugged", "started"}},
        {"status", {"now"}, false, "status takes no arguments", {"unplugged", "started"}},
        {"frobnicate", {}, false,
         "frobnicate is not a request; requests are plug, unplug, sleep, resume, status, shutdown, input, cable, watch, xruns",
         {"unplugged", "started"}},
        {"", {}, false, "an empty request is not a request; requests are", {"unplugged", "started"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.verb + (step.arguments.empty() ? "" : " " + step.arguments[0]));
        const Asked asked = ask(step.verb, step.arguments);
        EXPECT_EQ(asked.ok, step.ok) << asked.text;
        EXPECT_NE(asked.text.find(step.text), std::string::npos) << asked.text;
        EXPECT_EQ(states(), step.states);
    }
    EXPECT_EQ(shutdowns, 0);
}

// Programs that are not the interactive user at the machine, or run sandboxed, may read the
// status, never change anything; the sentence says who may and who asked.
TEST_F(MachineControlTest, OnlyTheInteractiveUserChangesTheMachine) {
    struct Other {
        win32::Account account;
        std::string who;  // as the refusal names it
    };
    const std::vector<Other> others = {
        {{.sid = win32::kInteractiveUserSid, .network = true}, "a network logon"},
        {{.sid = "S-1-5-21-1004336348-1177238915-682003330-1002"}, "another user (S-1-5-21-1004336348-1177238915-682003330-1002)"},
        {{.sid = win32::kInteractiveUserSid, .lowIntegrity = true}, "a low-integrity program"},
    };
    for (const auto& [account, who] : others) {
        SCOPED_TRACE(who);
        for (const char* verb : {"plug", "unplug", "sleep", "resume", "shutdown", "input", "cable", "watch"}) {
            const Asked asked = ask(verb, {}, account);
            EXPECT_FALSE(asked.ok) << verb;
            EXPECT_NE(asked.text.find(std::string(verb) + " is refused: only the interactive user's programs may change the machine"),
                      std::string::npos)
                << asked.text;
            EXPECT_NE(asked.text.find("this program runs as " + who), std::string::npos) << asked.text;
        }
        EXPECT_TRUE(ask("status", {}, account).ok);
        EXPECT_TRUE(ask("xruns", {}, account).ok);
    }
    EXPECT_TRUE(bench.done.empty());
    EXPECT_EQ(states(), (std::vector<std::string>{"started", "started"}));
    EXPECT_EQ(shutdowns, 0);
}

TEST_F(MachineControlTest, ShutdownIsAskedOnceAndThenNothingChanges) {
    EXPECT_TRUE(ask("shutdown").ok);
    EXPECT_EQ(shutdowns, 1);
    const Asked again = ask("shutdown");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.text, "the machine is already shutting down");
    EXPECT_NE(ask("unplug").text.find("shutting down"), std::string::npos);
    EXPECT_NE(ask("sleep").text.find("shutting down"), std::string::npos);
    EXPECT_TRUE(ask("status").ok);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(states(), (std::vector<std::string>{"started", "started"}));
}

// The bench's requests reach the bench with 0-based jacks; malformed ones do not, and say
// what is allowed.
TEST_F(MachineControlTest, BenchRequestsReachTheBenchOnlyWellFormed) {
    struct Step {
        std::vector<std::string> words;
        bool ok;
        std::string text;
        std::string done;  // what the bench was asked; empty: nothing
    };
    const std::vector<Step> steps = {
        {{"input", "1", "ramp"}, true, "input 1: ramp", "input 0 ramp"},
        {{"input", "2", "silence"}, true, "input 2: silence", "input 1 silence"},
        {{"input", "2", "sine", "997.5", "0.25"}, true, "input 2: sine", "input 1 sine 997.500000 0.250000"},
        {{"input", "3", "ramp"}, false, "input JACK SIGNAL: JACK is 1 or 2", ""},
        {{"input"}, false, "JACK is 1 or 2", ""},
        {{"input", "1", "noise"}, false, "SIGNAL is ramp, silence or sine HZ LEVEL", ""},
        {{"input", "1", "sine", "0", "0.5"}, false, "HZ above 0 up to 96000, LEVEL a fraction of full scale 0..1", ""},
        {{"input", "1", "sine", "440", "1.5"}, false, "LEVEL a fraction of full scale 0..1", ""},
        {{"input", "1", "sine", "nan", "0.5"}, false, "HZ above 0", ""},
        {{"input", "1", "sine", "440"}, false, "SIGNAL is ramp, silence or sine HZ LEVEL", ""},
        {{"cable", "2", "1"}, true, "a cable from output 2 to input 1", "cable 1 0"},
        {{"cable", "none"}, true, "no cable", "no cable"},
        {{"cable", "1"}, false, "cable OUT IN (jacks 1 or 2 each) or cable none", ""},
        {{"cable", "1", "0"}, false, "cable OUT IN", ""},
        {{"watch", "start"}, true, "watching the output jacks", "watch"},
        {{"watch", "start"}, true, "watching the output jacks", "watch"},
        {{"watch", "stop"}, true, R"({"firstError":"sample 7","rampBreaks":2,"rampChecked":1000,"soundFrames":900})", "stop"},
        {{"watch"}, false, "watch start or watch stop", ""},
        {{"xruns"}, true, R"({"adcOverruns":5,"dacOverruns":4,"dacUnderruns":3})", ""},
        {{"xruns", "now"}, false, "xruns takes no arguments", ""},
    };
    for (const Step& step : steps) {
        std::string line;
        for (const std::string& w : step.words) line += w + " ";
        SCOPED_TRACE(line);
        bench.done.clear();
        const Asked asked = ask(step.words[0], {step.words.begin() + 1, step.words.end()});
        EXPECT_EQ(asked.ok, step.ok) << asked.text;
        EXPECT_NE(asked.text.find(step.text), std::string::npos) << asked.text;
        EXPECT_EQ(bench.done, step.done.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.done});
    }
}

}  // namespace
