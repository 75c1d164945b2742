// The main window's menu bar: "File", "Config", "RouteMESH" and "Help", rebuilt with fresh
// ticks from the device every time one opens, and the commands they run.
#include <windows.h>

#include <atomic>
#include <iterator>

#include "panel/face/window_frame.h"
#include "panel/program/main_component.h"
#include "panel/face/preset_commands.h"
#include "shared/core_codes.h"

namespace pellor::panel {

namespace {

constexpr int kSampleRates = static_cast<int>(kSampleRateCount);
constexpr const char* kUsbBufferTexts[] = {"2", "3", "4", "5", "6", "7"};
constexpr int kLatencies = static_cast<int>(kOfferedBufferFramesCount);

// "44100  Hz", "176400 Hz": the figure padded to seven columns.
juce::String SampleRateText(uint32_t rate) { return juce::String(rate).paddedRight(' ', 7) + "Hz"; }
// "32   samples", "2048 samples": the figure padded to five columns.
juce::String LatencyText(uint32_t frames) { return juce::String(frames).paddedRight(' ', 5) + "samples"; }
uint32_t LatencyFrames(int index) { return kBufferFramesMin << index; }

constexpr const char* kLatencyRefusedTitle = "Failed change latency";
constexpr const char* kLatencyRefusedText = "\nSome audio streams are open. \nPlease stop them and retry.";

}  // namespace

juce::StringArray MainComponent::getMenuBarNames() { return {"File", "Config", "RouteMESH", "Help"}; }

juce::PopupMenu MainComponent::getMenuForIndex(int index, const juce::String&) {
    juce::PopupMenu menu;
    switch (index) {
        case 0:
            menu.addItem(kAlwaysOnTop, "Always on top", true, getTopLevelComponent()->isAlwaysOnTop());
            menu.addSeparator();
            menu.addItem(kWindowsAudioSettings, "Windows Audio Settings", true, false);
            menu.addSeparator();
            menu.addItem(kClose, "Close", true, false);
            break;
        case 1: {
            // Without a device the commands would do nothing: they are shown disabled.
            const bool enabled = deviceConnected;
            const auto ticks = commands.readTicks();
            menu.addItem(kFactoryDefaults, "Factory Defaults", enabled, false);
            menu.addSeparator();
            juce::PopupMenu rates, usbBuffers, latency;
            for (int i = 0; i < kSampleRates; ++i)
                rates.addItem(kSampleRateFirst + i, SampleRateText(kSampleRateTable[i]), enabled,
                              ticks.sampleRate == kSampleRateTable[i]);
            for (int i = 0; i < static_cast<int>(std::size(kUsbBufferTexts)); ++i)
                usbBuffers.addItem(kUsbBufferFirst + i, kUsbBufferTexts[i], enabled,
                                   juce::String(ticks.usbBufferCount) == kUsbBufferTexts[i]);
            for (int i = 0; i < kLatencies; ++i)
                latency.addItem(kLatencyFirst + i, LatencyText(LatencyFrames(i)), enabled, ticks.bufferFrames == LatencyFrames(i));
            menu.addSubMenu("Sample rate", rates, enabled);
            menu.addSeparator();
            menu.addSubMenu("USB Buffer", usbBuffers, enabled);
            menu.addSeparator();
            menu.addSubMenu("Latency", latency, enabled);
            break;
        }
        case 2: {
            const bool enabled = deviceConnected;
            menu.addItem(kRouting, "Routing", enabled, link.routingActive());
            menu.addItem(kLoopback, "Loopback", enabled, link.getInputLoop() != 1);
            menu.addSeparator();
            menu.addItem(kLoadPreset, "Load", enabled, false);
            menu.addItem(kSavePreset, "Save", enabled, false);
            menu.addSeparator();
            menu.addItem(kResetRouting, "Reset", enabled, false);
            menu.addSeparator();
            // The routing editor's own history: the changes drawn there, back and forth.
            juce::PopupMenu::Item undo("Undo");
            undo.setID(kUndoRouting).setEnabled(enabled && routingEditor->canUndo());
            undo.shortcutKeyDescription = "Ctrl+Z";
            menu.addItem(undo);
            juce::PopupMenu::Item redo("Redo");
            redo.setID(kRedoRouting).setEnabled(enabled && routingEditor->canRedo());
            redo.shortcutKeyDescription = "Ctrl+Y";
            menu.addItem(redo);
            break;
        }
        case 3:
            menu.addItem(kAbout, "About", true, false);
            break;
        default:
            break;
    }
    return menu;
}

void MainComponent::menuItemSelected(int id, int) {
    sendChangeMessage();
    runMenuCommand(id);
    menuItemsChanged();
}

void MainComponent::runMenuCommand(int id) {
    const bool deviceCommand = id >= kSampleRateFirst || id == kFactoryDefaults || id == kRouting || id == kLoopback;
    if (deviceCommand && !deviceConnected) return;  // a menu opened before the device left
    if (id >= kSampleRateFirst && id < kSampleRateFirst + kSampleRates) return changeSampleRate(kSampleRateTable[id - kSampleRateFirst]);
    if (id >= kUsbBufferFirst && id < kUsbBufferFirst + static_cast<int>(std::size(kUsbBufferTexts))) {
        commands.setUsbBufferCount(static_cast<uint32_t>(id - (kUsbBufferFirst - 2)));
        return;
    }
    if (id >= kLatencyFirst && id < kLatencyFirst + kLatencies) return changeBufferSize(LatencyFrames(id - kLatencyFirst));

    switch (id) {
        case kAlwaysOnTop: {
            auto* window = getTopLevelComponent();
            const bool wasOnTop = window->isAlwaysOnTop();
            SetAlwaysOnTopInPlace(*routingWindow, !wasOnTop);
            SetAlwaysOnTopInPlace(*window, !wasOnTop);
            break;
        }
        case kWindowsAudioSettings:
            ShellExecute(nullptr, "open", "rundll32.exe", "shell32.dll,Control_RunDLL mmsys.cpl,@0,0", nullptr,
                         SW_SHOWNORMAL);
            break;
        case kClose:
            getTopLevelComponent()->setVisible(false);
            break;
        case kFactoryDefaults:
            factoryReset();
            break;
        case kRouting:
            if (MixerState block{}; link.currentDevices() != nullptr && link.readWholeState(block)) {
                routingEditor->loadFromState(block);
                link.writeRouting(block);
                showBeside(*routingWindow, 0);
            }
            break;
        case kLoopback:
            loopbackEditor->setLoopValue(std::min(link.getInputLoop(), 1));
            showBeside(*loopbackWindow, 30);
            break;
        case kAbout:
            showAbout();
            break;
        case kLoadPreset:
            presetCommands->loadPreset();
            break;
        case kSavePreset:
            presetCommands->savePreset();
            break;
        case kResetRouting:
            clearRouting();
            break;
        case kUndoRouting:
            routingEditor->undo();
            break;
        case kRedoRouting:
            routingEditor->redo();
            break;
        default:
            break;
    }
}

void MainComponent::changeSampleRate(uint32_t rate) {
    showSampleRate(commands.changeSampleRate(rate));
}

void MainComponent::changeBufferSize(uint32_t frames) {
    if (commands.requestBufferSizeAndNotify(frames)) dialogs->showAlert(kLatencyRefusedTitle, kLatencyRefusedText, "OK");
}

void MainComponent::clearRouting() {
    routingEditor->clearAsChange();  // Undo brings the routing back
    loopbackEditor->getSecondButton().setToggleState(true, juce::sendNotificationSync);
    loopbackEditor->repaint();
    commands.clearRouting();
}

void MainComponent::showAbout() {
    const auto at = getScreenPosition();
    aboutWindow->setTopLeftPosition(at.x, at.y + 50);
    aboutWindow->setResizable(false, false);
    aboutWindow->runModalLoop();
    aboutWindow->setVisible(false);
}

void MainComponent::factoryReset() {
    const bool muted = commands.factoryResetDevice(loopbackEditor != nullptr);
    std::atomic_ref<int32_t>(hidState.inputSelect).store(1, std::memory_order_relaxed);
    selectInputMode(1);
    phantomButton.setToggleState(false, juce::dontSendNotification);
    if (loopbackEditor != nullptr) {
        loopbackEditor->getSecondButton().setToggleState(true, juce::sendNotificationSync);
        loopbackEditor->repaint();
    }
    outputSliderLeft.setValue(0, juce::dontSendNotification);
    outputSliderRight.setValue(0, juce::dontSendNotification);
    muteOutButton.setToggleState(muted, juce::dontSendNotification);
    updateDbLabels();
    startTimer(kSendInputTimer, 100);
    setSize(kInitialSkinWidth, menuBarHeight + kInitialSkinHeight);
}

}  // namespace pellor::panel
