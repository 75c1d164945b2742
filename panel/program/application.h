// The panel program's application object and its one main window. Started without a switch
// it stays hidden in the tray; the switches of the command line (compared whole, exactly)
// reset the device, show the window or end a running instance.
#pragma once

#include <memory>
#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/border_bounds_constrainer.h"
#include "panel/instance/instance_channel.h"
#include "panel/program/main_component.h"
#include "panel/face/window_size_rules.h"

namespace pellor::panel {

// What a command line asks for.
enum class Switch { none, defaults, init, shutdown };
Switch ParseSwitch(const juce::String& commandLine);

// The single-instance rule at start-up: claims `channel` with the command line. The exit status
// when this start ends here (its line handed to the first instance: 0; the claim failed, said on
// standard error: 1; "/shutdown" with no instance running: 0), or nothing when this start is the
// first and runs.
std::optional<int> EndUnlessFirst(InstanceChannel& channel, const juce::String& commandLine);

class Pellorp3Application : public juce::JUCEApplication {
public:
    static constexpr float kInitialScale = 0.75f;
    static constexpr float kMaximumWidthFactor = 1.2f;

    // `channel`: the single-instance channel this program claimed first (null: none is served).
    // `userDataFolder`: where the settings folder lies.
    explicit Pellorp3Application(InstanceChannel* channel = nullptr,
                                 juce::File userDataFolder =
                                     juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));
    ~Pellorp3Application() override;

    const juce::String getApplicationName() override { return MainComponent::kApplicationName; }
    const juce::String getApplicationVersion() override { return MainComponent::kApplicationVersion; }
    // The framework's own rule would end a second start silently here; the channel keeps it.
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override { quit(); }
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    class MainWindow : public juce::DocumentWindow {
    public:
        // Created hidden: the caller shows it when it is to be seen.
        MainWindow(const juce::String& title, bool reset, const juce::File& userDataFolder);
        ~MainWindow() override;
        void closeButtonPressed() override;
        MainComponent& content() { return *static_cast<MainComponent*>(getContentComponent()); }
        BorderBoundsConstrainer& sizeRules() { return *constrainer; }

    private:
        std::unique_ptr<BorderBoundsConstrainer> constrainer;
        std::unique_ptr<WindowSizeRules> sizeRulesKeeper;
    };

    MainWindow* getMainWindow() { return mainWindow.get(); }

private:
    InstanceChannel* channel;
    juce::File userDataFolder;
    std::unique_ptr<MainWindow> mainWindow;
};

}  // namespace pellor::panel
