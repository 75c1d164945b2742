// The programs attached to one running machine, each a Linux process of its own: two ASIO hosts
// meet the driver's rules, a host streams sample-exact while the panel's link reads its meters,
// changes a level and reaches its driver through the command pipe, a killed client leaves the
// machine healthy, and lesser accounts are refused what they may not do while a host streams.
// Real time: each case runs for a few seconds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/service/service_fixture.h"

namespace {

using nlohmann::json;
using service_test::ClientProcess;
using service_test::MachineService;
using service_test::Ran;

constexpr int kClientTimeoutMs = 30000;
constexpr uint64_t kRate = 48000;  // the machine's rate after boot

json Parsed(const Ran& ran) {
    const json parsed = json::parse(ran.out, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << "not one JSON object: " << ran.out << "\nstderr: " << ran.err;
    return parsed.is_object() ? parsed : json::object();
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class CrossProcess : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service_.ready()) << service_.error(); }

    // An asio-host attached, looping device input 1's ramp through the driver to output 1.
    // The period and USB buffers leave room for a machine late by some milliseconds on a loaded
    // build host, since the machine runs in real time.
    ClientProcess streamingHost(double seconds) {
        return service_.start(ASIO_HOST, {"loop", "--attach", "--seconds", std::to_string(seconds), "--period", "1024",
                                          "--usb-buffers", "8", "--json"});
    }
    // Waits for a streaming host's end and checks that device input 1's ramp reached the host's
    // input and the device's output 1 unbroken for most of its run, as the in-process loop does.
    json expectSampleExact(ClientProcess& host, double seconds) {
        const Ran ran = host.wait(kClientTimeoutMs);
        EXPECT_EQ(ran.status, 0) << ran.err << service_.log();
        json out = Parsed(ran);
        for (const char* where : {"hostInput", "output"}) {
            json& at = out[where];
            EXPECT_EQ(at.value("breaks", uint64_t{1}), 0u) << where << ": " << out.dump();
            EXPECT_GT(at.value("samplesChecked", uint64_t{0}), static_cast<uint64_t>(seconds * kRate / 2)) << where << ": " << out.dump();
        }
        return out;
    }
    json probe(const std::vector<std::string>& arguments) {
        const Ran ran = service_.run(ATTACHED_PROBE, arguments, kClientTimeoutMs);
        EXPECT_EQ(ran.status, 0) << ran.err;
        return Parsed(ran);
    }
    // The names of the machine's programs, from its status.
    std::vector<std::string> programs() {
        std::vector<std::string> names;
        json status = probe({"status"})["status"];
        for (const json& p : status.is_object() ? status.value("processes", json::array()) : json::array())
            names.push_back(p.value("name", ""));
        return names;
    }

    MachineService service_;
};

TEST_F(CrossProcess, ASecondHostIsRefusedWithTheDriversReasonAndTheFirstStreamsOn) {
    ClientProcess first = streamingHost(3);
    Pause(1000);
    const Ran second = service_.run(ASIO_HOST, {"caps", "--attach"}, kClientTimeoutMs);
    EXPECT_EQ(second.status, 1) << second.out;
    EXPECT_NE(second.err.find("Asio is running!?"), std::string::npos) << second.err;
    expectSampleExact(first, 3);
    // Once the first has gone, a host is served again.
    ClientProcess next = streamingHost(1);
    expectSampleExact(next, 1);
}

TEST_F(CrossProcess, TheHostStreamsSampleExactWhileThePanelLinkAndPellorctlWatchAndThePipeReachesItsDriver) {
    json quiet = probe({"meters", "0.3"});
    EXPECT_TRUE(quiet.value("attached", false)) << quiet.dump();
    EXPECT_EQ(quiet["outputPeak"][0], 0) << "nothing plays before the host";

    ClientProcess host = streamingHost(4);
    Pause(1000);
    json meters = probe({"meters", "0.5"});
    EXPECT_GT(meters["inputPeak"][0], 0) << "the ramp on input 1: " << meters.dump();
    EXPECT_GT(meters["outputPeak"][0], 0) << "and on output 1, from the host: " << meters.dump();
    // The rate the device runs at already: the driver tells its host, which streams on.
    EXPECT_TRUE(probe({"pipe", "sr48000"}).value("written", false));
#ifdef PELLORCTL
    for (const char* command : {"status", "meters"}) {
        const Ran ctl = service_.run(PELLORCTL, {"--attach", command, "--json"}, kClientTimeoutMs);
        EXPECT_EQ(ctl.status, 0) << command << ": " << ctl.err;
        EXPECT_TRUE(json::parse(ctl.out, nullptr, false).is_object()) << command << ": " << ctl.out;
    }
#endif
    json out = expectSampleExact(host, 4);
    EXPECT_GE(out["driverNotices"].value("rateChanges", uint64_t{0}), 1u) << "the pipe reached the host's driver: " << out.dump();
}

