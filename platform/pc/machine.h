// The simulated PC: its clock, the kernel's managers, USB ports, the registry file in the
// machine's folder, its installation (the driver table), the system services of its user programs, and a Pellor p3
// per port that can be plugged in and pulled out again. Each port is a host controller of its
// own with its root hub (port numbers 1, 2, …, which are the devices' instance IDs).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "platform/machine/scheduler.h"
#include "platform/nt/io.h"
#include "platform/nt/kernel.h"
#include "platform/pc/installation.h"

namespace usb {
class HostController;
}
namespace win32 {
class MachineServices;
}

namespace pc {

struct MachineOptions {
    uint64_t seed = 1;
    bool realtime = false;  // the real monotonic clock instead of simulated time
    std::string folder;     // where the registry is kept; empty: nothing survives the machine
    unsigned processors = machine::StressProcessors();  // simulated: controlled concurrency on so many; 0 off
    size_t ports = 1;       // USB ports, each with a Pellor p3 ready to plug in
};

class Machine {
public:
    // Boots: the scheduler (the calling thread becomes the machine's "main"), the Plug and Play
    // manager, the registry, the host controller and its root hub.
    explicit Machine(MachineOptions options = {});
    // Shuts down: every device removed, every driver unloaded, every thread joined.
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    machine::Scheduler& scheduler() { return *scheduler_; }
    size_t portCount() const { return ports_.size(); }
    usb::HostController& hostController(size_t port = 0) { return *ports_.at(port).host; }
    // The device on a port. In real time its frame thread runs on its own, so other threads
    // reach the device only through withDevice.
    pellor::device::PellorP3& device(size_t port = 0) { return *ports_.at(port).device; }
    // Runs `use` on the device between two of its microframes (in real time or simulated).
    void withDevice(size_t port, const std::function<void(pellor::device::PellorP3&)>& use);
    // The system services under the Win32 calls of the machine's user programs.
    win32::MachineServices& services() { return *services_; }

    // Installs the drivers of an installation file (Installation::installFromInf); effective for
    // devices found from now on.
    bool installFromInf(const InfFile& inf, const std::map<std::string, PDRIVER_INITIALIZE>& binaries, std::string* error) {
        return installation_.installFromInf(inf, binaries, error);
    }
    const Installation& installation() const { return installation_; }
    // Installs a driver for a hardware ID; effective for devices found from now on.
    void installDriver(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry) {
        installation_.install(hardware_id, name, entry);
    }

    // Plugs the port's Pellor p3 in and lets Plug and Play finish with it.
    void plug(size_t port = 0);
    // Pulls it out (surprise removal) and lets Plug and Play finish.
    void unplug(size_t port = 0);
    // The port's USB device PDO while it is plugged in, else nullptr.
    DEVICE_OBJECT* devicePdo(size_t port = 0);

    // System sleep and wake.
    void sleep();
    void resume();

private:
    struct Port {
        std::unique_ptr<pellor::device::PellorP3> device;
        std::unique_ptr<usb::HostController> host;
    };
    std::unique_ptr<machine::Scheduler> scheduler_;
    // The kernel's state, this machine's alone: built after the scheduler, torn down after
    // every port and service below.
    std::unique_ptr<nt::Kernel> kernel_;
    Installation installation_;  // asked by the Plug and Play manager from boot to PnpStop
    std::vector<Port> ports_;
    std::unique_ptr<win32::MachineServices> services_;
};

}  // namespace pc
