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

// The median of `rounds` timings of `step`, in microseconds.
template <typename Step>
double MedianMicroseconds(int rounds, Step step) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        auto begin = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[static_cast<size_t>(rounds / 2)];
}

class RemoteSession : public ::testing::Test {
protected:
    RemoteMachine machine_;
};

TEST_F(RemoteSession, DeviceControlReachesTheCoreDriverAsThePanelDoes) {
    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "panel");
        CHILD_CHECK(session != nullptr);
        pellor::CoreDeviceSet devices;
        CHILD_CHECK(devices.openAll() == 1);
        const uint32_t frames = devices.getBufferSize();
        CHILD_CHECK(frames != 0);
        pellor::MixerState mixer{};
        CHILD_CHECK(devices.getMixerState(&mixer));
        // A handle the process does not have is refused as Windows refuses it.
        DWORD returned = 0;
        uint8_t none[4] = {};
        CHILD_CHECK(!DeviceIoControl(reinterpret_cast<HANDLE>(uintptr_t{0x7770}), 0x222000, none, 4, none, 4, &returned, nullptr));
        CHILD_CHECK(GetLastError() == ERROR_INVALID_HANDLE);
        double micros = MedianMicroseconds(2000, [&] { devices.getHeartbeat(); });
        std::printf("figure: DeviceIoControl round trip, median of 2000: %.1f us\n", micros);
        devices.closeAll();
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.waitForProcesses(0)) << "the process ends when the program leaves";
}

TEST_F(RemoteSession, EventsWaitsAndApcsBehaveAsOnWindows) {
    const int64_t machine_now = machine_.system().scheduler().now();
    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "host");
        CHILD_CHECK(session != nullptr);
        // The clock is the machine's, read here.
        LARGE_INTEGER counter{};
        CHILD_CHECK(QueryPerformanceCounter(&counter));
        CHILD_CHECK(counter.QuadPart * 100 >= machine_now && counter.QuadPart * 100 < machine_now + 10'000'000'000);

        // Real-time priority is asked for the program's own thread, and it carries on without.
        if (sys::Services().requestRealTime(true)) {
            CHILD_CHECK(sched_getscheduler(0) == SCHED_FIFO);
            CHILD_CHECK(sys::Services().requestRealTime(false) && sched_getscheduler(0) == SCHED_OTHER);
        }

        HANDLE manual = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        HANDLE automatic = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        CHILD_CHECK(manual != nullptr && automatic != nullptr);
        CHILD_CHECK(WaitForSingleObject(manual, 0) == WAIT_TIMEOUT);
        CHILD_CHECK(SetEvent(automatic));
        HANDLE both[2] = {manual, automatic};
        CHILD_CHECK(WaitForMultipleObjects(2, both, FALSE, 0) == WAIT_OBJECT_0 + 1);
        CHILD_CHECK(WaitForSingleObject(automatic, 0) == WAIT_TIMEOUT);  // it reset itself
        CHILD_CHECK(SetEvent(manual));
        double micros = MedianMicroseconds(2000, [&] { WaitForSingleObject(manual, 0); });
        std::printf("figure: WaitForSingleObject round trip (signalled), median of 2000: %.1f us\n", micros);
        auto begin = Clock::now();
        CHILD_CHECK(WaitForSingleObject(automatic, 30) == WAIT_TIMEOUT);
        CHILD_CHECK(Clock::now() - begin >= std::chrono::milliseconds(30));

        // An APC runs only in an alertable wait of the thread it was queued to.
        // Set by the APCs: the thread first, then the value the test waits for.
        static std::atomic<DWORD> ran_in;
        static std::atomic<ULONG_PTR> ran;
        ran = 0;
        CHILD_CHECK(QueueUserAPC([](ULONG_PTR value) { ran_in = GetCurrentThreadId(), ran = value; }, GetCurrentThread(), 7));
        Sleep(5);
        CHILD_CHECK(WaitForSingleObject(manual, 0) == WAIT_OBJECT_0);
        CHILD_CHECK(ran == 0);
        CHILD_CHECK(SleepEx(1000, TRUE) == WAIT_IO_COMPLETION);
        CHILD_CHECK(ran == 7 && ran_in == GetCurrentThreadId());

        // A thread of the program: its body runs here, its object is the machine's.
        static HANDLE release;
        release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        DWORD id = 0;
        HANDLE thread = CreateThread(
            nullptr, 0,
            [](LPVOID) -> DWORD {
                while (WaitForSingleObjectEx(release, INFINITE, TRUE) == WAIT_IO_COMPLETION) {
                }
                return 42;
            },
            nullptr, 0, &id);
        CHILD_CHECK(thread != nullptr && id != 0 && id != GetCurrentThreadId());
        DWORD code = 0;
        CHILD_CHECK(GetExitCodeThread(thread, &code) && code == STILL_ACTIVE);
        ran = 0;
        CHILD_CHECK(QueueUserAPC([](ULONG_PTR value) { ran_in = GetCurrentThreadId(), ran = value; }, thread, 9));
        for (int i = 0; i < 1000 && ran == 0; ++i) Sleep(1);
        CHILD_CHECK(ran == 9 && ran_in == id);
        CHILD_CHECK(SetEvent(release));
        CHILD_CHECK(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0);
        CHILD_CHECK(GetExitCodeThread(thread, &code) && code == 42);
        for (HANDLE handle : {manual, automatic, release, thread}) CHILD_CHECK(CloseHandle(handle));
        CHILD_CHECK(!CloseHandle(manual) && GetLastError() == ERROR_INVALID_HANDLE);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(RemoteSession, ABlockingCallBlocksOnlyItsOwnThread) {
    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "threads");
        CHILD_CHECK(session != nullptr);
        HANDLE go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        std::atomic<DWORD> waited{0xFFFF};
        std::atomic<DWORD> id{0};
        // A thread the program made itself, not through CreateThread: its first call connects it.
        std::thread blocked([&] {
            id = GetCurrentThreadId();
            waited = WaitForSingleObject(go, 10000);
        });
        for (int i = 0; i < 1000 && id.load() == 0; ++i) Sleep(1);
        HANDLE other = CreateEvent(nullptr, FALSE, TRUE, nullptr);
        CHILD_CHECK(WaitForSingleObject(other, 0) == WAIT_OBJECT_0);  // served while the other thread waits
        CHILD_CHECK(id.load() != 0 && id.load() != GetCurrentThreadId());
        CHILD_CHECK(waited.load() == 0xFFFF);
        CHILD_CHECK(SetEvent(go));
        blocked.join();
        CHILD_CHECK(waited.load() == WAIT_OBJECT_0);
        return 0;
    });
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
    constexpr unsigned kThreads = 40;
    auto program = [&] {
        auto session = AttachChild(machine_.socketPath(), "threads");
        CHILD_CHECK(session != nullptr);
        for (unsigned i = 0; i < kThreads; ++i) {
            HANDLE thread = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
            CHILD_CHECK(thread != nullptr && WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0);
            CHILD_CHECK(CloseHandle(thread));
        }
        return 0;
    };
    EXPECT_EQ(machine_.run(program), 0);
    ASSERT_TRUE(machine_.waitForProcesses(0));
    const size_t before = VirtualKilobytes();
    EXPECT_EQ(machine_.run(program), 0);
    ASSERT_TRUE(machine_.waitForProcesses(0));
    const size_t grown = VirtualKilobytes() - std::min(before, VirtualKilobytes());
    // Each thread's stack takes 4 MiB of address space or more.
    EXPECT_LT(grown, kThreads * 4096u / 4) << "the machine joins the threads whose bodies returned";
}

