// The whole content of the panel's main window: the skinned mixer face under a menu bar. It
// turns faders, buttons and menu commands into changes of the core's mixer state through the
// device link, sends the input stage to the device over HID, follows the device as it comes and
// goes, keeps the tray icon, and owns the routing, loopback and About windows.
//
// Threads: everything runs on the message thread, device events included (the link's hidden
// window is pumped there). The HID reader thread only stores `hidState` and starts timer 4099.
#pragma once

#include <array>
#include <memory>

#include <juce_gui_extra/juce_gui_extra.h>

#include "panel/face/about_window.h"
#include "panel/face/border_bounds_constrainer.h"
#include "panel/face/db_label_look_and_feel.h"
#include "panel/face/image_button.h"
#include "panel/face/level_meter.h"
#include "panel/face/menu_bar_look_and_feel.h"
#include "panel/face/output_fader.h"
#include "panel/face/panel_settings.h"
#include "panel/face/preset_commands.h"
#include "panel/face/slider_look_and_feel.h"
#include "panel/face/slider_stereo_group.h"
#include "panel/face/tray_icon.h"
#include "panel/face/user_dialogs.h"
#include "panel/face/window_frame.h"
#include "panel/face/window_size_rules.h"
#include "panel/link/device_link.h"
#include "panel/link/hid_monitor.h"
#include "panel/link/mixer_commands.h"
#include "panel/routing/loopback_dialog.h"
#include "panel/routing/routemesh_dialog.h"

namespace pellor::panel {

class MainComponent : public juce::Component,
                      public juce::Button::Listener,
                      public juce::MenuBarModel,
                      public juce::ChangeBroadcaster,
                      public juce::ActionListener,
                      public juce::MultiTimer,
                      public juce::Slider::Listener,
                      private juce::FocusChangeListener {
public:
    static constexpr const char* kApplicationName = "Pellor p3";
    static constexpr const char* kApplicationVersion = "1.1.0.0";
    static constexpr juce::uint32 kBackgroundColour = 0xffd3d3d3;
    static constexpr juce::uint32 kLabelColour = 0xffd0d0d1;
    static constexpr int kInitialSkinWidth = 382;   // 0.75 x 510
    static constexpr int kInitialSkinHeight = 411;  // 0.75 x 548
    static constexpr int kSmallSkinMaxWidth = 264;
    static constexpr const char* kNoDeviceText = "no device";
    static constexpr juce::uint32 kPowerOffColour = 0xff3a3a3a;  // the power light without a device
    static constexpr juce::uint32 kDimColour = 0x99202020;       // over the controls' places without a device
    static constexpr juce::uint32 kFocusColour = 0xff4aa3df;     // the outline of the control with the keyboard focus
    static constexpr int kTooltipDelayMs = 700;

    // Numbered timers (all one-shot but the poll).
    enum TimerId : int {
        kWriteGuardTimer = 4096,    // 50 ms after a mute click or "volume_update": clear writeGuard
        kPollTimer = 4098,          // every 500 ms: sample rate from the status block, foreground
        kHidStateTimer = 4099,      // 100 ms after an input report: show the device's input stage
        kSendInputTimer = 4100,     // 100 ms after an input change: send it, then query
        kRestoreInputTimer = 4101,  // 2800 ms after attach: restore the saved input settings
        kQueryStateTimer = 4102,    // ask the device for its input stage
    };

    // Menu result identifiers.
    enum MenuId : int {
        kAlwaysOnTop = 8192,
        kWindowsAudioSettings = 8193,
        kClose = 8194,
        kFactoryDefaults = 8195,
        kRouting = 8196,
        kLoopback = 8197,
        kAbout = 8198,
        kSampleRateFirst = 8448,  // 8448..8453: the six rates
        kUsbBufferFirst = 8704,   // 8704..8709: 2..7 buffers
        kLatencyFirst = 8960,     // 8960..8966: 32..2048 frames
        kLoadPreset = 9216,
        kSavePreset = 9217,
        kResetRouting = 9218,
        kUndoRouting = 9219,
        kRedoRouting = 9220,
    };

    // `userDataFolder` holds the folder of the settings file; `dialogs` answers file choosers
    // and alerts; `sendToAsio` carries the pipe commands (the real pipe unless a test listens).
    explicit MainComponent(std::unique_ptr<UserDialogs> dialogs = MakeNativeDialogs(),
                           const juce::File& userDataFolder =
                               juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory),
                           MixerCommands::PipeSender sendToAsio = {});
    ~MainComponent() override;

