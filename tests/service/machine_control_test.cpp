// The service's requests on a machine in simulated time: who may change the machine, what each
// verb takes, what does not apply now, and what status reports after each change.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "system/pellor_system.h"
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

    pellor::PellorSystem system{pellor::SystemOptions{.devices = 2}};
    int shutdowns = 0;
    MachineControl control{system, true,
                           {.processes = [] { return nlohmann::json::array({{{"pid", 42}, {"name", "asio-host"}}}); },
                            .shutdown = [this] { ++shutdowns; }}};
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
        {"frobnicate", {}, false, "frobnicate is not a request; requests are plug, unplug, sleep, resume, status, shutdown",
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

// Programs that are not the interactive user at the machine may read the status, never change
// anything; the sentence says who may.
TEST_F(MachineControlTest, OnlyTheInteractiveUserChangesTheMachine) {
    const std::vector<win32::Account> others = {{.sid = win32::kInteractiveUserSid, .network = true},
                                                {.sid = "S-1-5-21-1004336348-1177238915-682003330-1002", .network = false}};
    for (const win32::Account& account : others) {
        SCOPED_TRACE(account.sid + (account.network ? " over the network" : ""));
        for (const char* verb : {"plug", "unplug", "sleep", "resume", "shutdown"}) {
            const Asked asked = ask(verb, {}, account);
            EXPECT_FALSE(asked.ok) << verb;
            EXPECT_NE(asked.text.find(std::string(verb) + " is refused: only the interactive user's programs may plug, unplug, "
                                                         "sleep, resume or shut down the machine"),
                      std::string::npos)
                << asked.text;
        }
        EXPECT_TRUE(ask("status", {}, account).ok);
    }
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

}  // namespace
