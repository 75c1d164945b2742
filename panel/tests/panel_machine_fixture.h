// The panel's device code on a simulated machine with both drivers and the Pellor p3: the test's
// thread runs as the panel's process and pumps its window messages itself. Verifier rule
// violations fail the test; every failure names the seed (PELLOR_SEED replays it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "panel/link/device_link.h"
#include "panel/testing/panel_machine.h"
#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/win32/machine_process.h"

namespace pellor::panel::testing {

class PanelMachineTest : public ::testing::Test {
protected:
    explicit PanelMachineTest(bool plugged = true) : seed(machine::testing::Seed(1)) {
        host = std::make_unique<launcher::PanelMachine>(launcher::PanelMachineOptions{
            false, plugged, seed, {}, [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; }});
        process = std::make_unique<win32::UserProcess>("Pellorp3Pan");
        scope = std::make_unique<win32::UserProcess::Scope>(*process);
    }
    ~PanelMachineTest() override {
        if (HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed));
        scope.reset();
        process.reset();
        host.reset();
    }

    // Lets the machine run, then handles the window messages that arrived meanwhile.
    void settle(machine::TimeNs duration = machine::Milliseconds(20)) {
        host->scheduler().runFor(duration);
        PumpWindowMessages();
    }

    const uint64_t seed;
    std::unique_ptr<launcher::PanelMachine> host;
    std::unique_ptr<win32::UserProcess> process;
    std::unique_ptr<win32::UserProcess::Scope> scope;
};

}  // namespace pellor::panel::testing
