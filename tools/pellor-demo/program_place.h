// Where the demo's programs run: each in a process of its own on the machine the demo booted,
// or all in the demo's one process on a running machine it attached to. What the ASIO host
// asks of the device goes through the place's bench.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/asio-host/device_bench.h"

namespace pc {
class Machine;
}

namespace demo {

class ProgramPlace {
public:
    virtual ~ProgramPlace() = default;
    // Runs `work` on the calling thread as the program `process_name`.
    virtual void run(const char* process_name, const std::function<void()>& work) = 0;
    virtual asio_tool::DeviceBench& bench() = 0;
};

// The machine the demo booted, with the ASIO driver registered on it.
std::unique_ptr<ProgramPlace> OnBootedMachine(pc::Machine& machine);
// Attaches the demo to the machine serving `socket` as the process "pellor-demo"; nullptr
// with the reason when it is not running or refuses.
std::unique_ptr<ProgramPlace> AttachToMachine(const std::string& socket, std::string* error);

}  // namespace demo
