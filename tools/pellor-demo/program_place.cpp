#include "tools/pellor-demo/program_place.h"

#include "platform/win32/machine_process.h"
#include "platform/win32/remote_session.h"
#include "tests/asio-host/asio_machine.h"
#include "tests/asio-host/attached_bench.h"

namespace demo {

namespace {

class BootedPlace final : public ProgramPlace {
public:
    explicit BootedPlace(pc::Machine& machine) : machine_(machine) {}
    void run(const char* process_name, const std::function<void()>& work) override {
        win32::UserProcess process(process_name);
        win32::UserProcess::Scope in_process(process);
        work();
    }
    asio_tool::DeviceBench& bench() override { return machine_; }

private:
    asio_tool::AsioMachine machine_;
};

class AttachedPlace final : public ProgramPlace {
public:
    explicit AttachedPlace(std::unique_ptr<win32::remote::Session> session)
        : session_(std::move(session)),
          bench_([this](const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
              return session_->request(verb, arguments, reply, error);
          }) {}
    void run(const char*, const std::function<void()>& work) override { work(); }
    asio_tool::DeviceBench& bench() override { return bench_; }

private:
    std::unique_ptr<win32::remote::Session> session_;
    asio_tool::AttachedBench bench_;
};

}  // namespace

std::unique_ptr<ProgramPlace> OnBootedMachine(pc::Machine& machine) { return std::make_unique<BootedPlace>(machine); }

std::unique_ptr<ProgramPlace> AttachToMachine(const std::string& socket, std::string* error) {
    auto session = win32::remote::Session::attach(socket, {.name = "pellor-demo"}, error);
    if (!session) return nullptr;
    return std::make_unique<AttachedPlace>(std::move(session));
}

}  // namespace demo
