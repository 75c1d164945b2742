// The service's requests and its programs over the socket, as a program attached to it sends
// them (service_client): the status, plugging and unplugging, lesser accounts refused, the
// shutdown request, programs ended when the service stops, the registry across two runs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/service/service_fixture.h"

namespace {

namespace fs = std::filesystem;
using service_test::ClientProcess;
using service_test::MachineService;
using service_test::Ran;
using service_test::ServiceOptions;

Ran Ask(const MachineService& service, std::vector<std::string> words) {
    words.insert(words.begin(), "request");
    return service.run(SERVICE_CLIENT, words);
}

nlohmann::json Status(const MachineService& service) {
    const Ran ran = Ask(service, {"status"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    const nlohmann::json status = nlohmann::json::parse(ran.out, nullptr, false);
    EXPECT_TRUE(status.is_object()) << ran.out;
    return status;
}

// The pids the status lists.
std::vector<int> Programs(const nlohmann::json& status) {
    std::vector<int> pids;
    for (const auto& p : status["processes"]) pids.push_back(p["pid"]);
    return pids;
}

bool Lists(const nlohmann::json& status, int pid) {
    const std::vector<int> pids = Programs(status);
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

TEST(ServiceRequestsTest, StatusListsTheDevicesAndTheProgramsWhileTheyLive) {
    MachineService service(ServiceOptions{.arguments = {"--devices", "2"}});
    ASSERT_TRUE(service.ready()) << service.error();
    ClientProcess holder = service.start(SERVICE_CLIENT, {"hold", "60"});
    ASSERT_TRUE(holder.waitForOutput("attached", 10000)) << holder.errorSoFar();
    const nlohmann::json status = Status(service);
    EXPECT_EQ(status["pid"], service.pid());
    ASSERT_EQ(status["devices"].size(), 2u) << status;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(status["devices"][i]["instance"], i + 1);
        EXPECT_EQ(status["devices"][i]["plugged"], true);
        EXPECT_EQ(status["devices"][i]["state"], "started");
    }
    EXPECT_GT(status["uptimeSeconds"].get<double>(), 0);
    EXPECT_TRUE(Lists(status, holder.pid())) << status;
    for (const auto& p : status["processes"]) {
        EXPECT_EQ(p["name"], "service_client");
        EXPECT_EQ(p["user"], "S-1-5-21-1004336348-1177238915-682003330-1001");
    }
    // A program killed is ended on the machine: it leaves the list.
    holder.signal(SIGKILL);
    holder.wait(5000);
    bool gone = false;
    for (int tries = 0; tries < 100 && !gone; ++tries) {
        gone = !Lists(Status(service), holder.pid());
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone) << "a killed program is still listed";
}

// Requests in order, each with its exit status, the sentence and the states after it.
TEST(ServiceRequestsTest, PlugUnplugSleepAndResumeAsRequests) {
    MachineService service(ServiceOptions{.arguments = {"--devices", "2", "--unplugged"}});
    ASSERT_TRUE(service.ready()) << service.error();
    struct Step {
        std::vector<std::string> words;
        int status;
        std::string text;  // in stdout when it succeeds, stderr when not
        std::vector<std::string> states;
    };
    const std::vector<Step> steps = {
        {{"status"}, 0, "\"unplugged\"", {"unplugged", "unplugged"}},
        {{"plug", "2"}, 0, "device 2 plugged in", {"unplugged", "started"}},
        {{"plug"}, 0, "device 1 plugged in", {"started", "started"}},
        {{"plug", "1"}, 1, "device 1 is already plugged in", {"started", "started"}},
        {{"unplug", "3"}, 1, "unplug 3: no such device; devices are 1..2", {"started", "started"}},
        {{"sleep"}, 0, "the machine is asleep", {"asleep", "asleep"}},
        {{"unplug"}, 1, "the machine is asleep; resume it first", {"asleep", "asleep"}},
        {{"resume"}, 0, "the machine is awake", {"started", "started"}},
        {{"unplug", "1"}, 0, "device 1 unplugged", {"unplugged", "started"}},
        {{"dance"}, 1, "dance is not a request; requests are plug, unplug, sleep, resume, status, shutdown, input, cable, watch, xruns",
         {"unplugged", "started"}},
        {{"cable", "1", "2"}, 0, "a cable from output 1 to input 2", {"unplugged", "started"}},
        {{"xruns"}, 0, "\"dacUnderruns\":", {"unplugged", "started"}},
    };
    for (const Step& step : steps) {
        std::string line;
        for (const std::string& w : step.words) line += " " + w;
        SCOPED_TRACE(line);
        const Ran ran = Ask(service, step.words);
        EXPECT_EQ(ran.status, step.status) << ran.err;
        EXPECT_NE((step.status == 0 ? ran.out : ran.err).find(step.text), std::string::npos) << ran.out << ran.err;
        std::vector<std::string> states;
        const nlohmann::json status = Status(service);
        for (const auto& device : status["devices"]) states.push_back(device["state"]);
        EXPECT_EQ(states, step.states);
    }
    EXPECT_NE(service.log().find("plug 2 (user"), std::string::npos) << "changes are logged: " << service.log();
}

// A program attached as a network logon, as another user of the machine or at low integrity
// reads the status and changes nothing.
TEST(ServiceRequestsTest, ProgramsOfLesserAccountsMayNotChangeTheMachine) {
    MachineService service;
    ASSERT_TRUE(service.ready()) << service.error();
    for (const char* as : {"network", "other", "low"}) {
        SCOPED_TRACE(as);
        for (const char* verb : {"unplug", "sleep", "shutdown"}) {
            const Ran ran = service.run(SERVICE_CLIENT, {"--as", as, "request", verb});
            EXPECT_EQ(ran.status, 1) << verb;
            EXPECT_NE(ran.err.find(std::string(verb) + " is refused: only the interactive user's programs may change"), std::string::npos)
                << ran.err;
        }
        EXPECT_EQ(service.run(SERVICE_CLIENT, {"--as", as, "request", "status"}).status, 0);
    }
    const nlohmann::json status = Status(service);
    EXPECT_EQ(status["devices"][0]["state"], "started");
    EXPECT_EQ(status["asleep"], false);
}

TEST(ServiceRequestsTest, TheShutdownRequestStopsTheMachineCleanly) {
    MachineService service;
    ASSERT_TRUE(service.ready()) << service.error();
    const Ran ran = Ask(service, {"shutdown"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("the machine is shutting down"), std::string::npos) << ran.out;
    EXPECT_EQ(service.waitForExit(), 0) << service.log();
    EXPECT_FALSE(fs::exists(service.socketPath()));
    EXPECT_NE(service.log().find("stopping (the shutdown request)"), std::string::npos) << service.log();
}

// Stopping the service ends its programs' processes there: an attached program finds the
// machine gone and ends, instead of hanging on its socket.
TEST(ServiceRequestsTest, StoppingTheServiceEndsItsPrograms) {
    MachineService service;
    ASSERT_TRUE(service.ready()) << service.error();
    ClientProcess holder = service.start(SERVICE_CLIENT, {"hold", "60"});
    ASSERT_TRUE(holder.waitForOutput("attached", 10000)) << holder.errorSoFar();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(service.stop(SIGTERM, 10000), 0) << service.log();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5)) << "an attached program held the stop up";
    EXPECT_FALSE(fs::exists(service.socketPath()));
    // It sleeps on its own; its next call would fail. The machine ended its side at once.
    holder.signal(SIGKILL);
    holder.wait(5000);
}

// A setting a program writes is in the machine folder's registry when the next machine boots
// from that folder.
TEST(ServiceRequestsTest, TheRegistrySurvivesTwoRunsOnOneFolder) {
    char templ[] = "/tmp/pellor-service-registry-XXXXXX";
    const std::string folder = std::string(mkdtemp(templ)) + "/machine";
    {
        MachineService first(ServiceOptions{.machineFolder = folder});
        ASSERT_TRUE(first.ready()) << first.error();
        const Ran wrote = first.run(SERVICE_CLIENT, {"regset", "greeting", "kept between runs"});
        EXPECT_EQ(wrote.status, 0) << wrote.err;
    }
    {
        MachineService second(ServiceOptions{.machineFolder = folder});
        ASSERT_TRUE(second.ready()) << second.error();
        const Ran read = second.run(SERVICE_CLIENT, {"regget", "greeting"});
        EXPECT_EQ(read.status, 0) << read.err;
        EXPECT_EQ(read.out, "kept between runs\n");
    }
    fs::remove_all(fs::path(folder).parent_path());
}

}  // namespace
