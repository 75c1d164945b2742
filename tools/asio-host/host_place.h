// Where asio-host runs the driver: in a host process of a machine it boots itself, or in its own
// Linux process, which is a process of a running machine it attached to. The commands do the
// same work in either place; what they ask of the device goes through the place's bench.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tests/asio-host/asio_machine.h"
#include "tests/asio-host/device_bench.h"

namespace asio_tool {

class HostPlace {
public:
    virtual ~HostPlace() = default;
    virtual DeviceBench& bench() = 0;
    // Sets the core's rate and USB buffer count as the panel does; false when it cannot be reached.
    virtual bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) = 0;
};

// Boots a machine with the drivers installed and the device plugged in; the calling thread
// runs in a host process of it ("asio host") until the place goes.
std::unique_ptr<HostPlace> BootMachine(const MachineSetup& setup);
// Attaches this program to the machine serving `socket` as a process called "asio-host";
// nullptr with the reason when it is not running or refuses.
std::unique_ptr<HostPlace> AttachToMachine(const std::string& socket, std::string* error);
// Whether the machine attached to went away while the program ran (its run was asked to stop).
bool MachineGone();

}  // namespace asio_tool
