// A user program's process on the machine: its own handle table and mapped views. A thread
// runs Win32 calls in a process inside a UserProcess::Scope; threads the program creates run in
// it too. When the process ends its handles are closed (drivers see cleanup and close) and its
// views unmapped. Its threads must have returned by then: the machine does not kill threads.
// A process runs as a user (its token's user SID), the machine's interactive user unless given.
// A program that lives in another Linux process has an address space of its own, where the
// machine places its views (machine_remote_views.h); others share the machine's.
#pragma once

#include <memory>
#include <string>

#include "platform/win32/security_descriptor.h"

namespace nt {
class UserAddressSpace;
}

namespace win32 {

class UserProcess {
public:
    explicit UserProcess(std::string name, Account account = {});
    UserProcess(std::string name, Account account, std::shared_ptr<nt::UserAddressSpace> address_space);
    ~UserProcess();  // ends the process
    UserProcess(const UserProcess&) = delete;
    UserProcess& operator=(const UserProcess&) = delete;

    size_t handleCount() const;
    size_t viewCount() const;

    class Scope {
    public:
        explicit Scope(UserProcess& process);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        struct Impl;
        std::unique_ptr<Impl> impl_;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace win32
