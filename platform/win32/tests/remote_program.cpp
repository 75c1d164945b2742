// The programs of the transport's tests: each runs in a Linux process of its own, attaches to
// the test's machine and exits 0 when every check held (else 1, the failed check on stderr).
// Started by the tests as `win32_remote_program NAME SOCKET [NUMBER...]`; a number may name a
// descriptor the test left open for it.
#include <windows.h>

#include <dbt.h>
#include <hidsdi.h>
#include <sched.h>
#include <sddl.h>
#include <setupapi.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devaccess/core_device_set.h"
#include "platform/win32/remote_protocol.h"
#include "platform/win32/remote_services.h"
#include "platform/win32/remote_session.h"
#include "platform/win32/remote_wire.h"
#include "platform/win32/system_services.h"
#include "shared/core_codes.h"
#include "shared/shared_status.h"

namespace {

using win32::Account;
using win32::kInteractiveUserSid;
using win32::remote::Session;
namespace sys = win32::sys;
namespace wire = win32::remote;

// A failed check prints where and ends the program with status 1.
#define CHILD_CHECK(condition)                                                                   \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "program: %s:%d: %s failed\n", __FILE__, __LINE__, #condition); \
            return 1;                                                                            \
        }                                                                                        \
    } while (0)

struct Arguments {
    std::string socket;
    std::vector<long long> numbers;
    long long number(size_t i) const { return numbers.at(i); }
    int fd(size_t i) const { return static_cast<int>(numbers.at(i)); }
    uint64_t u64(size_t i) const { return static_cast<uint64_t>(numbers.at(i)); }
};

using Clock = std::chrono::steady_clock;
using Report = std::array<uint8_t, 65>;  // a HID report of the device, with its ID byte
constexpr ULONG_PTR kStatusPending = 0x103;
const char kJoinPipe[] = "\\\\.\\pipe\\remote-test";
const char kOpenPipe[] = "\\\\.\\pipe\\open-to-everyone";

std::unique_ptr<Session> AttachChild(const std::string& socket_path, const std::string& name, Account account = {}) {
    std::string error;
    auto session = Session::attach(socket_path, {name, std::move(account)}, &error);
    if (session == nullptr) std::fprintf(stderr, "program: attach: %s\n", error.c_str());
    return session;
}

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

