// The main window on a machine in simulated time, for what happens at the edges of its timers:
// the framework's timers run on the real clock, so the test never lets the message loop run
// and is itself the clock, firing each timer the window started once it checked the interval.
// The X server is needed only because the window and its editors are windows of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "panel/program/application.h"
#include "panel/program/main_component.h"
#include "panel/face/skin_layout.h"
#include "panel/tests/fake_dialogs.h"
#include "panel/tests/live/live_support.h"
#include "panel/tests/panel_machine_fixture.h"
#include "panel/tests/test_support.h"
#include "panel/tests/window_system.h"

namespace pellor::panel {
namespace {

enum Button { kLine, kMic, kPhantom, kHiz, kMicHiz, kMuteOut };  // MainComponent::getImageButtons

class MainWindow : public testing::PanelMachineTest {
protected:
    explicit MainWindow(bool plugged = true) : PanelMachineTest(plugged) {}
    ~MainWindow() override { panel.reset(); }  // while the machine still runs

    void open() {
        panel = std::make_unique<MainComponent>(std::make_unique<testing::FakeDialogs>(dialogs), data.getFile(),
                                                [](std::string_view) {});
        settle();
    }
    // What the framework does when timer `id` of the panel expires; fails unless the panel
    // started it with `intervalMs`.
    void expire(int id, int intervalMs) {
        ASSERT_TRUE(panel->isTimerRunning(id)) << "timer " << id;
        EXPECT_EQ(panel->getTimerInterval(id), intervalMs) << "timer " << id;
        panel->stopTimer(id);
        panel->timerCallback(id);
        settle();
    }
    void replug() {
        host->act("unplug");
        settle();
        host->act("plug");
        settle();
    }
    ZARVImageButton& button(Button b) { return *panel->getImageButtons()[b]; }
    bool fadersShown() { return panel->getLeftFader().getParentComponent()->isVisible(); }
    bool inputButtonsVisible() {
        for (Button b : {kLine, kMic, kPhantom, kHiz, kMicHiz})
            if (!button(b).isVisible()) return false;
        return true;
    }

