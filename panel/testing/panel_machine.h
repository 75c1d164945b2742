// The machine the panel program runs on: the product's composition (system/pellor_system.h)
// with the Pellor p3 on its USB port, its two inputs fed by sines whose levels swell and fade so
// the meters have something to show. Actions by name (plug, unplug, sleep, resume, and an ASIO-style
// host streaming or not) let a user or a test act on it while the panel runs.
//
// The header names no kernel type, so user-mode code (the panel, its tests) can include it
// beside <windows.h>.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "system/pellor_system.h"

namespace pellor::launcher {

struct PanelMachineOptions {
    bool realtime = true;
    bool plugged = true;  // the device is plugged in at boot
    uint64_t seed = 1;
    std::string folder;   // keeps the machine's registry; empty: nothing survives
    // Called for each kernel rule the verifier sees broken; null: the run stops.
    std::function<void(const std::string&)> onViolation;
};

class PanelMachine {
public:
    // The actions `act` knows, for usage texts.
    static constexpr const char* kActions = "plug, unplug, sleep, resume, asio-start, asio-stop";

    // Boots the machine; the calling thread becomes its "main" thread.
    explicit PanelMachine(const PanelMachineOptions& options);
    // Stops the ASIO-style host, pulls the device out if plugged and shuts the machine down.
    ~PanelMachine();
    PanelMachine(const PanelMachine&) = delete;
    PanelMachine& operator=(const PanelMachine&) = delete;

    machine::Scheduler& scheduler() { return system_.scheduler(); }
    device::PellorP3& device() { return system_.device(); }
    bool plugged() const { return plugged_; }

    // One of kActions; false (and nothing done) for any other word or an action that does not
    // apply now (plugging a plugged device, starting a host without a device).
    bool act(const std::string& action);
    static bool IsAction(const std::string& word);

private:
    struct AsioHost;
    PellorSystem system_;
    std::unique_ptr<AsioHost> asio_;
    bool plugged_ = false;
};

}  // namespace pellor::launcher
