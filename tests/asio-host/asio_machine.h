// The machine an ASIO host runs on: booted with the core and endpoint drivers installed, the
// ASIO driver registered as its installer leaves it, and the Pellor p3 plugged in. Kernel names
// stay out of this header, so a host's code can include it beside <windows.h>.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/machine/scheduler.h"
#include "tests/asio-host/device_bench.h"

namespace pellor::device {
class PellorP3;
}
namespace pc {
class Machine;
}

namespace asio_tool {

struct MachineSetup {
    uint64_t seed = 1;
    bool realtime = false;
    std::string folder;   // keeps the registry between runs; empty: nothing survives
    std::string library;  // the ASIO driver library to register; empty: the one built with this program
    unsigned processors = machine::StressProcessors();  // simulated: controlled concurrency on so many; 0 off
};

class AsioMachine final : public DeviceBench {
public:
    explicit AsioMachine(const MachineSetup& setup);
    // A machine booted elsewhere, with the drivers installed and the device plugged in: only
    // the ASIO driver's registration is added. It stays up when this goes.
    explicit AsioMachine(pc::Machine& running);
    ~AsioMachine() override;  // a machine it booted: unplugs and shuts down

    // Runs `use` on the device between two of its microframes (the machine may run in real time
    // beside the caller).
    void withDevice(const std::function<void(pellor::device::PellorP3&)>& use);
    // Lets `ms` of machine time pass on the calling machine thread.
    void runFor(int64_t ms) override;
    // The bench, on the device itself (these never fail).
    bool setInput(uint32_t input, const InputSignal& signal, std::string* error) override;
    bool plugCable(uint32_t output, uint32_t input, std::string* error) override;
    bool unplugCable(std::string* error) override;
    bool startOutputWatch(std::string* error) override;
    bool stopOutputWatch(OutputWatch* watch, std::string* error) override;
    bool xruns(XrunCounts* counts, std::string* error) override;
    void plug();
    void unplug();
    // The driver log written since the last call (the machine's debug output).
    std::string takeLog();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The ASIO driver library built with this program.
std::string builtDriverLibrary();
// Writes the driver's registry entries, naming `library`.
void installAsioDriver(const std::string& library);

}  // namespace asio_tool