    testing::TempFolder data;
    testing::FakeDialogs::Shared dialogs;
    std::unique_ptr<MainComponent> panel;
};

class MainWindowUnplugged : public MainWindow {
protected:
    MainWindowUnplugged() : MainWindow(false) {}
};

// For 2.8 s after an arrival the input buttons stay hidden, so the user cannot change an input
// stage the panel is about to overwrite with the saved one; the device's reports already move
// them meanwhile. Then the saved stage is restored, sent to the device, and they appear.
TEST_F(MainWindowUnplugged, InputButtonsAppearWithTheSavedInputStage2800MsAfterArrival) {
    open();
    settings::SaveInputSettings(panel->settingsFile(), 3, true, 0);  // MicHIZ, phantom on, first loop button
    host->act("plug");
    settle();
    ASSERT_TRUE(panel->hidOpen());
    EXPECT_TRUE(fadersShown());
    EXPECT_TRUE(button(kMuteOut).isVisible());
    EXPECT_FALSE(button(kLine).isVisible() || button(kMic).isVisible() || button(kPhantom).isVisible() ||
                 button(kHiz).isVisible() || button(kMicHiz).isVisible());

    // Another program sets the device to Mic with phantom power; the panel's query brings it back.
    CHidApp other;
    ASSERT_TRUE(other.find());
    other.write(hid_report::SetState(1, 1, 1));
    settle();
    expire(MainComponent::kQueryStateTimer, 100);
    expire(MainComponent::kHidStateTimer, 100);
    EXPECT_TRUE(button(kMic).getToggleState());
    EXPECT_TRUE(button(kPhantom).getToggleState());
    EXPECT_FALSE(inputButtonsVisible());

    expire(MainComponent::kRestoreInputTimer, 2800);
    EXPECT_TRUE(inputButtonsVisible());
    EXPECT_TRUE(button(kMicHiz).getToggleState());
    EXPECT_FALSE(button(kMic).getToggleState());
    EXPECT_TRUE(button(kPhantom).getToggleState());
    const auto& stage = host->device().hid().state();
    EXPECT_EQ(stage.input_select, device::InputSelect::MicrophoneHighImpedance);
    EXPECT_TRUE(stage.phantom);
    EXPECT_EQ(stage.loop, 0);
    EXPECT_EQ(panel->deviceLink().getInputLoop(), 0);
    EXPECT_TRUE(panel->isTimerRunning(MainComponent::kQueryStateTimer));
    EXPECT_EQ(panel->getTimerInterval(MainComponent::kQueryStateTimer), 50);
    EXPECT_FALSE(panel->isTimerRunning(MainComponent::kRestoreInputTimer));  // once per arrival
}

// The enabled state of every item of menu `index`, submenus' items included, but for Undo
// and Redo, which follow the routing editor's history.
std::vector<bool> MenuItemsEnabled(MainComponent& panel, int index) {
    std::vector<bool> enabled;
    const auto menu = panel.getMenuForIndex(index, {});
    for (juce::PopupMenu::MenuItemIterator item(menu, true); item.next();) {
        const int id = item.getItem().itemID;
        if (item.getItem().isSeparator || id == MainComponent::kUndoRouting || id == MainComponent::kRedoRouting) continue;
        enabled.push_back(item.getItem().isEnabled);
    }
    EXPECT_FALSE(enabled.empty()) << "menu " << index;
    return enabled;
}

// The colour at the centre of the power light in a picture of the window.
juce::Colour PowerLight(MainComponent& panel) {
    const auto picture = panel.createComponentSnapshot(panel.getLocalBounds());
    const int skinHeight = panel.getHeight() - panel.getMenuBarHeight();
    const auto& led = skin::kPowerLed;
    return picture.getPixelAt((led.x + led.width / 2) * panel.getWidth() / skin::kDesignWidth,
                              panel.getMenuBarHeight() + (led.y + led.height / 2) * skinHeight / skin::kDesignHeight);
}

bool Lit(juce::Colour c) { return c.getGreen() > 150 && c.getGreen() > c.getRed() + 60; }

// Started without the device (the program's --no-device), the window says so: the power light
// is out, the readout says "no device", the device's menus are disabled, and the tray icon is
// there so that the hidden panel can be opened. A rate chosen from a menu opened before the
// device left changes nothing on the face. The device's arrival lights the face; the tray keeps
// showing the same icon through unplugging and plugging in again.
TEST_F(MainWindowUnplugged, WithoutADeviceTheFaceTheMenusAndTheTraySaySo) {
    testing::TrayHost tray;
    ASSERT_TRUE(tray.running());
    open();
    ASSERT_TRUE(panel->hasTrayIcon());
    auto* icon = panel->getTrayIcon()->getWindowHandle();
    EXPECT_TRUE(tray.shows(icon));
    const int requests = tray.dockRequests(icon);

    const auto expectDisconnected = [&](const char* when) {
        EXPECT_FALSE(panel->isDeviceConnected()) << when;
        EXPECT_EQ(panel->getSampleRateLabel().getText(), MainComponent::kNoDeviceText) << when;
        EXPECT_FALSE(Lit(PowerLight(*panel))) << when << ": " << PowerLight(*panel).toDisplayString(false);
        for (int menu : {1, 2})
            for (const bool enabled : MenuItemsEnabled(*panel, menu)) EXPECT_FALSE(enabled) << when << ", menu " << menu;
        for (int menu : {0, 3})
            for (const bool enabled : MenuItemsEnabled(*panel, menu)) EXPECT_TRUE(enabled) << when << ", menu " << menu;
        EXPECT_TRUE(tray.shows(icon)) << when;
    };
    expectDisconnected("started without the device");
    testing::Screenshot(*panel, "panel_window_no_device.png");
    {
        testing::RealMouse mouse(*panel);
        panel->getMenuBar().showMenu(1);
        testing::Screenshot(*panel, "panel_window_no_device_menu_config.png", true);
        juce::PopupMenu::dismissAllActiveMenus();
        testing::DeliverPendingMessages();
    }
    panel->menuItemSelected(MainComponent::kSampleRateFirst + 3, 1);  // 96 kHz from a stale menu
    EXPECT_EQ(panel->getSampleRateLabel().getText(), MainComponent::kNoDeviceText);

    host->act("plug");
    settle();
    EXPECT_TRUE(panel->isDeviceConnected());
    EXPECT_EQ(panel->getSampleRateLabel().getText(), "48 kHz");
    EXPECT_TRUE(Lit(PowerLight(*panel)));
    for (int menu : {0, 1, 2, 3})
        for (const bool enabled : MenuItemsEnabled(*panel, menu)) EXPECT_TRUE(enabled) << "menu " << menu;

    host->act("unplug");
    settle();
    expectDisconnected("unplugged");
    host->act("plug");
    settle();
    EXPECT_TRUE(tray.shows(icon));
    EXPECT_EQ(panel->getTrayIcon()->getWindowHandle(), icon);
    EXPECT_EQ(tray.dockRequests(icon), requests) << "the icon had to be docked again";
}

// The popup menus open on the desktop.
int OpenMenus() {
    int open = 0;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent(i); c->isVisible() && c->getName() == "menu") ++open;
    return open;
}

// The centre of menu title `index` on the menu bar, in the panel's coordinates.
juce::Point<float> MenuTitle(MainComponent& panel, int index) {
    auto& bar = panel.getMenuBar();
    const auto names = panel.getMenuBarNames();
    int x = 0;
    for (int i = 0; i < index; ++i) x += bar.getLookAndFeel().getMenuBarItemWidth(bar, i, names[i]);
    const int width = bar.getLookAndFeel().getMenuBarItemWidth(bar, index, names[index]);
    return {static_cast<float>(x + width / 2), static_cast<float>(bar.getHeight() / 2)};
}

// The "RouteMESH" title is grey-backed while routing is active on the device.
bool RouteMeshTitleMarked(MainComponent& panel) {
    const auto at = MenuTitle(panel, 2);
    const auto picture = panel.getMenuBar().createComponentSnapshot(panel.getMenuBar().getLocalBounds());
    return picture.getPixelAt(static_cast<int>(at.x) - 30, 2) == juce::Colour(0xff808080);
}

// What the menus show follows the device at once: a menu open when the device leaves or comes
// back is closed (its ticks and enabled states were the old device's), the next one opened is
// built afresh, and the "RouteMESH" title's mark goes with the device.
TEST_F(MainWindow, MenusAndTheRoutingMarkFollowTheDeviceAtOnce) {
    open();
    testing::RealMouse mouse(*panel);
    auto& routing = panel->getRoutingWindow();
    panel->menuItemSelected(MainComponent::kRouting, 2);
    ASSERT_TRUE(routing.isVisible());
    {
        testing::RealMouse editorMouse(routing);
        auto& editor = panel->getRoutingEditor();
        editorMouse.drag(editorMouse.centreOf(*editor.findButton("PhysicIn1")),
                         editorMouse.centreOf(*editor.findButton("ASIOin2")));
    }
    testing::DeliverPendingMessages();  // "routeMesh_update" writes the routing
    settle();
    ASSERT_TRUE(panel->deviceLink().routingActive());
    EXPECT_TRUE(RouteMeshTitleMarked(*panel));

    mouse.press(MenuTitle(*panel, 1));  // "Config"
    mouse.release(MenuTitle(*panel, 1));
    ASSERT_EQ(OpenMenus(), 1);
    testing::Screenshot(*panel, "panel_window_menu_config.png", true);
    host->act("unplug");
    settle();
    EXPECT_EQ(OpenMenus(), 0) << "a menu of the device that left stays open";
    EXPECT_FALSE(RouteMeshTitleMarked(*panel));
    testing::DeliverPendingMessages();  // the menu bar hears that its menu was closed

    mouse.press(MenuTitle(*panel, 1));
    mouse.release(MenuTitle(*panel, 1));
    ASSERT_EQ(OpenMenus(), 1);
    host->act("plug");
    settle();
    EXPECT_EQ(OpenMenus(), 0) << "a menu built without the device stays open";
    bool latencyTicked = false;
    const auto config = panel->getMenuForIndex(1, {});
    for (juce::PopupMenu::MenuItemIterator item(config, true); item.next();)
        if (item.getItem().itemID >= MainComponent::kLatencyFirst && item.getItem().itemID < MainComponent::kLatencyFirst + 7)
            latencyTicked = latencyTicked || item.getItem().isTicked;
    EXPECT_TRUE(latencyTicked);
    EXPECT_TRUE(RouteMeshTitleMarked(*panel));
}

// The popup menu open on top, if any.
juce::Component* TopMenu() {
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* c = desktop.getComponent(i); c->isVisible() && c->getName() == "menu") return c;
    return nullptr;
}

