#include "tools/asio-host/host_place.h"

#include <atomic>

#include "platform/win32/machine_process.h"
#include "platform/win32/remote_session.h"
#include "tests/asio-host/attached_bench.h"
#include "tests/asio-host/measurements.h"
#include "tools/common/stop_signal.h"

namespace asio_tool {

namespace {

std::atomic<bool> g_machineGone{false};  // set by the session's receiver, read by the commands

class BootedPlace final : public HostPlace {
public:
    explicit BootedPlace(const MachineSetup& setup) : machine_(setup), process_("asio host"), scope_(process_) {}
    DeviceBench& bench() override { return machine_; }
    // From a panel process of its own, as on a desk where the panel runs beside the host.
    bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) override { return asio_tool::setCoreSchedule(rate_hz, usb_buffers); }

private:
    AsioMachine machine_;
    win32::UserProcess process_;
    win32::UserProcess::Scope scope_;
};

// The program is one process of the machine: the panel's part runs in it too.
class AttachedPlace final : public HostPlace {
public:
    explicit AttachedPlace(std::unique_ptr<win32::remote::Session> session)
        : session_(std::move(session)),
          bench_([this](const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
              return session_->request(verb, arguments, reply, error);
          }) {}
    DeviceBench& bench() override { return bench_; }
    bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) override { return applyCoreSchedule(rate_hz, usb_buffers); }

private:
    std::unique_ptr<win32::remote::Session> session_;
    AttachedBench bench_;
};

}  // namespace

bool MachineGone() { return g_machineGone; }

std::unique_ptr<HostPlace> BootMachine(const MachineSetup& setup) { return std::make_unique<BootedPlace>(setup); }

std::unique_ptr<HostPlace> AttachToMachine(const std::string& socket, std::string* error) {
    auto gone = [] {
        g_machineGone = true;
        tools::RequestStop();  // a run stops at its next step and keeps what it did
    };
    auto session = win32::remote::Session::attach(socket, {.name = "asio-host", .onMachineGone = gone}, error);
    if (!session) return nullptr;
    return std::make_unique<AttachedPlace>(std::move(session));
}

}  // namespace asio_tool
