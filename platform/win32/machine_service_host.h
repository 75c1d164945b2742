// The machine's side of the socket transport: every connection of a user program that runs in
// another Linux process. A program's first connection makes it a process of the machine (a
// win32::UserProcess with the account it asked for, when that is a lesser one than the
// interactive user's); each of its threads' connections is served by a machine thread of that
// process, so a blocking call blocks only that thread. When the program's process connection
// hangs up, or any of its connections sends what is not a well-formed request, the process is
// ended as the system ends one: its threads' blocking calls end at once, its requests in
// flight are cancelled, its handles close (drivers see cleanup and close) and its views go.
// Real time only: the machine threads block in socket reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/security_descriptor.h"

namespace win32 {
class MachineServices;
}

namespace win32::remote {

// What the service program answers: plug, unplug, sleep, resume, status, shutdown, …
class MachineRequests {
public:
    virtual ~MachineRequests() = default;
    // Runs on a machine thread of the asking process; `account` is that process's. False with an
    // error sentence (which names the allowed verbs or values) when refused or unknown. It must
    // not call ServiceHost::stop() itself (the asking thread is one that stop() ends).
    virtual bool request(const Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                         std::string* reply, std::string* error) = 0;
};

class ServiceHost {
public:
    ServiceHost(MachineServices& services, MachineRequests& requests);
    ~ServiceHost();  // stop()
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    // Serves one accepted connection (takes the descriptor) on a machine thread of its own and
    // returns at once. The peer must be a process of this Linux user (SO_PEERCRED); any other is
    // refused and closed.
    void serve(int connected_socket);
    // Ends every program's process on the machine: calls in flight end, handles close, views go.
    // Connections served after it are closed at once.
    void stop();

    struct ProcessInfo {
        int pid;           // the program's Linux process
        std::string name;  // as it attached
        std::string user;  // its account's SID
        size_t handles;
        size_t views;
    };
    std::vector<ProcessInfo> processes() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Whether a program may run as `account`: the interactive user (also over the network) or
// another ordinary user; never the system, a service account or an administrator.
bool LesserAccount(const Account& account);

}  // namespace win32::remote
