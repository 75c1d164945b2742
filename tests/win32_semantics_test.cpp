// The Win32 semantics the drivers' user-mode callers rely on, checked on the machine with the
// product installed: named pipes, device notices delivered only to a pumping thread, waits and
// APCs, a process's handles and views going with it, and the registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <avrt.h>
#include <dbt.h>
#include <sddl.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "devaccess/core_device_set.h"
#include "platform/win32/machine_process.h"
#include "shared/core_codes.h"
#include "platform/machine/testing/seed.h"
#include "system/pellor_system.h"

namespace {

constexpr char kPipe[] = "\\\\.\\pipe\\Pellorp3Pipe666";

class Win32Semantics : public ::testing::Test {
protected:
    Win32Semantics()
        : seed_(machine::testing::Seed(9)),
          pc_(pellor::SystemOptions{seed_, false, "", 1, false,
                                    [this](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed_ << "): " << text; }}) {}
    ~Win32Semantics() override {
        if (HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed_));
    }
    static HANDLE Client() {
        return CreateFile(kPipe, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    static HANDLE Server(DWORD instances) {
        return CreateNamedPipe(kPipe, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, instances, 64, 64, 0,
                               nullptr);
    }

    uint64_t seed_;
    pellor::PellorSystem pc_;
    win32::UserProcess program_{"program"};
    win32::UserProcess::Scope inProgram_{program_};
};

TEST_F(Win32Semantics, NamedPipeInstancesConnectionsAndByteStreams) {
    EXPECT_EQ(Client(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND) << "no such pipe yet";

    HANDLE server = Server(1);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Server(1), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PIPE_BUSY) << "a second instance beyond the limit";

    // A client that came before ConnectNamedPipe: the call reports it as connected already.
    HANDLE client = Client();
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Client(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PIPE_BUSY) << "the only instance is taken";
    EXPECT_FALSE(ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PIPE_CONNECTED);

    // A 19-byte write is read as 19 bytes, whatever room the reader offers.
    const char record[] = "sr 48000 .........";  // 18 characters and the NUL
    DWORD moved = 0;
    ASSERT_TRUE(WriteFile(client, record, 19, &moved, nullptr));
    EXPECT_EQ(moved, 19u);
    char buffer[64] = {};
    ASSERT_TRUE(ReadFile(server, buffer, sizeof buffer, &moved, nullptr));
    EXPECT_EQ(moved, 19u);
    EXPECT_EQ(std::memcmp(buffer, record, 19), 0);
    EXPECT_FALSE(ReadFile(client, buffer, sizeof buffer, &moved, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << "the client opened for writing only";

    // The client leaves: the server's read breaks, and a new client needs a disconnect first.
    CloseHandle(client);
    EXPECT_FALSE(ReadFile(server, buffer, sizeof buffer, &moved, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_BROKEN_PIPE);
    EXPECT_FALSE(ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_NO_DATA);
    ASSERT_TRUE(DisconnectNamedPipe(server));
    EXPECT_EQ(Client(), INVALID_HANDLE_VALUE) << "disconnected until the server listens again";

    // A server thread waiting in ConnectNamedPipe wakes when a client comes.
    static HANDLE s_server;
    s_server = server;
    HANDLE listener = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return ConnectNamedPipe(s_server, nullptr) ? 1 : 0; }, nullptr, 0, nullptr);
    ASSERT_NE(listener, nullptr);
    pc_.runFor(machine::Milliseconds(5));
    EXPECT_EQ(WaitForSingleObject(listener, 0), WAIT_TIMEOUT);
    client = Client();
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    EXPECT_EQ(WaitForSingleObject(listener, 1000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(listener, &code));
    EXPECT_EQ(code, 1u);
    CloseHandle(listener);
    CloseHandle(client);
    CloseHandle(server);
    EXPECT_EQ(program_.handleCount(), 0u);
}

// What a pipe server must do as Windows has it: an instance whose server handle closed lives on
// while its client's handle does, so a server that closes without disconnecting cannot make
// its one instance again; a first-instance create fails on a name someone else holds; the
// descriptor of the first instance decides who may open it and who may add instances; remote
// clients are refused when the pipe says so.
TEST_F(Win32Semantics, NamedPipeInstancesOutliveTheirServerHandleAndDescriptorsDecideWhoOpens) {
    HANDLE server = Server(1);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    HANDLE client = Client();
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    CloseHandle(server);  // no disconnect: the client's end keeps the instance
    EXPECT_EQ(Server(1), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PIPE_BUSY) << "the old instance still counts";
    CloseHandle(client);
    server = Server(1);
    ASSERT_NE(server, INVALID_HANDLE_VALUE) << "the name is free once the last end is gone";

    const DWORD first = PIPE_ACCESS_INBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE;
    EXPECT_EQ(CreateNamedPipe(kPipe, first, PIPE_TYPE_BYTE, 2, 64, 64, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << "the name exists";
    CloseHandle(server);

    // A descriptor for one user, remote clients refused.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_FALSE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(X;;GA;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    char token[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD bytes = 0;
    ASSERT_TRUE(GetTokenInformation(GetCurrentProcessToken(), TokenUser, token, sizeof(token), &bytes));
    LPSTR sid = nullptr;
    ASSERT_TRUE(ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(token)->User.Sid, &sid));
    EXPECT_EQ(std::string(sid), win32::kInteractiveUserSid);
    const std::string sddl = std::string("D:P(A;;GA;;;") + sid + ")";
    LocalFree(sid);
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr));
    SECURITY_ATTRIBUTES security{sizeof(security), descriptor, FALSE};
    server = CreateNamedPipe(kPipe, first, PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 2, 64, 64, 0, &security);
    LocalFree(descriptor);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);

    struct Case {
        const char* who;
        win32::Account account;
        DWORD error;  // of CreateFile; 0: opens
    } cases[] = {
        {"the same user, here", {}, 0},
        {"another user", {"S-1-5-21-1004336348-1177238915-682003330-1002", false}, ERROR_ACCESS_DENIED},
        {"the same user over the network", {win32::kInteractiveUserSid, true}, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        win32::UserProcess other("client", c.account);
        win32::UserProcess::Scope in_other(other);
        HANDLE opened = Client();
        EXPECT_EQ(opened == INVALID_HANDLE_VALUE ? GetLastError() : 0u, c.error) << c.who;
        if (opened != INVALID_HANDLE_VALUE) CloseHandle(opened);
        HANDLE added = Server(2);
        EXPECT_EQ(added == INVALID_HANDLE_VALUE ? GetLastError() : 0u, c.account.sid == win32::kInteractiveUserSid ? 0u : ERROR_ACCESS_DENIED)
            << c.who << " adding an instance";
        if (added != INVALID_HANDLE_VALUE) CloseHandle(added);
    }

    // WaitNamedPipe: until an instance listens; busy instances make it wait, none makes it fail.
    ASSERT_TRUE(DisconnectNamedPipe(server));
    EXPECT_FALSE(WaitNamedPipeA(kPipe, 10));
    EXPECT_EQ(GetLastError(), ERROR_SEM_TIMEOUT) << "disconnected: not listening";
    static HANDLE s_server;
    s_server = server;
    HANDLE listener = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return ConnectNamedPipe(s_server, nullptr) ? 1 : 0; }, nullptr, 0, nullptr);
    EXPECT_TRUE(WaitNamedPipeA(kPipe, NMPWAIT_USE_DEFAULT_WAIT));
    client = Client();
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    CloseHandle(client);  // came and left before the server ran: its connect still completes
    EXPECT_EQ(WaitForSingleObject(listener, 1000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(listener, &code));
    EXPECT_EQ(code, 1u);
    CloseHandle(listener);
    CloseHandle(server);
    EXPECT_FALSE(WaitNamedPipeA(kPipe, 10));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(program_.handleCount(), 0u);
}

// What a hidden listener window saw.
struct Seen {
    std::vector<std::pair<WPARAM, std::string>> devices;  // event and path
    std::vector<WPARAM> power;
    GUID lastClass{};
};
Seen g_seen;

LRESULT CALLBACK ListenerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DEVICECHANGE && (wparam == DBT_DEVICEARRIVAL || wparam == DBT_DEVICEREMOVECOMPLETE)) {
        auto* header = reinterpret_cast<DEV_BROADCAST_HDR*>(lparam);
        if (header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
            auto* record = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(lparam);
            g_seen.devices.emplace_back(wparam, record->dbcc_name);
            g_seen.lastClass = record->dbcc_classguid;
        }
        return TRUE;
    }
    if (message == WM_POWERBROADCAST) g_seen.power.push_back(wparam);
    return DefWindowProc(window, message, wparam, lparam);
}

