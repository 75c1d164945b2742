#include "panel/program/main_component.h"

#include <atomic>

#include "panel/face/hidden_window.h"
#include "panel/face/window_frame.h"
#include "panel/face/panel_images.h"
#include "panel/face/skin_layout.h"

namespace pellor::panel {

namespace {

constexpr int kPumpIntervalMs = 10;

// A skin rectangle at the component's size: each fraction a single-precision constant, each
// product truncated, so a result can fall one pixel below the exact fraction.
juce::Rectangle<int> Place(const skin::ControlRect& r, int width, int skinHeight, int top) {
    const auto part = [](int size, int value, int design) {
        const float fraction = static_cast<float>(value) / static_cast<float>(design);
        return static_cast<int>(static_cast<float>(size) * fraction);
    };
    return {part(width, r.x, skin::kDesignWidth), top + part(skinHeight, r.y, skin::kDesignHeight),
            part(width, r.width, skin::kDesignWidth), part(skinHeight, r.height, skin::kDesignHeight)};
}

juce::String DbText(double value) { return juce::String(value) + " dB"; }

}  // namespace

// The device link's hidden window lives on this thread: its messages are dispatched here, as
// the system's message loop would.
class MainComponent::MessagePump : private juce::Timer {
public:
    MessagePump() { startTimer(kPumpIntervalMs); }
    ~MessagePump() override { stopTimer(); }

private:
    void timerCallback() override { PumpWindowMessages(); }
};

MainComponent::MainComponent(std::unique_ptr<UserDialogs> userDialogs, const juce::File& dataFolder,
                             MixerCommands::PipeSender sendToAsio)
    : dialogs(std::move(userDialogs)),
      userDataFolder(dataFolder),
      menuBar(this),
      commands(link, std::move(sendToAsio)) {
    // 1. Members (the dB look: height 8, reference text "-63.5 dB"), settings storage.
    const auto storage = settings::MakeOptions(userDataFolder);
    settings::SetAsideUnreadable(storage.getDefaultFile());
    properties.setStorageParameters(storage);

    // 2-3. Menu bar, key mappings, skins.
    addAndMakeVisible(menuBar);
    addKeyListener(commandManager.getKeyMappings());
    setApplicationCommandManagerToWatch(&commandManager);
    menuBarHeight = juce::Desktop::getInstance().getDefaultLookAndFeel().getDefaultMenuBarHeight();
    skinOff = LoadPanelImage(images::kSkinLargeOff);
    skinOn = LoadPanelImage(images::kSkinLargeOn);
    menuLookAndFeel.routingMarked = [this] {
        return link.statusAttached() && (link.routingActive() || link.getInputLoop() == 0);
    };
    menuBar.setLookAndFeel(&menuLookAndFeel);
    skinOrigin = {0, menuBarHeight};

    // 4. The editor and About windows, created hidden.
    loopbackEditor = std::make_unique<RouteMeshLoopbackDialog>();
    routingEditor = std::make_unique<RouteMeshDialog>();
    routingEditor->addActionListener(this);
    loopbackEditor->addActionListener(this);
    aboutBox = std::make_unique<AboutWindow>(juce::String(kApplicationName) + " v" + kApplicationVersion, 285, 181);
    loopbackWindow = MakeEditorWindow("RouteMESH Loopback", *loopbackEditor, loopbackConstrainer);
    routingWindow = MakeEditorWindow("RouteMESH", *routingEditor, routingConstrainer);
    aboutWindow = MakeEditorWindow("About Pellor p3", *aboutBox, aboutConstrainer);
    routingWindow->setResizable(true, true);
    routingConstrainer.setFixedAspectRatio(262.0 / 221.0);
    routingConstrainer.setSizeLimits(262, 221, 576, 486);
    routingWindow->setSize(393, 331);
    loopbackWindow->setResizable(true, false);
    loopbackConstrainer.setFixedAspectRatio(161.0 / 172.0);
    loopbackConstrainer.setSizeLimits(161, 172, 322, 344);
    loopbackWindow->setSize(322, 344);
    aboutWindow->setResizable(false, false);
    AddToDesktopHidden(*loopbackWindow, loopbackConstrainer);
    AddToDesktopHidden(*routingWindow, routingConstrainer);
    AddToDesktopHidden(*aboutWindow, aboutConstrainer);
    routingSizeRules = std::make_unique<WindowSizeRules>(*routingWindow, routingConstrainer);
    loopbackSizeRules = std::make_unique<WindowSizeRules>(*loopbackWindow, loopbackConstrainer);
    RoutingPresetCommands::Hooks presetHooks;
    presetHooks.writeRouting = [this](const MixerState& record) {
        if (link.currentDevices() != nullptr) link.writeRouting(record);
    };
    presetHooks.showRoutingWindow = [this] {
        if (!routingWindow->isVisible()) showBeside(*routingWindow, 0);
    };
    presetCommands = std::make_unique<RoutingPresetCommands>(routingEditor.get(), settingsFile(),
                                                             settings::PanelFolder(userDataFolder), Borrow(*dialogs),
                                                             std::move(presetHooks));

    // 5. Input and mute buttons.
    for (auto* button : {&lineButton, &micButton, &hizButton, &micHizButton, &muteOutButton}) {
        button->setClickingTogglesState(true);
        addAndMakeVisible(*button);
        button->addListener(this);
    }
    lineButton.setToggleState(true, juce::dontSendNotification);
    muteOutButton.setToggleState(false, juce::dontSendNotification);
    addAndMakeVisible(phantomButton);
    phantomButton.addListener(this);
    phantomButton.setEnabled(true);
    phantomButton.setToggleState(false, juce::dontSendNotification);
    phantomButton.setClickingTogglesState(true);

    // 6. The faders.
    outputSliderLeft.setName("sliderOutLeft");
    outputSliderRight.setName("sliderOutRight");
    for (auto* slider : {&outputSliderLeft, &outputSliderRight}) {
        slider->setLookAndFeel(&sliderLookAndFeel);
        slider->addListener(this);
    }
    outputFaders = std::make_unique<SliderStereoGroup2>(outputSliderLeft, outputSliderRight, sliderLookAndFeel,
                                                        skin::kKnobWidth, skin::kKnobHeight, skin::kFaderGroupWidth,
                                                        skin::kFaderGroupHeight, skin::kFaderGap);

    // 7. Initial size.
    setSize(kInitialSkinWidth, menuBarHeight + kInitialSkinHeight);

    // 8. Faders and labels.
    addAndMakeVisible(*outputFaders);
    for (auto* label : {&dbLabelLeft, &dbLabelRight, &sampleRateLabel}) {
        label->setJustificationType(juce::Justification::centred);
        label->setColour(juce::Label::textColourId, juce::Colour(kLabelColour));
        label->setText({}, juce::dontSendNotification);
        addAndMakeVisible(*label);
    }
    dbLabelLeft.setLookAndFeel(&dbLabelLookAndFeel);
    dbLabelRight.setLookAndFeel(&dbLabelLookAndFeel);
    sampleRateLabel.setLookAndFeel(&rateLabelLookAndFeel);

    // 9. Meters (their images are cut in resized).
    for (auto* meter : getMeters()) addAndMakeVisible(*meter);

    setTooltips();
    setWantsKeyboardFocus(true);  // the menu keys
    juce::Desktop::getInstance().addFocusChangeListener(this);

    // 10. Disconnected until the link reports a device; the tray icon is there from the start,
    // so a panel started hidden without a device can still be opened.
    setControlsConnected(false);
    trayIcon = std::make_unique<ZARVSystemTrayIconComponent>();
    trayIcon->addActionListener(this);
    messagePump = std::make_unique<MessagePump>();
    link.startDeviceLink(&MainComponent::DeviceEventThunk, this);
    resized();
    startTimer(kPollTimer, 500);
}

std::unique_ptr<juce::DialogWindow> MainComponent::MakeEditorWindow(const juce::String& title, juce::Component& content,
                                                                   BorderBoundsConstrainer& constrainer) {
    // Off the desktop until it is set up (AddToDesktopHidden).
    auto window = std::make_unique<juce::DialogWindow>(title, juce::Colour(kBackgroundColour), true, false);
    window->setUsingNativeTitleBar(true);
    window->setContentNonOwned(&content, true);
    constrainer.extraTopHeight = 0;
    window->setConstrainer(&constrainer);
    return window;
}

MainComponent::~MainComponent() {
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    removeKeyListener(commandManager.getKeyMappings());
    stopTimer(kPollTimer);
    unbindMeters();  // before the link releases the bytes they show
    hidThread.reset();
    if (hidDevice != nullptr) hidDevice->close();
    hidDevice.reset();
    messagePump.reset();
    link.stopDeviceLink();
    routingEditor->removeActionListener(this);
    loopbackEditor->removeActionListener(this);
    presetCommands.reset();
    routingSizeRules.reset();
    loopbackSizeRules.reset();
    routingWindow.reset();
    loopbackWindow.reset();
    aboutWindow.reset();
    menuBar.setLookAndFeel(nullptr);
    menuBar.setModel(nullptr);
    if (trayIcon != nullptr) trayIcon->removeActionListener(this);
    trayIcon.reset();
    outputSliderLeft.setLookAndFeel(nullptr);
    outputSliderRight.setLookAndFeel(nullptr);
    dbLabelLeft.setLookAndFeel(nullptr);
    dbLabelRight.setLookAndFeel(nullptr);
    sampleRateLabel.setLookAndFeel(nullptr);
    outputFaders.reset();
    setApplicationCommandManagerToWatch(nullptr);
}

std::array<ZARVImageButton*, 6> MainComponent::getImageButtons() {
    return {&lineButton, &micButton, &phantomButton, &hizButton, &micHizButton, &muteOutButton};
}

std::array<LevelMeter2*, 4> MainComponent::getMeters() {
    return {&inputMeterLeft, &inputMeterRight, &outputMeterLeft, &outputMeterRight};
}

juce::PropertiesFile& MainComponent::settingsFile() { return *properties.getUserSettings(); }

void MainComponent::paint(juce::Graphics& g) {
    g.drawImageAt(skinOff, 0, menuBarHeight);
    if (deviceConnected) return;
    // No device: the power light is out and the controls' places are dimmed, so the face does
    // not look ready to use.
    const int w = getWidth(), skinHeight = getHeight() - menuBarHeight;
    const auto led = Place(skin::kPowerLed, w, skinHeight, menuBarHeight).toFloat();
    g.setColour(juce::Colour(kPowerOffColour));
    g.fillEllipse(led);
    g.setColour(juce::Colour(kDimColour));
    for (const auto& rect : skin::kImageButtons) g.fillRect(Place(rect, w, skinHeight, menuBarHeight));
    for (const auto& rect : skin::kMeters) g.fillRect(Place(rect, w, skinHeight, menuBarHeight));
    g.fillRect(Place(skin::kOutputFaders, w, skinHeight, menuBarHeight));
}

void MainComponent::paintOverChildren(juce::Graphics& g) {
    // The control that keys act on is outlined.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == nullptr || focused == this || !isParentOf(focused) || !focused->isShowing()) return;
    if (menuBar.isParentOf(focused) || focused == &menuBar) return;
    g.setColour(juce::Colour(kFocusColour));
    g.drawRoundedRectangle(getLocalArea(focused, focused->getLocalBounds()).toFloat().expanded(1.0f), 3.0f, 1.5f);
}

bool MainComponent::keyPressed(const juce::KeyPress& key) {
    if (key == juce::KeyPress(juce::KeyPress::F10Key)) {
        menuBar.showMenu(0);
        return true;
    }
    if (!key.getModifiers().isAltDown()) return false;
    const auto names = getMenuBarNames();
    for (int i = 0; i < names.size(); ++i) {
        if (juce::CharacterFunctions::toLowerCase(static_cast<juce::juce_wchar>(key.getKeyCode())) !=
            juce::CharacterFunctions::toLowerCase(names[i][0]))
            continue;
        menuBar.showMenu(i);
        return true;
    }
    return false;
}

void MainComponent::setTooltips() {
    lineButton.setTooltip("Line input");
    micButton.setTooltip("Microphone input");
    phantomButton.setTooltip("48 V phantom power (microphone inputs only)");
    hizButton.setTooltip("High-impedance (instrument) input");
    micHizButton.setTooltip("Microphone and high-impedance input");
    muteOutButton.setTooltip("Mute the outputs");
    outputSliderLeft.setTooltip("Left output volume. Shift: 1 dB steps; arrow keys when focused");
    outputSliderRight.setTooltip("Right output volume. Shift: 1 dB steps; arrow keys when focused");
    outputFaders->setTooltip("Drag or turn the wheel between the faders to move both");
    dbLabelLeft.setTooltip("Left output volume");
    dbLabelRight.setTooltip("Right output volume");
    sampleRateLabel.setTooltip("The device's sample rate (Config > Sample rate)");
    inputMeterLeft.setTooltip("Input 1 level. Click to clear the clip light");
    inputMeterRight.setTooltip("Input 2 level. Click to clear the clip light");
    outputMeterLeft.setTooltip("Output 1 level. Click to clear the clip light");
    outputMeterRight.setTooltip("Output 2 level. Click to clear the clip light");
}

void MainComponent::resized() {
    const int w = getWidth(), h = getHeight();
    menuBar.setBounds(0, 0, w, std::min(h, menuBarHeight));
    if (w > skin::kDesignWidth) {
        setSize(skin::kDesignWidth, menuBarHeight + skin::kDesignHeight);
        return;
    }
    const int skinHeight = h - menuBarHeight;
    if (w <= 0 || skinHeight <= 0) return;
    const bool small = w <= kSmallSkinMaxWidth;
    skinOff = LoadPanelImage(small ? images::kSkinSmallOff : images::kSkinLargeOff)
                  .rescaled(w, skinHeight, juce::Graphics::highResamplingQuality);
    skinOn = LoadPanelImage(small ? images::kSkinSmallOn : images::kSkinLargeOn)
                 .rescaled(w, skinHeight, juce::Graphics::highResamplingQuality);

    const auto buttons = getImageButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& rect = skin::kImageButtons[i];
        buttons[i]->setBounds(Place(rect, w, skinHeight, menuBarHeight));
        buttons[i]->setImagesFromSkins(skinOff, skinOn, skinOrigin);
    }
    outputFaders->setBounds(Place(skin::kOutputFaders, w, skinHeight, menuBarHeight));
    dbLabelLeft.setBounds(Place(skin::kDbLabelLeft, w, skinHeight, menuBarHeight));
    dbLabelRight.setBounds(Place(skin::kDbLabelRight, w, skinHeight, menuBarHeight));
    sampleRateLabel.setBounds(Place(skin::kSampleRateLabel, w, skinHeight, menuBarHeight));

