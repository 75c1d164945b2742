#include "panel/program/application.h"

#include <cstdio>

#include "panel/face/hidden_window.h"

namespace pellor::panel {

Switch ParseSwitch(const juce::String& commandLine) {
    if (commandLine == "/default" || commandLine == "/defaults") return Switch::defaults;
    if (commandLine == "/init") return Switch::init;
    if (commandLine == "/shutdown") return Switch::shutdown;
    return Switch::none;
}

std::optional<int> EndUnlessFirst(InstanceChannel& channel, const juce::String& commandLine) {
    switch (channel.claim(commandLine.toStdString())) {
        case InstanceChannel::Role::forwarded:
            return 0;
        case InstanceChannel::Role::failed:
            std::fprintf(stderr, "Pellorp3Pan: %s\n", channel.error().c_str());
            return 1;
        case InstanceChannel::Role::first:
            break;
    }
    // Nothing runs that "/shutdown" could end.
    if (ParseSwitch(commandLine) == Switch::shutdown) return 0;
    return std::nullopt;
}

Pellorp3Application::Pellorp3Application(InstanceChannel* instanceChannel, juce::File dataFolder)
    : channel(instanceChannel), userDataFolder(std::move(dataFolder)) {}

Pellorp3Application::~Pellorp3Application() = default;

void Pellorp3Application::initialise(const juce::String& commandLine) {
    const Switch requested = ParseSwitch(commandLine);
    if (requested == Switch::shutdown) return quit();
    const bool reset = requested == Switch::defaults || requested == Switch::init;

    mainWindow = std::make_unique<MainWindow>(getApplicationName() + " v" + getApplicationVersion(), reset,
                                              userDataFolder);
    auto& content = mainWindow->content();
    // Started without a switch, the window is created hidden (and is never mapped, even
    // briefly); with a reset it shows at once.
    if (reset) {
        content.factoryReset();
        content.saveWindowState({});
        mainWindow->setVisible(true);
    } else {
        content.setVisible(false);
    }
    if (requested == Switch::init) {
        setApplicationReturnValue(0);
        return quit();
    }
    // Later starts of the program hand their command lines over here, on the message thread.
    if (channel != nullptr)
        channel->serve([](const std::string& forwarded) {
            juce::MessageManager::callAsync([line = juce::String(forwarded)] {
                if (auto* app = dynamic_cast<Pellorp3Application*>(juce::JUCEApplication::getInstance()))
                    app->anotherInstanceStarted(line);
            });
        });
}

void Pellorp3Application::anotherInstanceStarted(const juce::String& commandLine) {
    if (mainWindow == nullptr) return;
    auto& content = mainWindow->content();
    const Switch requested = ParseSwitch(commandLine);
    if (requested == Switch::defaults) {
        content.factoryReset();
        content.saveWindowState({});
    }
    content.setVisible(true);
    mainWindow->setVisible(true);
    if (requested == Switch::shutdown) quit();
}

void Pellorp3Application::shutdown() {
    if (mainWindow != nullptr) mainWindow->content().saveWindowState(mainWindow->getWindowStateAsString());
    mainWindow.reset();
}

Pellorp3Application::MainWindow::MainWindow(const juce::String& title, bool reset, const juce::File& userDataFolder)
    // Off the desktop until it is set up (AddToDesktopHidden).
    : DocumentWindow(title, juce::Colour(MainComponent::kBackgroundColour), DocumentWindow::allButtons, false) {
    setUsingNativeTitleBar(true);
    auto* component = new MainComponent(MakeNativeDialogs(), userDataFolder);
    setContentOwned(component, true);
    const int menuHeight = component->getMenuBarHeight();
    const int width = MainComponent::kInitialSkinWidth, height = MainComponent::kInitialSkinHeight;
    setResizable(true, true);
    centreWithSize(width, menuHeight + height);

    constrainer = std::make_unique<BorderBoundsConstrainer>();
    setConstrainer(constrainer.get());
    constrainer->extraTopHeight = menuHeight;
    // The skin area keeps the initial aspect; widths from the small skin to 1.2 x the large one.
    const double aspect = static_cast<double>(width) / height;
    constexpr int kMinWidth = 255;
    const int maxWidth = static_cast<int>(kMaximumWidthFactor * 510);
    constrainer->setFixedAspectRatio(aspect);
    constrainer->setSizeLimits(kMinWidth, static_cast<int>(kMinWidth / aspect), maxWidth,
                               static_cast<int>(maxWidth / aspect));

    if (reset) component->saveWindowState({});
    AddToDesktopHidden(*this, *constrainer);
    const auto saved = component->settingsFile().getValue(settings::kWindowPosition, {});
    if (!restoreWindowStateFromString(saved) || reset) setSize(width, menuHeight + height);
    UnmapIfHidden(*this);
    sizeRulesKeeper = std::make_unique<WindowSizeRules>(*this, *constrainer);
}

Pellorp3Application::MainWindow::~MainWindow() {
    sizeRulesKeeper.reset();
    clearContentComponent();
}

void Pellorp3Application::MainWindow::closeButtonPressed() {
    content().saveWindowState(getWindowStateAsString());
    setVisible(false);
}

}  // namespace pellor::panel
