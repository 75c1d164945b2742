#include "platform/win32/user_process.h"

#include "platform/nt/object.h"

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
UserProcess::~UserProcess() = default;
size_t UserProcess::handleCount() const { return impl_->process.handleCount(); }
size_t UserProcess::viewCount() const { return impl_->process.viewCount(); }

UserProcess::Scope::Scope(UserProcess& process) : impl_(std::make_unique<Impl>(process.impl_->process)) {}
UserProcess::Scope::~Scope() = default;

}  // namespace win32