    const auto meterImage = LoadPanelImage(images::kLevelMeter);
    const auto strip = meterImage.getClippedImage(LevelMeter2::stripCut(meterImage.getWidth(), meterImage.getHeight()));
    const auto meters = getMeters();
    for (size_t i = 0; i < meters.size(); ++i) {
        const auto area = Place(skin::kMeters[i], w, skinHeight, menuBarHeight);
        meters[i]->setMeterImages(strip, skinOff.getClippedImage(area - skinOrigin));
        meters[i]->setBounds(area);
    }
}

void MainComponent::setControlsConnected(bool connected) {
    if (connected != deviceConnected) repaint();
    deviceConnected = connected;
    muteOutButton.setEnabled(connected);
    if (!connected) {
        aboutWindow->setVisible(false);
        muteOutButton.setToggleState(false, juce::dontSendNotification);
        for (auto* label : {&dbLabelLeft, &dbLabelRight}) label->setText({}, juce::dontSendNotification);
        sampleRateLabel.setText(kNoDeviceText, juce::dontSendNotification);
        unbindMeters();
        routingWindow->setVisible(false);
    }
    outputFaders->setEnabled(connected);
    outputFaders->setVisible(connected);
    for (auto* meter : getMeters()) {
        meter->setEnabled(connected);
        meter->setVisible(connected);
    }
    for (auto* button : getImageButtons()) button->setVisible(connected);
}

