// A program in its own Linux process, attached to a machine that runs in another: every Win32
// call of every thread of the program goes to that machine over its Unix socket, in a process
// of the machine of the program's own (handles, token, views). Callbacks stay in the program
// (I/O completion routines, APCs, thread bodies, interface listeners); the machine says when
// they are due. The clock is read locally, on the machine's own time base.
//
// The program's threads must have returned before the session ends: its calls go nowhere
// after that. When the machine goes away first, every later call fails (ERROR_DEVICE_NOT_CONNECTED,
// or the service's own failure value) and one line on stderr says so.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/security_descriptor.h"

namespace win32::remote {

struct AttachOptions {
    std::string name;  // the process's name on the machine (logs, `pellorctl` lists it)
    Account account;   // who it runs as; default: the interactive user. The machine grants a
                       // lesser account (low integrity, network logon, another user) on
                       // request, never the administrator or the system.
    // Called once, on the session's receiving thread, when the machine goes away before the
    // program leaves it (a long run may then stop and say so); every later call fails anyway.
    std::function<void()> onMachineGone;
};

class Session {
public:
    // Connects to the machine's socket and opens this Linux process as a process of the
    // machine; from then on every thread's Win32 calls go there (InstallServices). nullptr with
    // a sentence in *error when the machine is not running or refuses.
    static std::unique_ptr<Session> attach(const std::string& socket_path, const AttachOptions& options, std::string* error);
    ~Session();  // leaves the machine: the process ends there (its handles closed, views unmapped)
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A request about the machine rather than a Win32 call (see MachineRequests): true with the
    // reply text, or false with the machine's error sentence.
    bool request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error);

    struct Impl;

private:
    explicit Session(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace win32::remote