// The panel's link changes an output level on the running machine and reads it back.
TEST_F(CrossProcess, ThePanelLinkChangesALevel) {
    json level = probe({"level", "1", "6"});
    EXPECT_TRUE(level.value("set", false)) << level.dump();
    EXPECT_EQ(level.value("before", -1.0), 0.0) << level.dump();
    EXPECT_EQ(level.value("after", -1.0), 6.0) << level.dump();
    EXPECT_EQ(probe({"level", "1", "0"}).value("after", -1.0), 0.0);
}

// A level change while a host streams must leave what the device records by loopback (its
// channels 3/4) unbroken, since the loopback is taken before the output levels (in simulated
// time: AsioLoopbackLevels in tests/asio_sample_exact_test.cpp).
TEST_F(CrossProcess, ALevelChangeLeavesTheHostsLoopbackUnbroken) {
    ClientProcess host =
        service_.start(ASIO_HOST, {"loop", "--attach", "--loopback", "--seconds", "3", "--period", "1024", "--usb-buffers", "8", "--json"});
    Pause(1000);
    EXPECT_TRUE(probe({"level", "1", "6"}).value("set", false));
    const Ran ran = host.wait(kClientTimeoutMs);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(Parsed(ran)["hostInput"].value("breaks", uint64_t{1}), 0u) << ran.out;
    probe({"level", "1", "0"});
}

TEST_F(CrossProcess, AClientKilledWhileStreamingLeavesTheMachineHealthy) {
    ClientProcess doomed = streamingHost(10);
    Pause(1000);
    doomed.signal(SIGKILL);
    EXPECT_EQ(doomed.wait(kClientTimeoutMs).status, 128 + SIGKILL);
    // The machine ends the dead program's process: it leaves the status's list.
    bool gone = false;
    for (int tries = 0; tries < 30 && !gone; ++tries, Pause(100)) {
        const std::vector<std::string> names = programs();
        gone = std::find(names.begin(), names.end(), "asio-host") == names.end();
    }
    EXPECT_TRUE(gone) << service_.log();
    // Its claim on the driver went with it.
    ClientProcess next = streamingHost(1);
    expectSampleExact(next, 1);
}

// A device pulled out while an attached host streams: the driver's device listener, a window
// of the host's thread, hears the removal and asks the host to reset, as on Windows.
TEST_F(CrossProcess, AnUnplugWhileAHostStreamsIsAResetRequestToIt) {
    ClientProcess host = service_.start(ASIO_HOST, {"run", "--attach", "--seconds", "3", "--json"});
    Pause(1500);
    const Ran unplugged = service_.run(SERVICE_CLIENT, {"request", "unplug"}, kClientTimeoutMs);
    EXPECT_EQ(unplugged.status, 0) << unplugged.err;
    const Ran ran = host.wait(kClientTimeoutMs);
    EXPECT_EQ(ran.status, 0) << ran.err;
    const json out = Parsed(ran);
    EXPECT_EQ(out["driverNotices"].value("resetRequests", uint64_t{0}), 1u) << out.dump();
}

// A host whose machine stops under it ends its run at once, keeps what it did and says why
// with status 1, rather than streaming on into nothing until its time is up.
TEST_F(CrossProcess, AHostWhoseMachineStopsEndsSayingSo) {
    ClientProcess host = streamingHost(30);
    Pause(1500);
    EXPECT_EQ(service_.stop(SIGTERM), 0) << service_.log();
    const auto stopped = std::chrono::steady_clock::now();
    const Ran ran = host.wait(kClientTimeoutMs);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5)) << "the host streamed on";
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_NE(ran.err.find("the machine it attached to has gone"), std::string::npos) << ran.err;
}

