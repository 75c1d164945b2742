// The simulated PC: its clock, the kernel's managers, a USB host controller with its root hub,
// the registry file in the machine's folder, the driver table, and a Pellor p3 that can be
// plugged into the root port and pulled out again.
#pragma once

#include <memory>
#include <string>

#include "platform/device/pellor_p3.h"
#include "platform/machine/scheduler.h"
#include "platform/nt/io.h"
#include "platform/nt/kernel.h"

namespace usb {
class HostController;
}

namespace machine {

struct MachineOptions {
    uint64_t seed = 1;
    bool realtime = false;  // the real monotonic clock instead of simulated time
    std::string folder;     // where the registry is kept; empty: nothing survives the machine
    unsigned processors = StressProcessors();  // simulated: controlled concurrency on so many; 0 off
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

    Scheduler& scheduler() { return *scheduler_; }
    usb::HostController& hostController() { return *host_; }
    pellor::device::PellorP3& device() { return *device_; }

    // Installs a driver for a hardware ID; effective for devices found from now on.
    void installDriver(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry);

    // Plugs the Pellor p3 into the root port and lets Plug and Play finish with it.
    void plug();
    // Pulls it out (surprise removal) and lets Plug and Play finish.
    void unplug();
    // The USB device's PDO while it is plugged in, else nullptr.
    DEVICE_OBJECT* devicePdo();

    // System sleep and wake.
    void sleep();
    void resume();

private:
    std::unique_ptr<Scheduler> scheduler_;
    // The kernel's state, this machine's alone: built after the scheduler and torn down before it.
    std::unique_ptr<nt::Kernel> kernel_;
    std::unique_ptr<pellor::device::PellorP3> device_;
    std::unique_ptr<usb::HostController> host_;
    DEVICE_OBJECT* rootHub_ = nullptr;
};

}  // namespace machine
