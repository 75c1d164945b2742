// Reads, writes and messages of programs in their own Linux processes: an overlapped read's end
// is in the caller's buffer and OVERLAPPED before its event is signalled or its completion
// routine runs; a named pipe joins two programs; device notices and posted messages reach a
// program's window procedure.
#include <gtest/gtest.h>

#include <windows.h>

#include <dbt.h>
#include <sddl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <string>
#include <vector>

#include "platform/win32/system_services.h"
#include "platform/win32/tests/remote_test_fixture.h"
#include "shared/core_codes.h"

namespace win32::remote::testing {
namespace {

constexpr ULONG_PTR kStatusPending = 0x103;

class RemoteIo : public ::testing::Test {
protected:
    RemoteMachine machine_;
};

TEST_F(RemoteIo, AnOverlappedReadEndsInTheProgramBeforeItsEventOrRoutine) {
    int status = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "panel");
        CHILD_CHECK(session != nullptr);
        std::string path = FirstHidPath();
        CHILD_CHECK(!path.empty());
        HANDLE hid = CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED, nullptr);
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
    });
    EXPECT_EQ(status, 0);
}

TEST_F(RemoteIo, ANamedPipeJoinsTwoPrograms) {
    static const char kPipe[] = "\\\\.\\pipe\\remote-test";
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    pid_t server = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "server");
        CHILD_CHECK(session != nullptr);
        HANDLE pipe = CreateNamedPipe(kPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
        CHILD_CHECK(write(listening[1], "l", 1) == 1);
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
    });
    char byte = 0;
    ASSERT_EQ(read(listening[0], &byte, 1), 1);
    int client = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "client");
        CHILD_CHECK(session != nullptr);
        CHILD_CHECK(WaitNamedPipe(kPipe, 2000));
        HANDLE pipe = CreateFile(kPipe, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
        DWORD moved = 0;
        CHILD_CHECK(WriteFile(pipe, "hello", 5, &moved, nullptr) && moved == 5);
        char buffer[16] = {};
        CHILD_CHECK(ReadFile(pipe, buffer, sizeof buffer, &moved, nullptr) && moved == 5 && std::string(buffer, 5) == "world");
        CHILD_CHECK(WriteFile(pipe, "again", 5, &moved, nullptr) && moved == 5);
        CloseHandle(pipe);
        return 0;
    });
    EXPECT_EQ(client, 0);
    EXPECT_EQ(machine_.finish(server), 0);
    close(listening[0]);
    close(listening[1]);
}

TEST_F(RemoteIo, NoticesAndMessagesReachTheProgramsWindow) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "panel");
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
        CHILD_CHECK(write(ready[1], "r", 1) == 1);
        MSG message;
        while (GetMessage(&message, nullptr, 0, 0)) DispatchMessage(&message);
        CHILD_CHECK(posted == 1 && removals == 1);
        CHILD_CHECK(removed.find("\\\\?\\") == 0);
        for (int i = 0; i < 1000 && listened.load() == 0; ++i) Sleep(1);
        CHILD_CHECK(listened.load() >= 1);
        sys::Services().unsubscribe(listener);
        CHILD_CHECK(DestroyWindow(window));
        return 0;
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    machine_.system().unplug();
    EXPECT_EQ(machine_.finish(child, 10000), 0);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RemoteIo, WindowClassesAreTheRegisteringProgramsOwn) {
    auto program = [&] {
        auto session = AttachChild(machine_.socketPath(), "program");
        CHILD_CHECK(session != nullptr);
        WNDCLASSEXA window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpszClassName = "SharedName";
        window_class.lpfnWndProc = DefWindowProc;
        CHILD_CHECK(RegisterClassEx(&window_class) != 0);
        CHILD_CHECK(RegisterClassEx(&window_class) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    };
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = machine_.start([&] {
        if (program() != 0) return 1;
        CHILD_CHECK(write(ready[1], "r", 1) == 1);
        Sleep(INFINITE);
        return 0;
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(machine_.run(program), 0) << "a second program registers the same name for itself";
    kill(first, SIGKILL);
    machine_.finish(first);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RemoteIo, ALowIntegrityProgramMayReadAPipeItsDaclOpensButNotWriteIt) {
    static const char kPipe[] = "\\\\.\\pipe\\open-to-everyone";
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    pid_t server = machine_.start([&] {
        auto session = AttachChild(machine_.socketPath(), "server");
        CHILD_CHECK(session != nullptr);
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
        CHILD_CHECK(ConvertStringSecurityDescriptorToSecurityDescriptor("D:(A;;GA;;;WD)", SDDL_REVISION_1, &attributes.lpSecurityDescriptor,
                                                                        nullptr));
        HANDLE pipe = CreateNamedPipe(kPipe, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, &attributes);
        CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
        CHILD_CHECK(write(listening[1], "l", 1) == 1);
        CHILD_CHECK(ConnectNamedPipe(pipe, nullptr));
        DWORD moved = 0;
        CHILD_CHECK(WriteFile(pipe, "x", 1, &moved, nullptr));
        char buffer[4];
        CHILD_CHECK(!ReadFile(pipe, buffer, sizeof buffer, &moved, nullptr));  // the client leaves
        CloseHandle(pipe);
        return 0;
    });
    char byte = 0;
    ASSERT_EQ(read(listening[0], &byte, 1), 1);
    int client = machine_.run([&] {
        auto session = AttachChild(machine_.socketPath(), "sandboxed", Account{kInteractiveUserSid, false, true});
        CHILD_CHECK(session != nullptr);
        CHILD_CHECK(CreateFile(kPipe, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr) == INVALID_HANDLE_VALUE);
        CHILD_CHECK(GetLastError() == ERROR_ACCESS_DENIED);
        HANDLE pipe = CreateFile(kPipe, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        CHILD_CHECK(pipe != INVALID_HANDLE_VALUE);
        char buffer[4];
        DWORD moved = 0;
        CHILD_CHECK(ReadFile(pipe, buffer, 1, &moved, nullptr) && moved == 1 && buffer[0] == 'x');
        CloseHandle(pipe);
        return 0;
    });
    EXPECT_EQ(client, 0);
    EXPECT_EQ(machine_.finish(server), 0);
    close(listening[0]);
    close(listening[1]);
}

}  // namespace
}  // namespace win32::remote::testing
