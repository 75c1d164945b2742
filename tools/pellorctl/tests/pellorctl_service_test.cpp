// pellorctl as a user runs it: its own Linux process attached to the running machine service,
// beside an ASIO host streaming in another. Real time: each case runs for a few seconds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "tests/service/service_fixture.h"

namespace {

using nlohmann::json;
using service_test::ClientProcess;
using service_test::MachineService;
using service_test::Ran;

constexpr int kTimeoutMs = 30000;

class PellorctlAttached : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service_.ready()) << service_.error(); }
    Ran ctl(const std::vector<std::string>& arguments) { return service_.run(PELLORCTL, arguments, kTimeoutMs); }
    json document(const Ran& ran) {
        const json parsed = json::parse(ran.out, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << "not one JSON document: " << ran.out << "\nstderr: " << ran.err;
        return parsed.is_object() ? parsed : json::object();
    }

    MachineService service_;
};

TEST_F(PellorctlAttached, ReadsAndChangesTheDeviceOfTheRunningMachine) {
    const json listed = document(ctl({"--attach", "list", "--json"}));
    ASSERT_EQ(listed["devices"].size(), 1u) << listed;
    EXPECT_EQ(listed["devices"][0]["device"], 1);
    EXPECT_EQ(listed["devices"][0]["state"], "idle");
    // The device's strings come through the HID function from the machine's process.
    const json info = document(ctl({"info", "--json"}));
    EXPECT_EQ(info["manufacturer"], "Zarv") << info;
    EXPECT_EQ(info["product"], "Pellor p3") << info;
    EXPECT_EQ(info["serial"], nullptr) << info;

    for (const auto& [set, control, value] : {std::tuple{"-3dB", "out1", json(-3)}, std::tuple{"mic", "mode", json("mic")}}) {
        const Ran changed = ctl({"set", control, set});
        EXPECT_EQ(changed.status, 0) << changed.err;
        EXPECT_EQ(document(ctl({"get", control, "--json"}))["controls"][control], value);
    }
    const Ran refused = ctl({"set", "buffer", "100"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("32, 64, 128, 256, 512, 1024, 2048 frames"), std::string::npos) << refused.err;
    const Ran unplugged = ctl({"unplug", "1"});
    EXPECT_EQ(unplugged.status, 0) << unplugged.err;
    EXPECT_EQ(document(ctl({"list", "--json"}))["devices"], json::array());
    EXPECT_EQ(ctl({"plug", "1"}).status, 0);
}

TEST_F(PellorctlAttached, WatchesTheMetersOfAHostStreamingInAnotherProcessUntilCtrlC) {
    // A host that streams, not one that checks its samples: what is tested is the meters, and a
    // loaded build host may make a real-time machine late by a few milliseconds.
    ClientProcess host = service_.start(ASIO_HOST, {"run", "--attach", "--seconds", "4", "--period", "1024", "--json"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(document(ctl({"status", "--json"}))["state"], "streaming");
    ClientProcess watch = service_.start(PELLORCTL, {"meters", "--watch", "--interval", "100", "--json"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    watch.signal(SIGINT);
    const Ran watched = watch.wait(kTimeoutMs);
    EXPECT_EQ(watched.status, 0) << watched.err;
    std::istringstream lines(watched.out);
    int readings = 0, heard = 0;
    for (std::string line; std::getline(lines, line); ++readings) {
        const json reading = json::parse(line, nullptr, false);
        ASSERT_TRUE(reading.is_object()) << line;
        heard += reading["outputs"][0].get<int>() > 0 && reading["asioHeartbeat"].get<int>() > 0;
    }
    EXPECT_GE(readings, 5) << watched.out;
    EXPECT_GT(heard, 0) << "the host's ramp on output 1: " << watched.out;
    const Ran streamed = host.wait(kTimeoutMs);
    EXPECT_EQ(streamed.status, 0) << streamed.err;
}

TEST_F(PellorctlAttached, WithoutAMachineACommandFailsAndABadLineStaysAUsageError) {
    const Ran absent = service_.run(PELLORCTL, {"--attach=/nonexistent/machine.sock", "list", "--json"}, kTimeoutMs);
    EXPECT_EQ(absent.status, 1);
    EXPECT_TRUE(document(absent).contains("error")) << absent.out;
    const Ran bad = service_.run(PELLORCTL, {"--attach=/nonexistent/machine.sock", "set", "rate", "1"}, kTimeoutMs);
    EXPECT_EQ(bad.status, 2) << bad.err;
}

}  // namespace
