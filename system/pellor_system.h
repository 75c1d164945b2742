// The one composition of the product on the machine, used by every test, tool and benchmark:
// a simulated PC installed from the drivers' installation file (install/Pellorp3.inf): the core
// driver for the Pellor p3's hardware ID and the endpoint driver for the child the core
// creates, with the endpoints' names, and one Pellor p3 per USB port.
// User programs reach the drivers through the Win32 calls (platform/win32) in a
// win32::UserProcess; this header names no kernel type, so it sits beside <windows.h>.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "platform/machine/scheduler.h"

namespace pc {
class Machine;
}
namespace win32 {
class MachineServices;
}

namespace pellor {

// The hardware IDs the drivers are installed for.
inline constexpr char kCoreHardwareId[] = "USB\\VID_5A52&PID_0103";
inline constexpr char kEndpointHardwareId[] = "ZARV\\PELLORP3_01";

struct SystemOptions {
    uint64_t seed = 1;
    bool realtime = false;    // the real monotonic clock instead of simulated time
    std::string folder;       // the machine's folder (registry); empty: nothing survives
    size_t devices = 1;       // USB ports, each with a Pellor p3 (not yet plugged in)
    bool endpointDriver = true;  // install the endpoint driver for the core's child
    // Called for each rule the kernel's verifier sees broken; null: the run stops.
    std::function<void(const std::string&)> onViolation;
    unsigned processors = machine::StressProcessors();  // simulated: controlled concurrency on so many; 0 off
};

class PellorSystem {
public:
    explicit PellorSystem(SystemOptions options = {});
    ~PellorSystem();  // everything removed, every driver unloaded, every thread joined
    PellorSystem(const PellorSystem&) = delete;
    PellorSystem& operator=(const PellorSystem&) = delete;

    machine::Scheduler& scheduler();
    void runFor(machine::TimeNs duration) { scheduler().runFor(duration); }
    win32::MachineServices& services();
    // The PC underneath, for the platform's own controls (sleep, device tree).
    pc::Machine& machine() { return *machine_; }

    size_t deviceCount() const;
    // The device, for a caller the machine is not running beside (simulated time between runs,
    // or the machine's own threads); any other thread goes through withDevice.
    device::PellorP3& device(size_t index = 0);
    // Runs `use` on the device between two of its microframes: safe from any thread while the
    // machine runs in real time. `use` must not reach the machine.
    void withDevice(const std::function<void(device::PellorP3&)>& use, size_t index = 0);
    void plug(size_t index = 0);
    void unplug(size_t index = 0);
    void sleep();
    void resume();

    // Whether a line of the machine log contains `fragment`.
    bool logged(const std::string& fragment) const;
    std::vector<std::string> logLines() const;

private:
    std::unique_ptr<pc::Machine> machine_;
};

}  // namespace pellor
