#include "platform/win32/tests/remote_test_fixture.h"

#include <windows.h>

#include <hidsdi.h>
#include <setupapi.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace win32::remote::testing {

bool TestRequests::request(const Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                           std::string* reply, std::string* error) {
    if (verb == "status" && arguments.empty()) {
        *reply = "user " + account.sid;
        return true;
    }
    *error = "unknown request \"" + verb + "\"; the requests are: status";
    return false;
}

RemoteMachine::RemoteMachine() {
    pellor::SystemOptions options;
    options.realtime = true;
    options.endpointDriver = false;
    options.onViolation = [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; };
    system_ = std::make_unique<pellor::PellorSystem>(options);
    system_->plug();
    host_ = std::make_unique<ServiceHost>(system_->services(), requests_);

    char folder[] = "/tmp/pellor-remote-XXXXXX";
    if (mkdtemp(folder) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    folder_ = folder;
    socketPath_ = folder_ + "/machine.sock";
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath_.c_str());
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
        ADD_FAILURE() << "listen on " << socketPath_ << ": " << std::strerror(errno);
    acceptor_ = std::thread([this] {
        for (;;) {
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;
            }
            host_->serve(connection);
        }
    });
}

RemoteMachine::~RemoteMachine() {
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    host_->stop();
    host_.reset();
    system_.reset();
    ::unlink(socketPath_.c_str());
    ::rmdir(folder_.c_str());
}

pid_t RemoteMachine::start(const std::function<int()>& program) {
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        // The machine's threads are not in the child; it touches nothing of them and leaves
        // without running the parent's destructors.
        int status = program();
        std::fflush(nullptr);
        ::_exit(status);
    }
    return child;
}

int RemoteMachine::finish(pid_t child, int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int RemoteMachine::run(const std::function<int()>& program, int timeout_ms) { return finish(start(program), timeout_ms); }

bool RemoteMachine::waitForProcesses(size_t count, int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (host_->processes().size() != count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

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

bool Query(void* hid) {
    Report query{0x00, 0x00, 0x51};
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    BOOL ok = WriteFile(hid, query.data(), 65, &written, &o);
    if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(hid, &o, &written, TRUE);
    CloseHandle(o.hEvent);
    return ok && written == 65;
}

std::unique_ptr<Session> AttachChild(const std::string& socket_path, const std::string& name, Account account) {
    std::string error;
    auto session = Session::attach(socket_path, {name, std::move(account)}, &error);
    if (session == nullptr) std::fprintf(stderr, "child: attach: %s\n", error.c_str());
    return session;
}

}  // namespace win32::remote::testing