// The first HID interface's path, or empty.
std::string FirstHidPath() {
    GUID hid_guid;
    HidD_GetHidGuid(&hid_guid);
    HDEVINFO set = SetupDiGetClassDevs(&hid_guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return {};
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    std::string path;
    std::vector<char> storage(512);
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA>(storage.data());
    detail->cbSize = 8;
    if (SetupDiEnumDeviceInterfaces(set, nullptr, &hid_guid, 0, &data) &&
        SetupDiGetDeviceInterfaceDetail(set, &data, detail, static_cast<DWORD>(storage.size()), nullptr, nullptr))
        path = detail->DevicePath;
    SetupDiDestroyDeviceInfoList(set);
    return path;
}

// Sends the device's query report, whose answer is the next input report (0x51 at byte 2).
bool Query(HANDLE hid) {
    Report query{0x00, 0x00, 0x51};
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    BOOL ok = WriteFile(hid, query.data(), 65, &written, &o);
    if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(hid, &o, &written, TRUE);
    CloseHandle(o.hEvent);
    return ok && written == 65;
}

// The panel's way to the core driver: its device control, a refused handle, and the round trip timed.
int DeviceControl(const Arguments& a) {
    auto session = AttachChild(a.socket, "panel");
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
    CHILD_CHECK(
        !DeviceIoControl(reinterpret_cast<HANDLE>(uintptr_t{0x7770}), 0x222000, none, 4, none, 4, &returned, nullptr));
    CHILD_CHECK(GetLastError() == ERROR_INVALID_HANDLE);
    double micros = MedianMicroseconds(2000, [&] { devices.getHeartbeat(); });
    std::printf("figure: DeviceIoControl round trip, median of 2000: %.1f us\n", micros);
    devices.closeAll();
    return 0;
}

// How many threads of the machine (this program's parent, the test) run under SCHED_FIFO: the
// 41st field of each thread's stat, after the parenthesised name.
int MachineFifoThreads() {
    int count = 0;
    const std::string tasks = "/proc/" + std::to_string(getppid()) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream in(task.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t name_end = stat.rfind(')');
        if (name_end == std::string::npos) continue;
        std::istringstream fields(stat.substr(name_end + 2));
        std::string field;
        for (int i = 3; i <= 41 && fields >> field; ++i)
            if (i == 41 && field == "1") ++count;  // SCHED_FIFO
    }
    return count;
}

// Events, waits, APCs and a thread of the program; number 0: the machine's time just before, ns.
int Events(const Arguments& a) {
    auto session = AttachChild(a.socket, "host");
    CHILD_CHECK(session != nullptr);
    // The clock is the machine's, read here.
    LARGE_INTEGER counter{};
    CHILD_CHECK(QueryPerformanceCounter(&counter));
    CHILD_CHECK(counter.QuadPart * 100 >= a.number(0) && counter.QuadPart * 100 < a.number(0) + 10'000'000'000);

    // Real-time priority is asked for the program's own thread and for the machine thread that
    // serves it (one more SCHED_FIFO thread in the machine, the test process), and it carries on
    // without.
    const int fifoBefore = MachineFifoThreads();
    if (sys::Services().requestRealTime(true)) {
        CHILD_CHECK(sched_getscheduler(0) == SCHED_FIFO);
        CHILD_CHECK(MachineFifoThreads() == fifoBefore + 1);
        CHILD_CHECK(sys::Services().requestRealTime(false) && sched_getscheduler(0) == SCHED_OTHER);
        CHILD_CHECK(MachineFifoThreads() == fifoBefore);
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
    CHILD_CHECK(
        QueueUserAPC([](ULONG_PTR value) { ran_in = GetCurrentThreadId(), ran = value; }, GetCurrentThread(), 7));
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
            while (WaitForSingleObjectEx(release, INFINITE, TRUE) == WAIT_IO_COMPLETION) {}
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
}

// A thread the program made itself blocks in a wait while the main thread's calls are served.
int BlockingThread(const Arguments& a) {
    auto session = AttachChild(a.socket, "threads");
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
}

// Makes, waits for and closes number 0 threads, one after another.
int Threads(const Arguments& a) {
    auto session = AttachChild(a.socket, "threads");
    CHILD_CHECK(session != nullptr);
    for (long long i = 0; i < a.number(0); ++i) {
        HANDLE thread = CreateThread(
            nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
        CHILD_CHECK(thread != nullptr && WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0);
        CHILD_CHECK(CloseHandle(thread));
    }
    return 0;
}

// Another user's program: the registry and the machine's requests.
int RegistryAndRequests(const Arguments& a) {
    auto session = AttachChild(a.socket, "pellorctl", Account{"S-1-5-21-1004336348-1177238915-682003330-1002", false});
    CHILD_CHECK(session != nullptr);
    HKEY key = nullptr;
    CHILD_CHECK(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\RemoteTest", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                               nullptr) == ERROR_SUCCESS);
    const char text[] = "from another process";
    CHILD_CHECK(RegSetValueEx(key, "Note", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text) ==
                ERROR_SUCCESS);
    char back[64] = {};
    DWORD type = 0, bytes = sizeof back;
    CHILD_CHECK(RegQueryValueEx(key, "Note", nullptr, &type, reinterpret_cast<BYTE*>(back), &bytes) == ERROR_SUCCESS);
    CHILD_CHECK(type == REG_SZ && std::string(back) == text);
    HKEY sub = nullptr;
    CHILD_CHECK(RegCreateKeyEx(key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr) == ERROR_SUCCESS);
    RegCloseKey(sub);
    char name[8] = {};
    DWORD chars = sizeof name;
    CHILD_CHECK(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS);
    CHILD_CHECK(std::string(name) == "Sub" && chars == 3);
    CHILD_CHECK(RegEnumKeyEx(key, 1, name, &chars, nullptr, nullptr, nullptr, nullptr) == ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);

    std::string reply, error;
    CHILD_CHECK(session->request("status", {}, &reply, &error));
    CHILD_CHECK(reply == "user S-1-5-21-1004336348-1177238915-682003330-1002");
    CHILD_CHECK(!session->request("reboot", {}, &reply, &error));
    CHILD_CHECK(error.find("the requests are: status") != std::string::npos);
    return 0;
}

// Accounts and names the machine refuses.
int AttachRefusals(const Arguments& a) {
    std::string error;
    auto session = Session::attach(a.socket, {"elevated", Account{"S-1-5-18", false}}, &error);
    CHILD_CHECK(session == nullptr);
    CHILD_CHECK(error.find("not as S-1-5-18") != std::string::npos);
    // A name that would forge a line of the machine's log is refused too.
    session = Session::attach(a.socket, {"host\npellor-machine: shutdown", {}}, &error);
    CHILD_CHECK(session == nullptr);
    CHILD_CHECK(error.find("without control characters") != std::string::npos);
    return 0;
}

// Holds a device, a pending read, a view, two events and a thread, says so on fd 0, and waits for ever.
int Doomed(const Arguments& a) {
    auto session = AttachChild(a.socket, "doomed");
    CHILD_CHECK(session != nullptr);
    pellor::CoreDeviceSet devices;
    CHILD_CHECK(devices.openAll() == 1);
    pellor::SharedStatus* status = nullptr;
    uint64_t key = 0;
    CHILD_CHECK(devices.mapStatus(1, &status, &key) && status != nullptr);
    // A read the device holds until it is cancelled: the process's end cancels it.
    HANDLE hid = CreateFile(FirstHidPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    CHILD_CHECK(hid != INVALID_HANDLE_VALUE);
    static Report answer;
    static OVERLAPPED pending;
    pending.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CHILD_CHECK(!ReadFile(hid, answer.data(), 65, nullptr, &pending) && GetLastError() == ERROR_IO_PENDING);
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    // A second thread blocks too: every thread's wait must end.
    CHILD_CHECK(CreateThread(
                    nullptr, 0, [](LPVOID event) -> DWORD { return WaitForSingleObject(event, INFINITE); }, never, 0,
                    nullptr) != nullptr);
    Sleep(20);
    CHILD_CHECK(write(a.fd(0), "r", 1) == 1);
    WaitForSingleObject(never, INFINITE);
    return 2;
}

// The program after a killed one: the device and its reads work.
int AfterTheDoomed(const Arguments& a) {
    auto session = AttachChild(a.socket, "next");
    CHILD_CHECK(session != nullptr);
    pellor::CoreDeviceSet devices;
    CHILD_CHECK(devices.openAll() == 1);
    CHILD_CHECK(devices.getBufferSize() != 0);
    HANDLE hid = CreateFile(FirstHidPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    CHILD_CHECK(hid != INVALID_HANDLE_VALUE);
    Report answer{};
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CHILD_CHECK(!ReadFile(hid, answer.data(), 65, nullptr, &o) && GetLastError() == ERROR_IO_PENDING);
    CHILD_CHECK(Query(hid));
    CHILD_CHECK(WaitForSingleObject(o.hEvent, 2000) == WAIT_OBJECT_0 && answer[2] == 0x51);
    return 0;
}

// Runs as another Linux user and is refused.
int OtherUser(const Arguments& a) {
    CHILD_CHECK(setgid(65534) == 0 && setuid(65534) == 0);
    std::string error;
    auto session = Session::attach(a.socket, {"intruder", {}}, &error);
    CHILD_CHECK(session == nullptr);
    CHILD_CHECK(error.find("refused") != std::string::npos);
    return 0;
}

// Maps the status block, tells fd 0, unmaps when fd 1 says, tells fd 0 again.
int StatusView(const Arguments& a) {
    auto session = AttachChild(a.socket, "meters");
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
    CHILD_CHECK(write(a.fd(0), "r", 1) == 1);
    char byte;
    CHILD_CHECK(read(a.fd(1), &byte, 1) == 1);
    CHILD_CHECK(devices.mapStatus(0, &status, &key));
    CHILD_CHECK(write(a.fd(0), "u", 1) == 1);
    CHILD_CHECK(read(a.fd(1), &byte, 1) == 1);
    return 0;
}

// Waits for ever (it said so on fd 0): the machine stops under it.
int Stopping(const Arguments& a) {
    auto session = AttachChild(a.socket, "waiting");
    CHILD_CHECK(session != nullptr);
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CHILD_CHECK(write(a.fd(0), "r", 1) == 1);
    CHILD_CHECK(WaitForSingleObject(never, INFINITE) == WAIT_FAILED);
    CHILD_CHECK(GetLastError() == ERROR_DEVICE_NOT_CONNECTED);
    CHILD_CHECK(CreateEvent(nullptr, TRUE, FALSE, nullptr) == nullptr);
    std::string reply, error;
    CHILD_CHECK(!session->request("status", {}, &reply, &error) && error == "the machine has gone");
    return 0;
}

// Overlapped reads of the HID collection: event, completion routine, cancellation.
int OverlappedRead(const Arguments& a) {
    auto session = AttachChild(a.socket, "panel");
    CHILD_CHECK(session != nullptr);
    std::string path = FirstHidPath();
    CHILD_CHECK(!path.empty());
    HANDLE hid = CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    CHILD_CHECK(hid != INVALID_HANDLE_VALUE);

    // The event: signalled only once the data and the OVERLAPPED words are here.
    Report answer{};
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD read = 0;
    CHILD_CHECK(!ReadFile(hid, answer.data(), 65, &read, &o) && GetLastError() == ERROR_IO_PENDING);
    CHILD_CHECK(o.Internal == kStatusPending);
    CHILD_CHECK(WaitForSingleObject(o.hEvent, 0) == WAIT_TIMEOUT);
    // The OVERLAPPED is the pending request's: another request on it is refused.
    CHILD_CHECK(!ReadFile(hid, answer.data(), 65, &read, &o) && GetLastError() == ERROR_INVALID_PARAMETER);
    CHILD_CHECK(Query(hid));
    CHILD_CHECK(WaitForSingleObject(o.hEvent, 2000) == WAIT_OBJECT_0);
    CHILD_CHECK(o.Internal == 0 && o.InternalHigh == 65);
    CHILD_CHECK(answer[2] == 0x51);

    // The completion routine: run in an alertable wait of the issuing thread, after the end.
    static Report seen;
    static DWORD seen_bytes;
    static Report* target;
    static int runs;
    runs = 0;
    answer.fill(0);
    target = &answer;
    OVERLAPPED ex{};
    CHILD_CHECK(ReadFileEx(hid, answer.data(), 65, &ex, [](DWORD error, DWORD bytes, LPOVERLAPPED) {
        seen = *target;
        seen_bytes = error == 0 ? bytes : 0;
        ++runs;
    }));
    CHILD_CHECK(Query(hid));
    Sleep(20);
    CHILD_CHECK(runs == 0);
    CHILD_CHECK(SleepEx(2000, TRUE) == WAIT_IO_COMPLETION);
    CHILD_CHECK(runs == 1 && seen_bytes == 65 && seen[2] == 0x51);

    // Cancelled: the end is the cancellation's.
    ResetEvent(o.hEvent);
    CHILD_CHECK(!ReadFile(hid, answer.data(), 65, &read, &o) && GetLastError() == ERROR_IO_PENDING);
    CHILD_CHECK(CancelIoEx(hid, &o));
    CHILD_CHECK(WaitForSingleObject(o.hEvent, 2000) == WAIT_OBJECT_0);
    CHILD_CHECK(!GetOverlappedResult(hid, &o, &read, FALSE) && GetLastError() == ERROR_OPERATION_ABORTED);
    CHILD_CHECK(!CancelIoEx(hid, &o) && GetLastError() == ERROR_NOT_FOUND);
    CloseHandle(o.hEvent);
    CloseHandle(hid);
    return 0;
}

// Overlapped reads, cancels and completion routines of several threads at once.
int ManyThreads(const Arguments& a) {
    auto session = AttachChild(a.socket, "busy");
    CHILD_CHECK(session != nullptr);
    const std::string path = FirstHidPath();
    CHILD_CHECK(!path.empty());
    constexpr int kThreads = 6, kRounds = 100;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            HANDLE hid = CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
            if (hid == INVALID_HANDLE_VALUE) return ++failures, void();
            static thread_local int completions;
            for (int round = 0; round < kRounds; ++round) {
                Report answer{};
                OVERLAPPED o{};
                o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
                DWORD read = 0;
                // Another thread's query may have left a report for this handle: then it ends at once.
                if (!ReadFile(hid, answer.data(), 65, &read, &o) && GetLastError() != ERROR_IO_PENDING) ++failures;
                // The device hands a report to the oldest read of any handle: a query may end
                // another thread's read, so a read still pending after its query is cancelled.
                if (round % 2 == 1 && Query(hid) && WaitForSingleObject(o.hEvent, 50) == WAIT_OBJECT_0) {
                } else {
                    CancelIoEx(hid, &o);
                }
                if (WaitForSingleObject(o.hEvent, 5000) != WAIT_OBJECT_0 || o.Internal == kStatusPending) ++failures;
                CloseHandle(o.hEvent);
                // A completion routine in the same thread's alertable wait.
                completions = 0;
                OVERLAPPED ex{};
                if (!ReadFileEx(hid, answer.data(), 65, &ex, [](DWORD, DWORD, LPOVERLAPPED) { ++completions; }))
                    ++failures;
                CancelIoEx(hid, &ex);
                while (completions == 0)
                    if (SleepEx(5000, TRUE) != WAIT_IO_COMPLETION) break;
                if (completions != 1) ++failures;
            }
            CloseHandle(hid);
        });
    for (auto& thread : threads) thread.join();
    CHILD_CHECK(failures.load() == 0);
    return 0;
}

// A named pipe's server (listening: fd 0).
int PipeServer(const Arguments& a) {
    auto session = AttachChild(a.socket, "server");
    CHILD_CHECK(session != nullptr);
    HANDLE pipe = CreateNamedPipe(kJoinPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
    CHILD_CHECK(write(a.fd(0), "l", 1) == 1);
    CHILD_CHECK(ConnectNamedPipe(pipe, nullptr));
    char buffer[16] = {};
    DWORD moved = 0;
    CHILD_CHECK(ReadFile(pipe, buffer, 5, &moved, nullptr) && moved == 5 && std::string(buffer, 5) == "hello");
    CHILD_CHECK(WriteFile(pipe, "world", 5, &moved, nullptr) && moved == 5);
    // An overlapped read that ends in the call: its event and words are set when it returns.
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CHILD_CHECK(ReadFile(pipe, buffer, sizeof buffer, &moved, &o));
    CHILD_CHECK(moved == 5 && o.InternalHigh == 5 && std::string(buffer, 5) == "again");
    CHILD_CHECK(WaitForSingleObject(o.hEvent, 0) == WAIT_OBJECT_0);
    CHILD_CHECK(!ReadFile(pipe, buffer, sizeof buffer, &moved, nullptr) && GetLastError() == ERROR_BROKEN_PIPE);
    CHILD_CHECK(DisconnectNamedPipe(pipe));
    CloseHandle(o.hEvent);
    CloseHandle(pipe);
    return 0;
}

// Its client.
int PipeClient(const Arguments& a) {
    auto session = AttachChild(a.socket, "client");
    CHILD_CHECK(session != nullptr);
    CHILD_CHECK(WaitNamedPipe(kJoinPipe, 2000));
    HANDLE pipe = CreateFile(kJoinPipe, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
    DWORD moved = 0;
    CHILD_CHECK(WriteFile(pipe, "hello", 5, &moved, nullptr) && moved == 5);
    char buffer[16] = {};
    CHILD_CHECK(ReadFile(pipe, buffer, sizeof buffer, &moved, nullptr) && moved == 5 &&
                std::string(buffer, 5) == "world");
    CHILD_CHECK(WriteFile(pipe, "again", 5, &moved, nullptr) && moved == 5);
    CloseHandle(pipe);
    return 0;
}

// A window with device notices and a posted message, and an interface listener (ready: fd 0).
int Notices(const Arguments& a) {
    auto session = AttachChild(a.socket, "panel");
    CHILD_CHECK(session != nullptr);
    static int posted, removals;
    static std::string removed;
    static std::atomic<int> listened;
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpszClassName = "RemoteTestWindow";
    window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == WM_USER + 1) ++posted;
        if (message == WM_DEVICECHANGE && wparam == DBT_DEVICEREMOVECOMPLETE) {
            ++removals;
            removed = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(lparam)->dbcc_name;
            PostQuitMessage(0);
        }
        return DefWindowProc(window, message, wparam, lparam);
    };
    CHILD_CHECK(RegisterClassEx(&window_class) != 0);
    HWND window = CreateWindowEx(0, "RemoteTestWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    CHILD_CHECK(window != nullptr);
    DEV_BROADCAST_DEVICEINTERFACE_A filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = std::bit_cast<GUID>(pellor::kCoreInterfaceGuid);
    CHILD_CHECK(RegisterDeviceNotification(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE) != nullptr);
    int listener = sys::Services().subscribeInterfaces([](const sys::Guid&, const std::string&, bool arrived) {
        if (!arrived) ++listened;
    });
    CHILD_CHECK(PostMessage(window, WM_USER + 1, 0, 0));
    CHILD_CHECK(write(a.fd(0), "r", 1) == 1);
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) DispatchMessage(&message);
    CHILD_CHECK(posted == 1 && removals == 1);
    CHILD_CHECK(removed.find("\\\\?\\") == 0);
    for (int i = 0; i < 1000 && listened.load() == 0; ++i) Sleep(1);
    CHILD_CHECK(listened.load() >= 1);
    sys::Services().unsubscribe(listener);
    CHILD_CHECK(DestroyWindow(window));
    return 0;
}

// Registers a window class of a name another program has registered too.
int ClassUser(const Arguments& a) {
    auto session = AttachChild(a.socket, "program");
    CHILD_CHECK(session != nullptr);
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpszClassName = "SharedName";
    window_class.lpfnWndProc = DefWindowProc;
    CHILD_CHECK(RegisterClassEx(&window_class) != 0);
    CHILD_CHECK(RegisterClassEx(&window_class) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    return 0;
}

// Registers the shared window class, says so on fd 0, and stays.
int ClassOwner(const Arguments& a) {
    if (ClassUser(a) != 0) return 1;
    CHILD_CHECK(write(a.fd(0), "r", 1) == 1);
    Sleep(INFINITE);
    return 0;
}

// A pipe whose descriptor opens it to everyone (listening: fd 0).
int LowPipeServer(const Arguments& a) {
    auto session = AttachChild(a.socket, "server");
    CHILD_CHECK(session != nullptr);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
    CHILD_CHECK(ConvertStringSecurityDescriptorToSecurityDescriptor("D:(A;;GA;;;WD)", SDDL_REVISION_1,
                                                                    &attributes.lpSecurityDescriptor, nullptr));
    HANDLE pipe =
        CreateNamedPipe(kOpenPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, &attributes);
    CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
    CHILD_CHECK(write(a.fd(0), "l", 1) == 1);
    CHILD_CHECK(ConnectNamedPipe(pipe, nullptr));
    DWORD moved = 0;
    CHILD_CHECK(WriteFile(pipe, "x", 1, &moved, nullptr));
    char buffer[4];
    CHILD_CHECK(!ReadFile(pipe, buffer, sizeof buffer, &moved, nullptr));  // the client leaves
    CloseHandle(pipe);
    return 0;
}

// A low-integrity client of it.
int LowPipeClient(const Arguments& a) {
    auto session = AttachChild(a.socket, "sandboxed", Account{kInteractiveUserSid, false, true});
    CHILD_CHECK(session != nullptr);
    CHILD_CHECK(CreateFile(kOpenPipe, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr) ==
                INVALID_HANDLE_VALUE);
    CHILD_CHECK(GetLastError() == ERROR_ACCESS_DENIED);
    HANDLE pipe = CreateFile(kOpenPipe, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
    char buffer[4];
    DWORD moved = 0;
    CHILD_CHECK(ReadFile(pipe, buffer, 1, &moved, nullptr) && moved == 1 && buffer[0] == 'x');
    CloseHandle(pipe);
    return 0;
}

// Names another Linux process's process (cookie: number 0) on a thread connection.
int ForeignThreadHello(const Arguments& a) {
    int socket = wire::ConnectToMachine(a.socket);
    wire::ThreadHello::Request hello{a.u64(0)};
    CHILD_CHECK(wire::SendFrame(socket, {wire::kKindOf<wire::ThreadHello>, 0, wire::Encode(hello), -1}));
    wire::Frame reply;
    wire::ThreadHello::Reply answer{};
    CHILD_CHECK(wire::ReceiveFrame(socket, &reply, false) == wire::Received::Frame &&
                wire::Decode(reply.body, &answer));
    CHILD_CHECK(answer.status != 0);
    return 0;
}

using Program = int (*)(const Arguments&);
const std::map<std::string, Program> kPrograms = {{"DeviceControl", DeviceControl},
                                                  {"Events", Events},
                                                  {"BlockingThread", BlockingThread},
                                                  {"Threads", Threads},
                                                  {"RegistryAndRequests", RegistryAndRequests},
                                                  {"AttachRefusals", AttachRefusals},
                                                  {"Doomed", Doomed},
                                                  {"AfterTheDoomed", AfterTheDoomed},
                                                  {"OtherUser", OtherUser},
                                                  {"StatusView", StatusView},
                                                  {"Stopping", Stopping},
                                                  {"OverlappedRead", OverlappedRead},
                                                  {"ManyThreads", ManyThreads},
                                                  {"PipeServer", PipeServer},
                                                  {"PipeClient", PipeClient},
                                                  {"Notices", Notices},
                                                  {"ClassUser", ClassUser},
                                                  {"ClassOwner", ClassOwner},
                                                  {"LowPipeServer", LowPipeServer},
                                                  {"LowPipeClient", LowPipeClient},
                                                  {"ForeignThreadHello", ForeignThreadHello}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !kPrograms.contains(argv[1])) {
        std::fprintf(stderr, "usage: win32_remote_program NAME SOCKET [NUMBER...]\n");
        return 2;
    }
    Arguments arguments{argv[2], {}};
    for (int i = 3; i < argc; ++i) arguments.numbers.push_back(std::strtoll(argv[i], nullptr, 10));
    int status = kPrograms.at(argv[1])(arguments);
    std::fflush(nullptr);
    _exit(status);  // the session's threads may still run: leave without static destructors
}
