// A real-time machine serving programs over a Unix socket, and programs that really are other
// Linux processes: each runs in a child made with fork(), attaches with a Session and reports
// through its exit status (0: every check held; otherwise the failed check is on its stderr).
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/win32/machine_service_host.h"
#include "platform/win32/remote_session.h"
#include "system/pellor_system.h"

namespace win32::remote::testing {

// In a child: a failed check prints where and ends the program with status 1.
#define CHILD_CHECK(condition)                                                                   \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "child: %s:%d: %s failed\n", __FILE__, __LINE__, #condition);    \
            return 1;                                                                            \
        }                                                                                        \
    } while (0)

// The service program's requests, as a test needs them: "status" answers with the asking user.
class TestRequests final : public MachineRequests {
public:
    bool request(const Account& account, const std::string& verb, const std::vector<std::string>& arguments, std::string* reply,
                 std::string* error) override;
};

class RemoteMachine {
public:
    RemoteMachine();  // boots in real time with one device plugged in, listening in a fresh folder
    ~RemoteMachine();

    pellor::PellorSystem& system() { return *system_; }
    ServiceHost& host() { return *host_; }
    const std::string& socketPath() const { return socketPath_; }
    const std::string& folder() const { return folder_; }

    // Runs `program` in a child process; returns its exit status, or -1 when it had to be killed
    // after `timeout_ms`.
    int run(const std::function<int()>& program, int timeout_ms = 20000);
    pid_t start(const std::function<int()>& program);
    int finish(pid_t child, int timeout_ms = 20000);
    // Waits until the machine lists `count` processes; false after `timeout_ms`.
    bool waitForProcesses(size_t count, int timeout_ms = 5000);

private:
    std::unique_ptr<pellor::PellorSystem> system_;
    TestRequests requests_;
    std::unique_ptr<ServiceHost> host_;
    std::string folder_;
    std::string socketPath_;
    int listener_ = -1;
    std::thread acceptor_;
};

using Report = std::array<uint8_t, 65>;  // a HID report of the device, with its ID byte
// In a program: the first HID interface's path, or empty.
std::string FirstHidPath();
// Sends the device's query report, whose answer is the next input report (0x51 at byte 2).
bool Query(void* hid);

// Attaches the calling (child) process; nullptr with the reason on stderr.
std::unique_ptr<Session> AttachChild(const std::string& socket_path, const std::string& name, Account account = {});

}  // namespace win32::remote::testing