void Pump() {
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
}

TEST_F(Win32Semantics, DeviceAndPowerNoticesArriveOnlyWhileTheWindowsThreadPumps) {
    g_seen = {};
    WNDCLASSEX window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = ListenerProc;
    window_class.lpszClassName = "PellorListener";
    ASSERT_NE(RegisterClassEx(&window_class), 0);
    EXPECT_EQ(RegisterClassEx(&window_class), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    HWND window = CreateWindowEx(0, "PellorListener", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    DEV_BROADCAST_DEVICEINTERFACE filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = std::bit_cast<GUID>(pellor::kCoreInterfaceGuid);
    HDEVNOTIFY notification = RegisterDeviceNotification(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    ASSERT_NE(notification, nullptr);

    // Another thread pumping its own queue gets none of this window's notices.
    HANDLE other = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { Pump(); return 0; }, nullptr, 0, nullptr);
    pc_.plug();
    EXPECT_EQ(WaitForSingleObject(other, 1000), WAIT_OBJECT_0);
    CloseHandle(other);
    EXPECT_TRUE(g_seen.devices.empty()) << "nothing before the window's thread pumps";

    Pump();
    ASSERT_EQ(g_seen.devices.size(), 1u);
    EXPECT_EQ(g_seen.devices[0].first, DBT_DEVICEARRIVAL);
    EXPECT_TRUE(g_seen.lastClass == std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    pellor::CoreDeviceSet set;
    ASSERT_EQ(set.openAll(), 1) << "the path in the notice is the core's interface";
    set.closeAll();
    HANDLE opened = CreateFile(g_seen.devices[0].second.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(opened, INVALID_HANDLE_VALUE);
    CloseHandle(opened);

    pc_.sleep();
    pc_.resume();
    pc_.unplug();
    Pump();
    ASSERT_EQ(g_seen.devices.size(), 2u);
    EXPECT_EQ(g_seen.devices[1].first, DBT_DEVICEREMOVECOMPLETE);
    EXPECT_EQ(g_seen.devices[1].second, g_seen.devices[0].second);
    EXPECT_EQ(g_seen.power, (std::vector<WPARAM>{PBT_APMSUSPEND, PBT_APMRESUMESUSPEND}));

    // After unregistering, arrivals go unheard.
    EXPECT_TRUE(UnregisterDeviceNotification(notification));
    pc_.plug();
    Pump();
    EXPECT_EQ(g_seen.devices.size(), 2u);
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_TRUE(UnregisterClass("PellorListener", nullptr));
}

TEST_F(Win32Semantics, WaitsTimeOutsAndApcs) {
    HANDLE manual = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE automatic = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    HANDLE both[] = {manual, automatic};
    DWORD start = GetTickCount();
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 50), WAIT_TIMEOUT) << "wait-all needs both";
    EXPECT_EQ(GetTickCount() - start, 50u) << "the time-out is machine time";
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT) << "an auto-reset event resets when a wait takes it";
    SetEvent(manual);
    SetEvent(automatic);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "a manual-reset event stays set";

    static int apcs;
    apcs = 0;
    ASSERT_NE(QueueUserAPC([](ULONG_PTR step) { apcs += static_cast<int>(step); }, GetCurrentThread(), 2), 0u);
    EXPECT_EQ(WaitForSingleObject(automatic, 10), WAIT_TIMEOUT);
    EXPECT_EQ(apcs, 0) << "not alertable";
    EXPECT_EQ(WaitForSingleObjectEx(automatic, INFINITE, TRUE), WAIT_IO_COMPLETION);
    EXPECT_EQ(apcs, 2);

    // An APC queued to a thread that has not run yet waits for it: it runs in the thread's
    // first alertable wait (here the new thread runs only once this one waits).
    static DWORD apc_thread;
    apc_thread = 0;
    DWORD id = 0;
    HANDLE fresh = CreateThread(
        nullptr, 0, [](LPVOID) -> DWORD { return SleepEx(INFINITE, TRUE) == WAIT_IO_COMPLETION ? 1 : 0; }, nullptr, 0, &id);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(QueueUserAPC([](ULONG_PTR) { apc_thread = GetCurrentThreadId(); }, fresh, 0), 0u) << "error " << GetLastError();
    EXPECT_EQ(WaitForSingleObject(fresh, 1000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(fresh, &code) && code == 1);
    EXPECT_EQ(apc_thread, id);
    CloseHandle(fresh);

    LARGE_INTEGER frequency, before, after;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&before);
    Sleep(3);
    QueryPerformanceCounter(&after);
    EXPECT_EQ(after.QuadPart - before.QuadPart, frequency.QuadPart * 3 / 1000);

    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(uintptr_t{0x7777}), 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    CloseHandle(manual);
    CloseHandle(automatic);
}

TEST_F(Win32Semantics, AudioThreadAsksForProAudioAndCarriesOnWithoutRealTime) {
    DWORD task_index = 0;
    HANDLE task = AvSetMmThreadCharacteristics("Pro Audio", &task_index);
    ASSERT_NE(task, nullptr) << "simulated time grants no host priority, and the call still succeeds";
    EXPECT_NE(task_index, 0u);
    EXPECT_TRUE(AvSetMmThreadPriority(task, AVRT_PRIORITY_CRITICAL));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_TIME_CRITICAL);
    EXPECT_TRUE(AvRevertMmThreadCharacteristics(task));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
    DWORD unused = 0;
    EXPECT_EQ(AvSetMmThreadCharacteristics("No Such Task", &unused), nullptr);
}