// Another user at the machine, a network logon and a low-integrity program may not take the
// streaming host's channels nor write its driver's pipe (a descriptor of the host's user only,
// remote clients rejected, no writing up); the core's own descriptor grants interactive users
// read and write, as Windows does with it.
TEST_F(CrossProcess, LesserAccountsAreRefusedTheHostsChannelsAndItsPipeAndTheHostDoesNotGlitch) {
    ClientProcess host = streamingHost(4);
    Pause(1000);
    for (const char* account : {"other", "network", "low"}) {
        SCOPED_TRACE(account);
        json tried = probe({"--account", account, "refusals"});
        EXPECT_FALSE(tried["asioChannels"].value("initialised", true)) << tried.dump();
        EXPECT_NE(tried["asioChannels"].value("error", std::string()).find("Could not open HW driver"), std::string::npos) << tried.dump();
        EXPECT_FALSE(tried["pipe"].value("written", true)) << tried.dump();
        if (std::string(account) == "other") {
            EXPECT_TRUE(tried["openForWrite"].value("opened", false)) << tried.dump();
        }
    }
    json out = expectSampleExact(host, 4);
    EXPECT_EQ(out["driverNotices"].value("resetRequests", uint64_t{1}), 0u) << "nothing reached the host: " << out.dump();
}

// A network logon is no interactive user, so the core's descriptor gives it nothing; a
// low-integrity program may not write up to the core.
TEST_F(CrossProcess, ANetworkLogonAndALowIntegrityProgramMayNotWriteToTheCore) {
    for (const char* account : {"network", "low"}) {
        SCOPED_TRACE(account);
        json tried = probe({"--account", account, "refusals"});
        EXPECT_FALSE(tried["openForWrite"].value("opened", true)) << tried.dump();
        EXPECT_EQ(tried["openForWrite"].value("error", 0), 5) << "ERROR_ACCESS_DENIED: " << tried.dump();
        EXPECT_FALSE(tried["setSetting"].value("set", true)) << tried.dump();
    }
}

TEST_F(CrossProcess, TheDemoShowsItsProgramsOnTheRunningMachineAndSetsTheSettingsBack) {
    const Ran demo = service_.run(PELLOR_DEMO, {"--attach", "--json"}, kClientTimeoutMs);
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_TRUE(Parsed(demo).value("settingsSetBack", false)) << demo.out;
    EXPECT_NE(demo.err.find("The panel opens 1 core device(s)"), std::string::npos) << demo.err;
}

// The panel program attached: hidden in the tray, it is a process of the machine until a second
// start ends it through the single-instance channel; a host streams beside it unharmed. It runs
// in a home and runtime folder of the test's own (its settings and single-instance socket).
TEST_F(CrossProcess, ThePanelProgramRunsAttachedBesideAHostAndEndsOnShutdown) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "the panel needs an X display (the test command gives one)";
    const std::string home = service_.runtimeFolder() + "/panel-home";
    std::filesystem::create_directories(home + "/run");
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all);
    const std::vector<std::string> environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                                  "XDG_RUNTIME_DIR=" + home + "/run", "PELLOR_MACHINE_SOCKET=" + service_.socketPath()};
    ClientProcess panel(PANEL_LAUNCHER, {"--attach"}, home, environment);
    bool listed = false;
    for (int tries = 0; tries < 100 && !listed; ++tries, Pause(100)) {
        const std::vector<std::string> names = programs();
        listed = std::find(names.begin(), names.end(), "Pellorp3Pan") != names.end();
    }
    EXPECT_TRUE(listed) << panel.errorSoFar();
    ClientProcess host = streamingHost(2);
    expectSampleExact(host, 2);
    const Ran second = ClientProcess(PANEL_LAUNCHER, {"/shutdown"}, home, environment).wait(kClientTimeoutMs);
    EXPECT_EQ(second.status, 0) << second.err;
    const Ran first = panel.wait(kClientTimeoutMs);
    EXPECT_EQ(first.status, 0) << first.err;
}

// Without a machine, every program says so and ends with status 1.
TEST(CrossProcessAttach, WithNoMachineRunningEachProgramSaysSo) {
    char folder[] = "/tmp/pellor-attach-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string socket = std::string(folder) + "/machine.sock";
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{ASIO_HOST, "list", "--attach=" + socket}, {PELLOR_DEMO, "--attach=" + socket}}) {
        SCOPED_TRACE(command[0]);
        const Ran ran = ClientProcess(command[0], {command.begin() + 1, command.end()}, folder).wait(kClientTimeoutMs);
        EXPECT_EQ(ran.status, 1) << ran.err;
        EXPECT_FALSE(ran.err.empty());
        EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << "one sentence: " << ran.err;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
