// Programs in their own Linux processes on a machine in another, as the service runs them: the
// core driver's device control through the device access library, events and waits with APCs,
// the registry and the clock, machine requests, and a process's end when the program dies.
#include <gtest/gtest.h>

#include <windows.h>

#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "devaccess/core_device_set.h"
#include "shared/shared_status.h"
#include "platform/win32/machine_services.h"
#include "platform/win32/system_services.h"
#include "platform/win32/tests/remote_test_fixture.h"

namespace win32::remote::testing {
namespace {

using Clock = std::chrono::steady_clock;

class RemoteSession : public ::testing::Test {
protected:
    RemoteMachine machine_;
};

TEST_F(RemoteSession, DeviceControlReachesTheCoreDriverAsThePanelDoes) {
    int status = machine_.run("DeviceControl");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.waitForProcesses(0)) << "the process ends when the program leaves";
}

TEST_F(RemoteSession, EventsWaitsAndApcsBehaveAsOnWindows) {
    const int64_t machine_now = machine_.system().scheduler().now();
    int status = machine_.run("Events", {std::to_string(machine_now)});
    EXPECT_EQ(status, 0);
}

TEST_F(RemoteSession, ABlockingCallBlocksOnlyItsOwnThread) {
    int status = machine_.run("BlockingThread");
    EXPECT_EQ(status, 0);
}

// The address space of this process (the machine's), in kB: a thread that ended but was never
// joined keeps its stack there.
size_t VirtualKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoul(line.substr(7));
    return 0;
}

TEST_F(RemoteSession, ThreadsOfProgramsThatReturnedLeaveNoTrailOnTheMachine) {
    constexpr unsigned kThreads = 40;  // each made, waited for and closed by the program in turn
    EXPECT_EQ(machine_.run("Threads", {std::to_string(kThreads)}), 0);
    ASSERT_TRUE(machine_.waitForProcesses(0));
    const size_t before = VirtualKilobytes();
    EXPECT_EQ(machine_.run("Threads", {std::to_string(kThreads)}), 0);
    ASSERT_TRUE(machine_.waitForProcesses(0));
    const size_t grown = VirtualKilobytes() - std::min(before, VirtualKilobytes());
    // Each thread's stack takes 4 MiB of address space or more.
    EXPECT_LT(grown, kThreads * 4096u / 4) << "the machine joins the threads whose bodies returned";
}

TEST_F(RemoteSession, RegistryAndMachineRequestsReachTheMachine) {
    int status = machine_.run("RegistryAndRequests");
    EXPECT_EQ(status, 0);
    std::string data;
    uint32_t type = 0;
    ASSERT_TRUE(machine_.system().services().registryRead("User\\Software\\RemoteTest", "Note", &data, &type));
    EXPECT_EQ(data, std::string("from another process", sizeof "from another process"));
}

TEST_F(RemoteSession, OnlyLesserAccountsAreGranted) {
    struct Case {
        const char* sid;
        bool network;
        bool granted;
    };
    for (Case c : {Case{kInteractiveUserSid, false, true}, Case{kInteractiveUserSid, true, true},
                   Case{"S-1-5-21-1004336348-1177238915-682003330-1002", false, true}, Case{"S-1-5-18", false, false},
                   Case{"S-1-5-32-544", false, false}, Case{"S-1-5-21-1004336348-1177238915-682003330-500", false, false},
                   Case{"S-1-5-19", false, false}}) {
        EXPECT_EQ(LesserAccount(Account{c.sid, c.network}), c.granted) << c.sid;
    }
    int status = machine_.run("AttachRefusals");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.waitForProcesses(0));
}

TEST_F(RemoteSession, AKilledProgramIsEndedAndTheMachineGoesOn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = machine_.start("Doomed", {std::to_string(ready[1])});
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    auto processes = machine_.host().processes();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0].pid, child);
    EXPECT_EQ(processes[0].name, "doomed");
    EXPECT_GE(processes[0].handles, 5u) << "the device, the HID collection, two events and the thread";
    EXPECT_EQ(processes[0].views, 1u) << "the status block";

    ASSERT_EQ(kill(child, SIGKILL), 0);
    EXPECT_EQ(machine_.finish(child), 128 + SIGKILL);
    EXPECT_TRUE(machine_.waitForProcesses(0)) << "the dead program's process ends, its waits with it";

    int status = machine_.run("AfterTheDoomed");
    EXPECT_EQ(status, 0) << "the machine serves the next program";
}

TEST_F(RemoteSession, AnotherUsersProcessIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
    // The socket's mode would keep the other user out; open it, so that the peer check is what refuses.
    ASSERT_EQ(chmod(machine_.folder().c_str(), 0755), 0);
    ASSERT_EQ(chmod(machine_.socketPath().c_str(), 0777), 0);
    int status = machine_.run("OtherUser");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.host().processes().empty());
}

TEST_F(RemoteSession, AViewTheDriverMapsExistsInTheProgramWhenTheCallReturns) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = machine_.start("StatusView", {std::to_string(ready[1]), std::to_string(done[0])});
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    auto processes = machine_.host().processes();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0].views, 1u);
    ASSERT_EQ(write(done[1], "c", 1), 1);
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    processes = machine_.host().processes();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0].views, 0u) << "unmapped at the driver's word";
    ASSERT_EQ(write(done[1], "c", 1), 1);
    EXPECT_EQ(machine_.finish(child), 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

TEST_F(RemoteSession, AStoppingMachineEndsItsProgramsCallsAndTheyFailFromThenOn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = machine_.start("Stopping", {std::to_string(ready[1])});
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    auto begin = Clock::now();
    machine_.host().stop();
    EXPECT_LT(Clock::now() - begin, std::chrono::seconds(2)) << "the blocked call ended at once";
    EXPECT_TRUE(machine_.host().processes().empty());
    EXPECT_EQ(machine_.finish(child), 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace win32::remote::testing