TEST_F(Win32Semantics, AnEndedProcessLeavesNoHandleAndNoMapping) {
    pc_.plug();
    {
        win32::UserProcess panel("panel");
        win32::UserProcess::Scope in_panel(panel);
        pellor::CoreDeviceSet set;
        ASSERT_EQ(set.openAll(), 1);
        set.select(0);
        pellor::SharedStatus* view = nullptr;
        uint64_t key = 0;
        ASSERT_TRUE(set.mapStatus(1, &view, &key));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(panel.viewCount(), 1u);
        EXPECT_EQ(panel.handleCount(), 1u);
        HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        ASSERT_NE(event, nullptr);
        // Ends with its handle, event and view still open.
    }
    // The core saw the handle close and still serves a new program, mapping included.
    pellor::CoreDeviceSet set;
    ASSERT_EQ(set.openAll(), 1);
    set.select(0);
    pellor::SharedStatus* view = nullptr;
    uint64_t key = 0;
    EXPECT_TRUE(set.mapStatus(1, &view, &key));
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(program_.viewCount(), 1u);
    EXPECT_TRUE(set.mapStatus(0, &view, &key));
    set.closeAll();
    pc_.unplug();
}

TEST_F(Win32Semantics, RegistryValuesRoundTripWithDocumentedErrors) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Pellorp3_USB", 0, KEY_READ, &key), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Pellorp3_USB", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const char path[] = "C:\\Program Files\\Zarv";
    ASSERT_EQ(RegSetValueEx(key, "InstallationPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path), ERROR_SUCCESS);
    char small[4];
    DWORD bytes = sizeof small;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "InstallationPath", nullptr, &type, reinterpret_cast<BYTE*>(small), &bytes), static_cast<LSTATUS>(ERROR_MORE_DATA));
    EXPECT_EQ(bytes, sizeof path);
    char value[64] = {};
    bytes = sizeof value;
    EXPECT_EQ(RegQueryValueEx(key, "InstallationPath", nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(value, path);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Pellorp3_USB", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, "InstallationPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path),
              static_cast<LSTATUS>(ERROR_ACCESS_DENIED)) << "opened for reading";
    RegCloseKey(key);

    EXPECT_LE(reinterpret_cast<uintptr_t>(ShellExecute(nullptr, "open", "Pellorp3Pan.exe", "/init", nullptr, SW_SHOWNORMAL)), 32u)
        << "no such program on the machine";
    EXPECT_TRUE(pc_.logged("ShellExecute \"Pellorp3Pan.exe\" \"/init\""));
    OutputDebugString("hello from user mode\n");
    EXPECT_TRUE(pc_.logged("hello from user mode"));
}