// The menus work from the keyboard: Alt and a title's first letter opens it, the arrow keys
// move through it and into a submenu, Return chooses. Here Config > Sample rate > 96000 Hz.
TEST_F(MainWindow, TheMenusWorkFromTheKeyboard) {
    open();
    testing::RealMouse mouse(*panel);
    panel->grabKeyboardFocus();
    ASSERT_TRUE(mouse.key(juce::KeyPress('c', juce::ModifierKeys::altModifier, 0)));
    auto* menu = TopMenu();
    ASSERT_NE(menu, nullptr);
    const auto press = [](int key) {
        auto* top = TopMenu();
        ASSERT_NE(top, nullptr);
        top->getPeer()->handleKeyPress(juce::KeyPress(key));
    };
    // Factory Defaults, Sample rate, into it (44100), 48000, 88200, 96000.
    for (int key : {juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::downKey,
                    juce::KeyPress::downKey, juce::KeyPress::downKey})
        press(key);
    testing::Screenshot(*panel, "panel_window_menu_keys_sample_rate.png", true);
    press(juce::KeyPress::returnKey);
    testing::DeliverPendingMessages();  // the chosen item reaches the menu bar's model
    settle(machine::Milliseconds(200));
    EXPECT_EQ(TopMenu(), nullptr);
    EXPECT_EQ(host->device().sampleRateHz(), 96000u);
    EXPECT_EQ(panel->getSampleRateLabel().getText(), "96 kHz");

    // Escape closes a menu without a choice.
    ASSERT_TRUE(mouse.key(juce::KeyPress('f', juce::ModifierKeys::altModifier, 0)));
    ASSERT_NE(TopMenu(), nullptr);
    press(juce::KeyPress::escapeKey);
    testing::DeliverPendingMessages();
    EXPECT_EQ(TopMenu(), nullptr);
}

