// The main window of a panel in real time on a running machine with the device plugged in.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "panel/program/application.h"
#include "panel/testing/panel_machine.h"
#include "panel/tests/live/live_support.h"
#include "panel/tests/test_support.h"
#include "platform/win32/machine_process.h"

namespace pellor::panel::testing {

inline constexpr int kArrivalMs = 5000;

class LivePanel : public ::testing::Test {
protected:
    LivePanel() {
        host = std::make_unique<launcher::PanelMachine>(launcher::PanelMachineOptions{
            true, true, 1, {}, [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; }});
        process = std::make_unique<win32::UserProcess>("Pellorp3Pan");
        scope = std::make_unique<win32::UserProcess::Scope>(*process);
    }
    ~LivePanel() override {
        window.reset();
        scope.reset();
        process.reset();
        host.reset();
    }

    void open(bool reset = false) {
        window = std::make_unique<Pellorp3Application::MainWindow>("Pellor p3 v1.1.0.0", reset, data.getFile());
        window->setVisible(true);
    }
    MainComponent& content() { return window->content(); }
    bool connected() { return content().deviceLink().statusAttached() && content().isDeviceConnected(); }
    // The input buttons appear once the saved input settings are restored, 2.8 s after arrival;
    // the device's answer to the query that follows then sets them once more.
    bool restored() {
        const bool shown = PumpUntil([&] { return content().getImageButtons()[0]->isVisible(); }, 8000);
        PumpFor(500);
        return shown;
    }
    MixerState deviceState() {
        MixerState state{};
        content().deviceLink().readWholeState(state);
        return state;
    }

    TempFolder data;
    std::unique_ptr<launcher::PanelMachine> host;
    std::unique_ptr<win32::UserProcess> process;
    std::unique_ptr<win32::UserProcess::Scope> scope;
    std::unique_ptr<Pellorp3Application::MainWindow> window;
};

}  // namespace pellor::panel::testing