void MainComponent::unbindMeters() {
    for (auto* meter : getMeters()) meter->setSource(nullptr);
}

void MainComponent::saveWindowState(const juce::String& state) {
    settingsFile().setValue(settings::kWindowPosition, state);
    saveInputSettings();
}

void MainComponent::saveInputSettings() {
    std::optional<int> loop;
    if (loopbackEditor != nullptr) loop = loopbackEditor->loopValue();
    settings::SaveInputSettings(settingsFile(), inputMode(), phantomButton.getToggleState(), loop);
}

int MainComponent::inputMode() const {
    const ZARVImageButton* modes[] = {&lineButton, &micButton, &hizButton, &micHizButton};
    for (int mode = 0; mode < 4; ++mode)
        if (modes[mode]->getToggleState()) return mode;
    return 0;
}

void MainComponent::selectInputMode(int mode) {
    ZARVImageButton* modes[] = {&lineButton, &micButton, &hizButton, &micHizButton};
    for (int i = 0; i < 4; ++i) modes[i]->setToggleState(i == mode, juce::dontSendNotification);
}

void MainComponent::restoreInputSettings() {
    setControlsConnected(true);
    selectInputMode(-1);
    phantomButton.setToggleState(false, juce::dontSendNotification);
    const auto saved = settings::ReadInputSettings(settingsFile());
    if (loopbackEditor != nullptr) {
        link.setInputLoop(saved.inputLoop ? 1 : 0);
        loopbackEditor->setButtonsEnabled(true);
        loopbackEditor->setLoopValue(saved.inputLoop ? 1 : 0);
    }
    phantomButton.setToggleState(saved.phantomPower, juce::dontSendNotification);
    selectInputMode(saved.inputSelect >= 1 && saved.inputSelect <= 3 ? saved.inputSelect : 0);
    sendInputState();
    startTimer(kQueryStateTimer, 50);
}

