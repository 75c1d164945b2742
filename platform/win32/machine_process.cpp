#include "platform/win32/machine_process.h"

#include <map>
#include <mutex>

#include "platform/nt/object.h"
#include "platform/nt/user_address_space.h"
#include "platform/win32/machine_services.h"
#include "platform/win32/machine_services_state.h"

namespace win32 {

namespace {

// The users of the processes made as UserProcess; any other process runs as the interactive user.
std::mutex accountsLock;
std::map<const nt::Process*, Account> accounts;

}  // namespace

Account CurrentAccount() {
    std::lock_guard lock(accountsLock);
    auto found = accounts.find(&nt::CurrentProcess());
    return found != accounts.end() ? found->second : Account{};
}

std::string MachineServices::processUserSid() { return CurrentAccount().sid; }

struct UserProcess::Impl {
    explicit Impl(std::string name) : process(std::move(name)) {}
    nt::Process process;
};

struct UserProcess::Scope::Impl {
    explicit Impl(nt::Process& process) : scope(process) {}
    nt::ProcessScope scope;
};

UserProcess::UserProcess(std::string name, Account account) : UserProcess(std::move(name), std::move(account), nullptr) {}

UserProcess::UserProcess(std::string name, Account account, std::shared_ptr<nt::UserAddressSpace> address_space)
    : impl_(std::make_unique<Impl>(std::move(name))) {
    if (address_space != nullptr) impl_->process.setAddressSpace(std::move(address_space));
    std::lock_guard lock(accountsLock);
    accounts[&impl_->process] = std::move(account);
}
UserProcess::~UserProcess() {
    {
        std::lock_guard lock(accountsLock);
        accounts.erase(&impl_->process);
    }
    // Requests still in flight are cancelled first: they hold the files the handles name.
    if (auto* services = dynamic_cast<MachineServices*>(&sys::Services())) services->endProcessIo(&impl_->process);
}
size_t UserProcess::handleCount() const { return impl_->process.handleCount(); }
size_t UserProcess::viewCount() const { return impl_->process.viewCount(); }

UserProcess::Scope::Scope(UserProcess& process) : impl_(std::make_unique<Impl>(process.impl_->process)) {}
UserProcess::Scope::~Scope() = default;

}  // namespace win32