// The Config menu's items in [first, end), each as its text, "* " before the ticked one.
std::vector<std::string> ConfigItems(MainComponent& panel, int first, int end) {
    std::vector<std::string> items;
    const auto config = panel.getMenuForIndex(1, {});
    for (juce::PopupMenu::MenuItemIterator item(config, true); item.next();)
        if (const auto& i = item.getItem(); i.itemID >= first && i.itemID < end)
            items.push_back((i.isTicked ? "* " : "") + i.text.toStdString());
    return items;
}

// Every rate and every period has its item in the device's words, in order, the current one
// ticked; each item chooses its value and an identifier just past the last chooses nothing.
TEST_F(MainWindow, TheRateAndLatencyMenusOfferEveryValueAndChooseIt) {
    open();
    const auto rates = [&] { return ConfigItems(*panel, MainComponent::kSampleRateFirst, MainComponent::kUsbBufferFirst); };
    const auto latencies = [&] { return ConfigItems(*panel, MainComponent::kLatencyFirst, MainComponent::kLoadPreset); };
    EXPECT_EQ(rates(), (std::vector<std::string>{"44100  Hz", "* 48000  Hz", "88200  Hz", "96000  Hz", "176400 Hz",
                                                 "192000 Hz"}));
    EXPECT_EQ(latencies(), (std::vector<std::string>{"32   samples", "64   samples", "128  samples", "* 256  samples",
                                                     "512  samples", "1024 samples", "2048 samples"}));

    panel->menuItemSelected(MainComponent::kSampleRateFirst + 5, 1);
    panel->menuItemSelected(MainComponent::kLatencyFirst + 6, 1);
    settle();
    EXPECT_EQ(host->device().sampleRateHz(), 192000u);
    EXPECT_EQ(rates().back(), "* 192000 Hz");
    EXPECT_EQ(latencies().back(), "* 2048 samples");
    panel->menuItemSelected(MainComponent::kSampleRateFirst, 1);
    panel->menuItemSelected(MainComponent::kLatencyFirst, 1);
    settle();
    EXPECT_EQ(host->device().sampleRateHz(), 44100u);
    EXPECT_EQ(latencies().front(), "* 32   samples");
    panel->menuItemSelected(MainComponent::kSampleRateFirst + 6, 1);
    panel->menuItemSelected(MainComponent::kLatencyFirst + 7, 1);
    settle();
    EXPECT_EQ(host->device().sampleRateHz(), 44100u);
    EXPECT_EQ(latencies().front(), "* 32   samples");
}

