#include "platform/win32/user_process.h"

#include "platform/nt/object.h"
#include "platform/win32/machine_services.h"

namespace win32 {

struct UserProcess::Impl {
    explicit Impl(std::string name) : process(std::move(name)) {}
    nt::Process process;
};

struct UserProcess::Scope::Impl {
    explicit Impl(nt::Process& process) : scope(process) {}
    nt::ProcessScope scope;
};

UserProcess::UserProcess(std::string name) : impl_(std::make_unique<Impl>(std::move(name))) {}
UserProcess::~UserProcess() {
    // Requests still in flight are cancelled first: they hold the files the handles name.
    if (auto* services = dynamic_cast<MachineServices*>(&sys::Services())) services->endProcessIo(&impl_->process);
}
size_t UserProcess::handleCount() const { return impl_->process.handleCount(); }
size_t UserProcess::viewCount() const { return impl_->process.viewCount(); }

UserProcess::Scope::Scope(UserProcess& process) : impl_(std::make_unique<Impl>(process.impl_->process)) {}
UserProcess::Scope::~Scope() = default;

}  // namespace win32