    // Shows and enables, or hides and disables, the device's controls.
    void setControlsConnected(bool connected);
    // "WindowPosition" := state, then the input settings.
    void saveWindowState(const juce::String& state);
    void saveInputSettings();
    void restoreInputSettings();
    void updateDbLabels();
    void setSampleRateText(const juce::String& text);
    // "<kHz> kHz" for a rate in Hz; 0 (no answer) leaves the text as it is.
    void showSampleRate(uint32_t hertz);
    bool isDeviceConnected() const { return deviceConnected; }
    // Shows `window` beside this component, on the side with room, `yOffset` pixels lower.
    void showBeside(juce::DialogWindow& window, int yOffset);
    void sendInputState();
    void onDeviceEvent(int code);
    // The "Factory Defaults" command (also run by the reset switches of the command line).
    void factoryReset();
    // The menus' commands, by result identifier.
    void runMenuCommand(int id);
    juce::PropertiesFile& settingsFile();
    int getMenuBarHeight() const { return menuBarHeight; }

    // juce::Component
    void visibilityChanged() override {}
    void paint(juce::Graphics&) override;
    void paintOverChildren(juce::Graphics&) override;
    void resized() override;
    // Alt+F, Alt+C, Alt+R, Alt+H (and F10 for the first) open the menus from the keyboard.
    bool keyPressed(const juce::KeyPress&) override;
    // juce::Button::Listener, juce::Slider::Listener
    void buttonClicked(juce::Button*) override;
    void sliderValueChanged(juce::Slider*) override;
    void sliderDragStarted(juce::Slider*) override {}
    void sliderDragEnded(juce::Slider*) override {}
    // juce::MenuBarModel (main_menus.cpp)
    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int index, const juce::String& name) override;
    void menuItemSelected(int id, int menuIndex) override;
    void menuBarActivated(bool) override {}
    // juce::ActionListener, juce::MultiTimer
    void actionListenerCallback(const juce::String& message) override;
    void timerCallback(int id) override;

    // Parts the tests and the shell look at.
    PanelDeviceLink& deviceLink() { return link; }
    juce::MenuBarComponent& getMenuBar() { return menuBar; }
    juce::Slider& getLeftFader() { return outputSliderLeft; }
    juce::Slider& getRightFader() { return outputSliderRight; }
    juce::Label& getSampleRateLabel() { return sampleRateLabel; }
    std::array<ZARVImageButton*, 6> getImageButtons();  // line, mic, phantom, hiz, micHiz, muteOut
    std::array<LevelMeter2*, 4> getMeters();             // input L/R, output L/R
    const HidInputState& getHidState() const { return hidState; }
    bool hasTrayIcon() const { return trayIcon != nullptr; }
    ZARVSystemTrayIconComponent* getTrayIcon() { return trayIcon.get(); }
    bool hidOpen() const { return hidDevice != nullptr && hidDevice->isOpen; }
    juce::DialogWindow& getRoutingWindow() { return *routingWindow; }
    juce::DialogWindow& getLoopbackWindow() { return *loopbackWindow; }
    juce::DialogWindow& getAboutWindow() { return *aboutWindow; }
    RouteMeshDialog& getRoutingEditor() { return *routingEditor; }
    RouteMeshLoopbackDialog& getLoopbackEditor() { return *loopbackEditor; }