TEST_F(RemoteSession, RegistryAndMachineRequestsReachTheMachine) {
    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "pellorctl", Account{"S-1-5-21-1004336348-1177238915-682003330-1002", false});
        CHILD_CHECK(session != nullptr);
        HKEY key = nullptr;
        CHILD_CHECK(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\RemoteTest", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
                    ERROR_SUCCESS);
        const char text[] = "from another process";
        CHILD_CHECK(RegSetValueEx(key, "Note", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text) == ERROR_SUCCESS);
        char back[64] = {};
        DWORD type = 0, bytes = sizeof back;
        CHILD_CHECK(RegQueryValueEx(key, "Note", nullptr, &type, reinterpret_cast<BYTE*>(back), &bytes) == ERROR_SUCCESS);
        CHILD_CHECK(type == REG_SZ && std::string(back) == text);
        RegCloseKey(key);

        std::string reply, error;
        CHILD_CHECK(session->request("status", {}, &reply, &error));
        CHILD_CHECK(reply == "user S-1-5-21-1004336348-1177238915-682003330-1002");
        CHILD_CHECK(!session->request("reboot", {}, &reply, &error));
        CHILD_CHECK(error.find("the requests are: status") != std::string::npos);
        return 0;
    });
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
    int status = machine_.run([&] {
        std::string error;
        auto session = Session::attach(machine_.socketPath(), {"elevated", Account{"S-1-5-18", false}}, &error);
        CHILD_CHECK(session == nullptr);
        CHILD_CHECK(error.find("not as S-1-5-18") != std::string::npos);
        // A name that would forge a line of the machine's log is refused too.
        session = Session::attach(machine_.socketPath(), {"host\npellor-machine: shutdown", {}}, &error);
        CHILD_CHECK(session == nullptr);
        CHILD_CHECK(error.find("without control characters") != std::string::npos);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.waitForProcesses(0));
}

