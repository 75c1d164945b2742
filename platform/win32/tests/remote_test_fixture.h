// A real-time machine serving programs over a Unix socket, and programs that really are other
// Linux processes: each is the test program (remote_program.cpp) started by name, attaches
// with a Session and reports through its exit status (0: every check held; otherwise the
// failed check is on its stderr).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>
#include <memory>
#include <string>
#include <thread>

#include "platform/win32/machine_service_host.h"
#include "system/pellor_system.h"

namespace win32::remote::testing {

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

    // Runs the test program `name` (remote_program.cpp) in a Linux process of its own, with the
    // socket and `arguments`; returns its exit status, or -1 when it had to be killed after
    // `timeout_ms`. The program is a new image, not a fork: a fork of this process, whose
    // machine runs threads, could inherit a lock one of them held.
    int run(const std::string& name, const std::vector<std::string>& arguments = {}, int timeout_ms = 20000);
    pid_t start(const std::string& name, const std::vector<std::string>& arguments = {});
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

}  // namespace win32::remote::testing