TEST_F(Win32Semantics, RegistrySubkeysEnumerateByIndexWithDocumentedErrors) {
    for (const char* sub_key : {"Software\\Zarv\\Drivers\\Beta", "Software\\Zarv\\Drivers\\Alpha",
                                "Software\\Zarv\\Drivers\\Gamma\\Deep"}) {
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, sub_key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr), ERROR_SUCCESS);
        RegCloseKey(created);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Drivers", 0, KEY_READ, &key), ERROR_SUCCESS);
    std::vector<std::string> names;
    for (DWORD index = 0; index < 8; ++index) {
        char name[256];
        DWORD chars = sizeof name;
        char key_class[8] = "x";
        DWORD class_chars = sizeof key_class;
        LSTATUS listed = RegEnumKeyEx(key, index, name, &chars, nullptr, key_class, &class_chars, nullptr);
        if (listed == static_cast<LSTATUS>(ERROR_NO_MORE_ITEMS)) break;
        ASSERT_EQ(listed, ERROR_SUCCESS) << "index " << index;
        EXPECT_EQ(chars, std::strlen(name)) << "the length without the null";
        EXPECT_EQ(class_chars, 0u);
        EXPECT_STREQ(key_class, "");
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"})) << "direct subkeys only, each once";

    // "Alpha" takes 6 characters with its null: 5 is short, and nothing is copied.
    char name[8] = "......";
    DWORD chars = 5;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), static_cast<LSTATUS>(ERROR_MORE_DATA));
    EXPECT_EQ(chars, 5u);
    EXPECT_STREQ(name, "......");
    chars = 6;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Alpha");
    chars = sizeof name;
    DWORD reserved = 0;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, &reserved, nullptr, nullptr, nullptr), static_cast<LSTATUS>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(RegEnumKeyEx(key, 3, name, &chars, nullptr, nullptr, nullptr, nullptr), static_cast<LSTATUS>(ERROR_NO_MORE_ITEMS));
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Drivers\\Alpha", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), static_cast<LSTATUS>(ERROR_NO_MORE_ITEMS))
        << "a key without subkeys";
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zarv\\Drivers", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), static_cast<LSTATUS>(ERROR_ACCESS_DENIED))
        << "opened without KEY_ENUMERATE_SUB_KEYS";
    RegCloseKey(key);
}

}  // namespace