TEST_F(RemoteSession, AKilledProgramIsEndedAndTheMachineGoesOn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "doomed");
        CHILD_CHECK(session != nullptr);
        pellor::CoreDeviceSet devices;
        CHILD_CHECK(devices.openAll() == 1);
        pellor::SharedStatus* status = nullptr;
        uint64_t key = 0;
        CHILD_CHECK(devices.mapStatus(1, &status, &key) && status != nullptr);
        // A read the device holds until it is cancelled: the process's end cancels it.
        HANDLE hid = CreateFile(FirstHidPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        CHILD_CHECK(hid != INVALID_HANDLE_VALUE);
        static Report answer;
        static OVERLAPPED pending;
        pending.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        CHILD_CHECK(!ReadFile(hid, answer.data(), 65, nullptr, &pending) && GetLastError() == ERROR_IO_PENDING);
        HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        // A second thread blocks too: every thread's wait must end.
        CHILD_CHECK(CreateThread(nullptr, 0, [](LPVOID event) -> DWORD { return WaitForSingleObject(event, INFINITE); }, never, 0,
                                 nullptr) != nullptr);
        Sleep(20);
        CHILD_CHECK(write(ready[1], "r", 1) == 1);
        WaitForSingleObject(never, INFINITE);
        return 2;
    });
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

    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "next");
        CHILD_CHECK(session != nullptr);
        pellor::CoreDeviceSet devices;
        CHILD_CHECK(devices.openAll() == 1);
        CHILD_CHECK(devices.getBufferSize() != 0);
        HANDLE hid = CreateFile(FirstHidPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        CHILD_CHECK(hid != INVALID_HANDLE_VALUE);
        Report answer{};
        OVERLAPPED o{};
        o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        CHILD_CHECK(!ReadFile(hid, answer.data(), 65, nullptr, &o) && GetLastError() == ERROR_IO_PENDING);
        CHILD_CHECK(Query(hid));
        CHILD_CHECK(WaitForSingleObject(o.hEvent, 2000) == WAIT_OBJECT_0 && answer[2] == 0x51);
        return 0;
    });
    EXPECT_EQ(status, 0) << "the machine serves the next program";
}

TEST_F(RemoteSession, AnotherUsersProcessIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
    // The socket's mode would keep the other user out; open it, so that the peer check is what refuses.
    ASSERT_EQ(chmod(machine_.folder().c_str(), 0755), 0);
    ASSERT_EQ(chmod(machine_.socketPath().c_str(), 0777), 0);
    int status = machine_.run([&] {
        CHILD_CHECK(setgid(65534) == 0 && setuid(65534) == 0);
        std::string error;
        auto session = Session::attach(machine_.socketPath(), {"intruder", {}}, &error);
        CHILD_CHECK(session == nullptr);
        CHILD_CHECK(error.find("refused") != std::string::npos);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(machine_.host().processes().empty());
}

TEST_F(RemoteSession, AViewTheDriverMapsExistsInTheProgramWhenTheCallReturns) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "meters");
        CHILD_CHECK(session != nullptr);
        pellor::CoreDeviceSet devices;
        CHILD_CHECK(devices.openAll() == 1);
        pellor::SharedStatus* status = nullptr;
        uint64_t key = 0;
        CHILD_CHECK(devices.mapStatus(1, &status, &key) && status != nullptr);
        // The driver's pages, seen here: what it writes is what the program reads.
        CHILD_CHECK(status->bufferFrames == devices.getBufferSize());
        const uint32_t other = status->bufferFrames == 256 ? 128 : 256;
        CHILD_CHECK(devices.setBufferSize(other, 0));
        CHILD_CHECK(status->bufferFrames == other);
        CHILD_CHECK(write(ready[1], "r", 1) == 1);
        char byte;
        CHILD_CHECK(read(done[0], &byte, 1) == 1);
        CHILD_CHECK(devices.mapStatus(0, &status, &key));
        CHILD_CHECK(write(ready[1], "u", 1) == 1);
        CHILD_CHECK(read(done[0], &byte, 1) == 1);
        return 0;
    });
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
    pid_t child = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "waiting");
        CHILD_CHECK(session != nullptr);
        HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        CHILD_CHECK(write(ready[1], "r", 1) == 1);
        CHILD_CHECK(WaitForSingleObject(never, INFINITE) == WAIT_FAILED);
        CHILD_CHECK(GetLastError() == ERROR_DEVICE_NOT_CONNECTED);
        CHILD_CHECK(CreateEvent(nullptr, TRUE, FALSE, nullptr) == nullptr);
        std::string reply, error;
        CHILD_CHECK(!session->request("status", {}, &reply, &error) && error == "the machine has gone");
        return 0;
    });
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