// A routing drawn with the mouse, saved from the menu under a name typed without the
// extension, survives Reset (undone from the menu, then done again) and comes back from the
// file through Load: all through the keyboard on the menus, the chooser answered as a user would.
TEST_F(MainWindow, ARoutingSavedFromTheMenuLoadsBack) {
    open();
    testing::RealMouse mouse(*panel);
    const auto choose = [&](int downs) {  // in the RouteMESH menu, from the keyboard
        panel->grabKeyboardFocus();       // back in the main window, as a click there gives
        ASSERT_TRUE(mouse.key(juce::KeyPress('r', juce::ModifierKeys::altModifier, 0)));
        for (int i = 0; i < downs; ++i) TopMenu()->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::downKey));
        TopMenu()->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
        testing::DeliverPendingMessages();
        settle();
    };
    enum { kRoutingItem = 1, kLoadItem = 3, kSaveItem = 4, kResetItem = 5, kUndoItem = 6 };
    choose(kRoutingItem);
    auto& routing = panel->getRoutingWindow();
    ASSERT_TRUE(routing.isVisible());
    auto& editor = panel->getRoutingEditor();
    {
        testing::RealMouse editorMouse(routing);
        editorMouse.drag(editorMouse.centreOf(*editor.findButton("PhysicIn2")),
                         editorMouse.centreOf(*editor.findButton("WDMin3")));
        editorMouse.drag(editorMouse.centreOf(*editor.findButton("ASIOout4")),
                         editorMouse.centreOf(*editor.findButton("ASIOin1")));
    }
    testing::DeliverPendingMessages();
    settle();
    const auto deviceRouting = [&] {
        MixerState state{};
        panel->deviceLink().readWholeState(state);
        return state;
    };
    const auto drawn = deviceRouting();
    ASSERT_EQ(drawn.routes[3][1].targetChannel, 2u);
    ASSERT_EQ(drawn.routes[2][3].targetClient, 2u);

    dialogs.answer = data.getFile().getChildFile("live1");
    choose(kSaveItem);
    const auto saved = data.getFile().getChildFile("live1.Pellorp3RouteMesh");
    ASSERT_TRUE(saved.existsAsFile());

    const auto sameRouting = [](const MixerState& a, const MixerState& b) {
        return std::memcmp(a.routes, b.routes, sizeof a.routes) == 0 && a.mirrorPair2 == b.mirrorPair2 &&
               a.mirrorPair3 == b.mirrorPair3;
    };
    choose(kResetItem);
    EXPECT_TRUE(editor.connections().empty());
    EXPECT_EQ(deviceRouting().routes[3][1].playbackRouted, 0u);
    choose(kUndoItem);
    EXPECT_EQ(editor.connections().size(), 2u);
    EXPECT_TRUE(sameRouting(deviceRouting(), drawn)) << "Undo of Reset";
    choose(kResetItem);
    ASSERT_TRUE(editor.connections().empty());

    dialogs.answer = saved;  // what the load chooser lists
    choose(kLoadItem);
    EXPECT_EQ(editor.connections().size(), 2u);
    EXPECT_TRUE(sameRouting(deviceRouting(), drawn)) << "loaded from " << saved.getFileName();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.joinIntoString("; ");
}