void MainComponent::updateDbLabels() {
    if (!outputFaders->isEnabled()) return;
    dbLabelLeft.setText(DbText(outputSliderLeft.getValue()), juce::dontSendNotification);
    dbLabelRight.setText(DbText(outputSliderRight.getValue()), juce::dontSendNotification);
}

void MainComponent::setSampleRateText(const juce::String& text) {
    sampleRateLabel.setText(text.isEmpty() ? juce::String() : text + " kHz", juce::dontSendNotification);
}

void MainComponent::showSampleRate(uint32_t hertz) {
    // A device that answers no rate (gone, or a failed read) keeps what is shown.
    if (hertz != 0) setSampleRateText(juce::String(hertz / 1000.0));
}

void MainComponent::showBeside(juce::DialogWindow& window, int yOffset) {
    // Frames side by side, tops level (`yOffset` lower), on the side of the main window's
    // frame with more room. A hidden window is placed before it is shown, so the window
    // manager frames it there.
    const auto main = FramedBounds(*getTopLevelComponent());
    const int ww = FramedBounds(window).getWidth();
    int mw = 0;
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(main))
        mw = display->totalArea.getWidth();
    const int rightRoom = mw - main.getRight();
    int left = main.getX() - ww, right = rightRoom;
    if (rightRoom < 0) {
        left -= mw;
        right += mw;
    }
    const int x = left < right ? main.getRight() : main.getX() - ww;
    const juce::Point<int> corner{x, main.getY() + yOffset};
    PlaceFrameAt(window, corner);
    window.setVisible(true);
    window.toFront(true);  // above the other programs' windows
    (&window == routingWindow.get() ? routingPlacement : loopbackPlacement).hold(window, corner);
}