private:
    class MessagePump;
    void globalFocusChanged(juce::Component*) override { repaint(); }
    void setTooltips();
    static void DeviceEventThunk(void* context, CoreDeviceSet* devices, int code);
    void deviceArrived();
    void deviceRemoved();
    int inputMode() const;  // 0 Line, 1 Mic, 2 HIZ, 3 MicHIZ: the first mode button that is on
    void selectInputMode(int mode);
    void changeSampleRate(uint32_t rate);
    void changeBufferSize(uint32_t frames);
    void clearRouting();
    void showAbout();
    void unbindMeters();
    void pollStatus();
    // Closes an open menu and rebuilds the menus' ticks and enabled states.
    void refreshMenus();
    // A hidden dialog window (native title bar, escape hides it) showing `content`, with
    // `constrainer` taking the peer's frame size.
    static std::unique_ptr<juce::DialogWindow> MakeEditorWindow(const juce::String& title, juce::Component& content,
                                                                BorderBoundsConstrainer& constrainer);

    std::unique_ptr<UserDialogs> dialogs;
    juce::File userDataFolder;
    juce::ApplicationProperties properties;
    juce::ApplicationCommandManager commandManager;

    ZARVdBLabelLookAndFeel dbLabelLookAndFeel;
    ZARVdBLabelLookAndFeel rateLabelLookAndFeel{8.0f, "176.4 kHz"};  // the widest rate reading
    ZarvSliderLookAndFeel2 sliderLookAndFeel;
    PopupMenuLookandFeel menuLookAndFeel;

    ZARVImageButton muteOutButton{"MuteOut"};
    ZARVImageButton lineButton{"Line"};
    ZARVImageButton micButton{"Mic"};
    ZARVImageButton phantomButton{"phantompower"};
    ZARVImageButton hizButton{"HIZ"};
    ZARVImageButton micHizButton{"MicHIZ"};
    OutputFader outputSliderLeft, outputSliderRight;
    std::unique_ptr<SliderStereoGroup2> outputFaders;
    juce::Label dbLabelLeft, dbLabelRight, sampleRateLabel;
    LevelMeter2 inputMeterLeft, inputMeterRight, outputMeterLeft, outputMeterRight;
    juce::MenuBarComponent menuBar;
    int menuBarHeight = 24;
    juce::Image skinOff, skinOn;
    juce::Point<int> skinOrigin;

    std::unique_ptr<RouteMeshDialog> routingEditor;
    std::unique_ptr<RouteMeshLoopbackDialog> loopbackEditor;
    std::unique_ptr<AboutWindow> aboutBox;
    BorderBoundsConstrainer routingConstrainer, loopbackConstrainer, aboutConstrainer;
    std::unique_ptr<juce::DialogWindow> routingWindow, loopbackWindow, aboutWindow;
    FramePlacement routingPlacement, loopbackPlacement;  // the editors' frames beside the main window
    std::unique_ptr<WindowSizeRules> routingSizeRules, loopbackSizeRules;
    std::unique_ptr<ZARVSystemTrayIconComponent> trayIcon;
    std::unique_ptr<RoutingPresetCommands> presetCommands;  // lives on: its choosers answer later

    // Device side. `hidState` is written by the reader thread (std::atomic_ref) and read here.
    PanelDeviceLink link;
    MixerCommands commands;
    std::unique_ptr<CHidApp> hidDevice;
    std::unique_ptr<MyHIDThread> hidThread;
    HidInputState hidState;
    bool deviceConnected = false;
    bool writeGuard = false;  // a value just written must not be read back over the faders
    uint32_t shownRate = 0;   // the last rate the poll showed
    bool wasForeground = false;
    std::unique_ptr<MessagePump> messagePump;
    juce::TooltipWindow tooltips{nullptr, kTooltipDelayMs};  // for this window and its editors
};

}  // namespace pellor::panel