// Every control of the main window and of both editors says what it does; Tab takes the
// keyboard focus from control to control, and the focused one is outlined.
TEST_F(MainWindow, EveryControlHasATooltipAndTabMovesTheFocus) {
    open();
    expire(MainComponent::kRestoreInputTimer, 2800);  // every control shown
    std::function<void(juce::Component&)> check = [&](juce::Component& parent) {
        for (auto* child : parent.getChildren()) {
            if (dynamic_cast<juce::MenuBarComponent*>(child) != nullptr) continue;  // its titles are the menus
            const bool control = dynamic_cast<juce::Button*>(child) != nullptr ||
                                 dynamic_cast<juce::Slider*>(child) != nullptr ||
                                 dynamic_cast<juce::Label*>(child) != nullptr ||
                                 dynamic_cast<LevelMeter2*>(child) != nullptr;
            if (control) {
                auto* tip = dynamic_cast<juce::TooltipClient*>(child);
                ASSERT_NE(tip, nullptr) << child->getName();
                EXPECT_FALSE(tip->getTooltip().isEmpty()) << parent.getName() << " > " << child->getName();
            }
            check(*child);
        }
    };
    check(*panel);
    check(panel->getRoutingEditor());
    check(panel->getLoopbackEditor());

    testing::RealMouse mouse(*panel);
    auto& left = panel->getLeftFader();
    mouse.press(mouse.centreOf(left));
    mouse.release(mouse.centreOf(left));
    ASSERT_TRUE(left.hasKeyboardFocus(false));
    const auto before = left.getValue();
    EXPECT_TRUE(mouse.key(juce::KeyPress(juce::KeyPress::downKey)));
    EXPECT_EQ(left.getValue(), before - 3);
    EXPECT_EQ(host->device().outputLevels().volumeDb(1), static_cast<int>(before - 3));
    testing::Screenshot(*panel, "panel_window_focused_fader.png");
    std::set<juce::Component*> visited{&left};
    for (int i = 0; i < 6; ++i) {
        mouse.key(juce::KeyPress(juce::KeyPress::tabKey));
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(panel->isParentOf(focused)) << "the focus left the window";
        visited.insert(focused);
    }
    EXPECT_GE(visited.size(), 5u) << "Tab does not move through the controls";
}

// A full-scale input lights its meter's clip light, which stays lit after the input fell
// silent until the user clicks the meter; the other input's light stays out.
TEST_F(MainWindowUnplugged, AFullScaleInputLatchesTheClipLightUntilClicked) {
    open();
    host->device().setInputGenerator(0, device::InputGenerator::sine(997.0, 1.0));
    host->act("plug");
    settle();
    auto meters = panel->getMeters();
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            settle(machine::Milliseconds(LevelMeter2::kTickMs));
            for (auto* meter : meters) meter->timerCallback();  // what the meters' timers do
        }
    };
    run(20);
    ASSERT_TRUE(meters[0]->isClipLit()) << "level " << meters[0]->getPosition();
    EXPECT_FALSE(meters[1]->isClipLit());
    testing::Screenshot(*panel, "panel_window_clipped.png");

    host->device().setInputGenerator(0, device::InputGenerator::silence());
    run(LevelMeter2::kPeakHoldTicks + 64);  // the hold, then the fall from the top
    EXPECT_EQ(meters[0]->getPosition(), 0);
    EXPECT_EQ(meters[0]->getPeakPosition(), 0);
    EXPECT_TRUE(meters[0]->isClipLit());
    testing::RealMouse mouse(*panel);
    mouse.press(mouse.centreOf(*meters[0]));
    mouse.release(mouse.centreOf(*meters[0]));
    EXPECT_FALSE(meters[0]->isClipLit());
}

// A device pulled out within the 2.8 s leaves a disconnected window: the restore that was due
// must not bring back the controls of a device that is gone.
TEST_F(MainWindow, ARemovalWithinTheDelayCancelsTheRestore) {
    open();
    ASSERT_TRUE(panel->isTimerRunning(MainComponent::kRestoreInputTimer));
    host->act("unplug");
    settle();
    ASSERT_FALSE(panel->isDeviceConnected());
    EXPECT_FALSE(panel->isTimerRunning(MainComponent::kRestoreInputTimer));
    EXPECT_FALSE(fadersShown());
    EXPECT_FALSE(button(kMuteOut).isVisible());

    host->act("plug");  // the next arrival starts the delay afresh
    settle();
    EXPECT_FALSE(inputButtonsVisible());
    expire(MainComponent::kRestoreInputTimer, 2800);
    EXPECT_TRUE(inputButtonsVisible());
}