void MainComponent::sendInputState() {
    if (hidDevice == nullptr) hidDevice = std::make_unique<CHidApp>();
    if (!hidDevice->find()) return;
    uint8_t loop = hid_report::kLoopUnset;
    if (loopbackEditor->getSecondButton().getToggleState()) loop = 1;
    else if (loopbackEditor->getFirstButton().getToggleState()) loop = 0;
    hidDevice->write(hid_report::SetState(inputMode(), phantomButton.getToggleState() ? 1 : 0, loop));
}

void MainComponent::buttonClicked(juce::Button* button) {
    if (button == &muteOutButton) {
        writeGuard = true;
        link.setOutputMute(muteOutButton.getToggleState());
        startTimer(kWriteGuardTimer, 50);
        return;
    }
    ZARVImageButton* modes[] = {&lineButton, &micButton, &hizButton, &micHizButton};
    for (int mode = 0; mode < 4; ++mode) {
        if (button != modes[mode]) continue;
        const bool phantom = phantomButton.getToggleState();
        selectInputMode(mode);
        // Only the microphone modes keep phantom power.
        phantomButton.setToggleState((mode == 1 || mode == 3) && phantom, juce::dontSendNotification);
        saveInputSettings();
        startTimer(kSendInputTimer, 100);
        return;
    }
    if (button == &phantomButton) {
        if (!micButton.getToggleState() && !micHizButton.getToggleState()) {
            phantomButton.setState(juce::Button::buttonNormal);
            phantomButton.setToggleState(false, juce::dontSendNotification);
        }
        saveInputSettings();
        startTimer(kSendInputTimer, 100);
    }
}

void MainComponent::sliderValueChanged(juce::Slider* slider) {
    const auto text = DbText(slider->getValue());
    const int channel = slider == &outputSliderLeft ? 0 : 1;
    link.setAttenuation(channel, -slider->getValue());
    (channel == 0 ? dbLabelLeft : dbLabelRight).setText(text, juce::dontSendNotification);
}

void MainComponent::actionListenerCallback(const juce::String& message) {
    if (message == ZARVSystemTrayIconComponent::kClickedMessage) {
        auto* window = getTopLevelComponent();
        if (window->isVisible()) {
            window->toFront(true);
        } else {
            window->setVisible(true);
            setVisible(true);
        }
    } else if (message == "volume_update") {
        writeGuard = true;
        link.setAttenuation(0, -outputSliderLeft.getValue());
        link.setAttenuation(1, -outputSliderRight.getValue());
        startTimer(kWriteGuardTimer, 50);
        updateDbLabels();
    } else if (message == RouteMeshDialog::kUpdateMessage) {
        MixerState block{};
        routingEditor->routingPart(block);
        if (link.currentDevices() != nullptr) link.writeRouting(block);
        menuBar.repaint();
    } else if (message == RouteMeshLoopbackDialog::kUpdateMessage) {
        const int value = loopbackEditor->loopValue();
        startTimer(kSendInputTimer, 100);
        link.setInputLoop(value != 0 ? 1 : 0);
        menuBar.repaint();
    }
    menuItemsChanged();
}