// A value the user just wrote is not read back over the faders: an arrival within 50 ms of a
// mute click or a "volume_update" keeps the faders where the user put them, even when the
// device reports other levels; once the guard has expired an arrival shows the device's.
TEST_F(MainWindow, AnArrivalWithin50MsOfAWriteKeepsTheFaders) {
    struct Case {
        const char* trigger;
        bool click;  // a real click on the mute button, else the "volume_update" message
    };
    for (const Case c : {Case{"mute click", true}, Case{"volume_update", false}}) {
        SCOPED_TRACE(c.trigger);
        open();
        panel->getLeftFader().setValue(-12, juce::sendNotificationSync);
        panel->getRightFader().setValue(-21, juce::sendNotificationSync);
        // On the desktop for the whole case, as in its window: the clicked button keeps the focus.
        testing::RealMouse mouse(*panel);
        if (c.click) {
            mouse.press(mouse.centreOf(button(kMuteOut)));
            mouse.release(mouse.centreOf(button(kMuteOut)));
            EXPECT_TRUE(host->device().outputLevels().muted());
        } else {
            panel->actionListenerCallback("volume_update");
        }
        // Meanwhile the device's levels change (another program), then it comes back.
        panel->deviceLink().setAttenuation(0, 30);
        panel->deviceLink().setAttenuation(1, 33);
        replug();
        EXPECT_EQ(panel->getLeftFader().getValue(), -12);
        EXPECT_EQ(panel->getRightFader().getValue(), -21);

        expire(MainComponent::kWriteGuardTimer, 50);
        replug();
        EXPECT_EQ(panel->getLeftFader().getValue(), -30);
        EXPECT_EQ(panel->getRightFader().getValue(), -33);
    }
}

class MainWindowAlwaysOnTop : public testing::PanelMachineTest {
protected:
    ~MainWindowAlwaysOnTop() override { window.reset(); }

    static bool ticked(MainComponent& content) {
        const auto file = content.getMenuForIndex(0, "File");
        for (juce::PopupMenu::MenuItemIterator item(file); item.next();)
            if (item.getItem().itemID == MainComponent::kAlwaysOnTop) return item.getItem().isTicked;
        ADD_FAILURE() << "no \"Always on top\" item";
        return false;
    }
    // The menu's tick and the flag of both windows, which the framework hands to the window
    // system whenever it makes their native windows.
    void expectState(bool onTop, const char* when) {
        auto& content = window->content();
        EXPECT_EQ(ticked(content), onTop) << when;
        EXPECT_EQ(window->isAlwaysOnTop(), onTop) << when;
        EXPECT_EQ(content.getRoutingWindow().isAlwaysOnTop(), onTop) << when;
        EXPECT_NE(window->getPeer(), nullptr) << when;
    }

    testing::TempFolder data;
    std::unique_ptr<Pellorp3Application::MainWindow> window;
};

// "Always on top" ticks, the main and the routing window keep above the others, and the choice
// outlives what a session goes through (hiding and showing the window, the routing window
// shown beside it, the device leaving and coming back) until it is chosen again.
TEST_F(MainWindowAlwaysOnTop, TheMenuChoiceKeepsBothWindowsAboveUntilChosenAgain) {
    window = std::make_unique<Pellorp3Application::MainWindow>("Pellor p3 v1.1.0.0", false, data.getFile());
    window->setVisible(true);
    auto& content = window->content();
    settle();
    expectState(false, "at start");

    const auto placed = window->getBounds();
    content.menuItemSelected(MainComponent::kAlwaysOnTop, 0);
    expectState(true, "chosen");
    EXPECT_EQ(window->getBounds(), placed);

    content.menuItemSelected(MainComponent::kClose, 0);
    EXPECT_FALSE(window->isVisible());
    content.actionListenerCallback(ZARVSystemTrayIconComponent::kClickedMessage);
    EXPECT_TRUE(window->isVisible());
    expectState(true, "closed and shown again");

    content.menuItemSelected(MainComponent::kRouting, 0);  // shown beside, briefly on top of its own
    EXPECT_TRUE(content.getRoutingWindow().isVisible());
    expectState(true, "routing window shown");

    host->act("unplug");
    settle();
    host->act("plug");
    settle();
    expectState(true, "device unplugged and plugged in");

    content.menuItemSelected(MainComponent::kAlwaysOnTop, 0);
    expectState(false, "chosen again");
    content.menuItemSelected(MainComponent::kRouting, 0);
    expectState(false, "routing window shown again");
}

}  // namespace
}  // namespace pellor::panel