void MainComponent::timerCallback(int id) {
    if (id != kPollTimer) stopTimer(id);
    switch (id) {
        case kWriteGuardTimer:
            writeGuard = false;
            break;
        case kPollTimer:
            pollStatus();
            break;
        case kHidStateTimer: {
            const int select = std::atomic_ref<int32_t>(hidState.inputSelect).load(std::memory_order_relaxed);
            const int phantom = std::atomic_ref<int32_t>(hidState.phantom).load(std::memory_order_relaxed);
            selectInputMode(select);  // values outside 0..3 select none
            phantomButton.setToggleState(phantom == 1, juce::dontSendNotification);
            break;
        }
        case kSendInputTimer:
            sendInputState();
            startTimer(kQueryStateTimer, 50);
            break;
        case kRestoreInputTimer:
            restoreInputSettings();
            break;
        case kQueryStateTimer:
            if (hidOpen()) hidDevice->write(hid_report::QueryState());
            break;
        default:
            break;
    }
}

void MainComponent::pollStatus() {
    if (link.statusAttached()) {
        const uint32_t rate = link.currentSampleRate();
        if (rate != shownRate) {
            shownRate = rate;
            showSampleRate(rate);
        }
    }
    const bool foreground = juce::Process::isForegroundProcess();
    if (foreground && !wasForeground && routingWindow->isVisible()) routingWindow->toFront(false);
    wasForeground = foreground;
}

void MainComponent::DeviceEventThunk(void* context, CoreDeviceSet*, int code) {
    static_cast<MainComponent*>(context)->onDeviceEvent(code);
}

void MainComponent::onDeviceEvent(int code) {
    const juce::MessageManagerLock lock;
    if (code == DEVICE_ARRIVED) deviceArrived();
    if (code == DEVICE_REMOVED) deviceRemoved();
}

void MainComponent::deviceArrived() {
    setControlsConnected(true);
    for (auto* button : {&lineButton, &micButton, &hizButton, &micHizButton, &phantomButton}) button->setVisible(false);

    if (hidDevice == nullptr) hidDevice = std::make_unique<CHidApp>();
    if (hidDevice->find()) {
        hidThread.reset();
        hidThread = std::make_unique<MyHIDThread>(*hidDevice, hidState, [this] { startTimer(kHidStateTimer, 100); });
        hidThread->start();
        startTimer(kQueryStateTimer, 100);
    }
    if (!writeGuard) {
        outputSliderLeft.setValue(-link.getAttenuation(0), juce::sendNotificationAsync);
        outputSliderRight.setValue(-link.getAttenuation(1), juce::sendNotificationAsync);
    }
    updateDbLabels();
    muteOutButton.setToggleState(link.getOutputMute(), juce::dontSendNotification);
    inputMeterLeft.setSource(link.inputMeterSource(0));
    inputMeterRight.setSource(link.inputMeterSource(1));
    outputMeterLeft.setSource(link.outputMeterSource(0));
    outputMeterRight.setSource(link.outputMeterSource(1));
    if (MixerState block{}; routingEditor != nullptr && link.readWholeState(block)) {
        routingEditor->loadFromState(block);
        link.writeRouting(block);
    }
    startTimer(kRestoreInputTimer, 2800);
    showSampleRate(static_cast<uint32_t>(link.getSampleRate()));
    refreshMenus();
    repaint();
}

void MainComponent::refreshMenus() {
    // An open menu was built for the device as it was: closed, the next one is built afresh.
    juce::PopupMenu::dismissAllActiveMenus();
    menuItemsChanged();
    menuBar.repaint();
}

void MainComponent::deviceRemoved() {
    saveInputSettings();
    // A restore still due would show the controls of a device that is gone.
    stopTimer(kRestoreInputTimer);
    setControlsConnected(false);
    hidThread.reset();
    if (hidDevice != nullptr) hidDevice->close();
    hidDevice.reset();
    shownRate = 0;
    loopbackEditor->setButtonsEnabled(false);
    loopbackWindow->setVisible(false);
    refreshMenus();
}

}  // namespace pellor::panel
