// The panel's main window in real time on a running machine with the device plugged in, driven
// as a user would: screenshots of what it shows go to the artifacts folder (look at them).
#include <gtest/gtest.h>

#include <set>

#include "panel/program/application.h"
#include "panel/testing/panel_machine.h"
#include "panel/tests/live/live_panel_fixture.h"
#include "panel/tests/live/live_support.h"
#include "panel/tests/window_system.h"
#include "panel/tests/test_support.h"
#include "platform/win32/machine_process.h"

namespace pellor::panel {
namespace {

using testing::kArrivalMs;
using testing::LivePanel;
using testing::PumpFor;
using testing::PumpUntil;
using testing::Screenshot;


TEST_F(LivePanel, ConnectedWindowFollowsTheDeviceAndShowsItsMenus) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    ASSERT_TRUE(restored());
    EXPECT_EQ(content().getSampleRateLabel().getText(), "48 kHz");

    std::set<int> levels;
    PumpUntil([&] {
        levels.insert(content().getMeters()[0]->getPosition());
        return levels.size() > 5;
    }, 4000);
    EXPECT_GT(levels.size(), 5u) << "the input meter does not follow the device's input";
    Screenshot(*window, "panel_connected.png");

    const char* const menuShots[] = {"panel_menu_file.png", "panel_menu_config.png", "panel_menu_routemesh.png",
                                     "panel_menu_help.png"};
    for (int i = 0; i < 4; ++i) {
        content().getMenuBar().showMenu(i);
        PumpFor(400);
        Screenshot(*window, menuShots[i], true);
        juce::PopupMenu::dismissAllActiveMenus();
        PumpFor(200);
    }

    // The sample-rate submenu, reached with the keyboard, ticks the device's rate.
    content().getMenuBar().showMenu(1);
    PumpFor(400);
    for (int key : {juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::rightKey}) {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* c = desktop.getComponent(i); c->isVisible() && dynamic_cast<juce::TopLevelWindow*>(c) == nullptr &&
                                                   c->keyPressed(juce::KeyPress(key)))
                break;
        PumpFor(200);
    }
    Screenshot(*window, "panel_menu_config_sample_rate.png", true);
    juce::PopupMenu::dismissAllActiveMenus();
    PumpFor(200);

    juce::Timer::callAfterDelay(600, [this] {
        Screenshot(content().getAboutWindow(), "panel_about.png");
        content().getAboutWindow().exitModalState(0);
    });
    content().runMenuCommand(MainComponent::kAbout);
    EXPECT_FALSE(content().getAboutWindow().isVisible());
}

TEST_F(LivePanel, ControlsChangeTheDevice) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected() && content().hidOpen(); }, kArrivalMs));
    ASSERT_TRUE(restored());

    content().getLeftFader().setValue(-45, juce::sendNotificationSync);
    content().getRightFader().setValue(-12, juce::sendNotificationSync);
    EXPECT_TRUE(PumpUntil([&] { return host->device().outputLevels().volumeDb(1) == -45; }, 1000));
    EXPECT_EQ(host->device().outputLevels().volumeDb(2), -12);
    EXPECT_EQ(deviceState().outputAttenuation[0], 45u);

    auto buttons = content().getImageButtons();  // line, mic, phantom, hiz, micHiz, muteOut
    buttons[5]->triggerClick();
    EXPECT_TRUE(PumpUntil([&] { return host->device().outputLevels().muted(); }, 1000));
    buttons[4]->triggerClick();  // MicHIZ
    PumpFor(100);
    buttons[2]->triggerClick();  // phantom power
    EXPECT_TRUE(PumpUntil([&] {
        const auto& hid = host->device().hid().state();
        return hid.input_select == device::InputSelect::MicrophoneHighImpedance && hid.phantom;
    }, 2000));
    // The device's answer comes back over HID and keeps the buttons as they are.
    EXPECT_TRUE(PumpUntil([&] { return content().getHidState().inputSelect == 3; }, 2000));
    EXPECT_TRUE(buttons[4]->getToggleState());
    EXPECT_TRUE(buttons[2]->getToggleState());

    content().runMenuCommand(MainComponent::kSampleRateFirst + 3);  // 96000 Hz
    EXPECT_EQ(deviceState().sampleRate, 96000u);
    EXPECT_EQ(content().getSampleRateLabel().getText(), "96 kHz");
    content().runMenuCommand(MainComponent::kUsbBufferFirst + 4);  // 6 buffers
    EXPECT_EQ(deviceState().usbBufferCount, 6u);
}

TEST_F(LivePanel, LatencyRefusedWhileAStreamRunsAndRoutingReadFromTheDevice) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    MixerState routing{};
    routing.routes[3][0] = {1, 0, 2, 0, 1, 0, 0};  // hardware input 1 -> ASIO recording 2
    routing.routes[2][1].captureRouted = 1;
    routing.routes[2][2] = {1, 0, 0, 0, 3, 0, 0};  // ASIO playback 3 -> Windows recording 4
    routing.routes[0][3].captureRouted = 1;
    routing.mirrorPair2 = 1;
    content().deviceLink().writeRouting(routing);
    content().runMenuCommand(MainComponent::kRouting);
    ASSERT_TRUE(content().getRoutingWindow().isVisible());
    EXPECT_EQ(content().getRoutingEditor().connections().size(), 2u);
    PumpFor(300);
    Screenshot(content().getRoutingWindow(), "panel_routing_from_device.png");

    ASSERT_TRUE(host->act("asio-start"));  // a stream runs
    PumpFor(200);
    const uint32_t before = content().deviceLink().currentDevices()->getBufferSize();
    bool alertShown = false;
    juce::Timer::callAfterDelay(600, [&] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*>(desktop.getComponent(i))) {
                alertShown = alert->getName() == "Failed change latency";
                Screenshot(*alert, "panel_latency_refused.png");
                alert->exitModalState(1);
            }
    });
    content().runMenuCommand(MainComponent::kLatencyFirst + 5);  // 1024 frames
    EXPECT_TRUE(alertShown);
    EXPECT_EQ(content().deviceLink().currentDevices()->getBufferSize(), before);
    host->act("asio-stop");
}

// The loopback editor as the menu shows it, and a control's tooltip shown by resting the
// pointer on it.
TEST_F(LivePanel, LoopbackEditorAndATooltip) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    ASSERT_TRUE(restored());
    content().runMenuCommand(MainComponent::kLoopback);
    ASSERT_TRUE(content().getLoopbackWindow().isVisible());
    PumpFor(300);
    Screenshot(content().getLoopbackWindow(), "panel_loopback.png");
    content().getLoopbackWindow().setVisible(false);

    testing::RealMouse mouse(*window);
    auto& mute = *content().getImageButtons()[5];
    const auto over = window->getLocalArea(&mute, mute.getLocalBounds()).toFloat().getCentre();
    mouse.moveTo(over);
    const auto tipShown = [] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* tip = dynamic_cast<juce::TooltipWindow*>(desktop.getComponent(i)); tip != nullptr && tip->isVisible())
                return true;
        return false;
    };
    // The framework's tooltip timer follows the real pointer; keep reporting it where it rests.
    ASSERT_TRUE(PumpUntil([&] {
        mouse.moveTo(over);
        return tipShown();
    }, 4000));
    Screenshot(*window, "panel_tooltip.png", true);
}

TEST_F(LivePanel, UnplugHidesTheControlsAndPlugShowsThemAgain) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    host->act("unplug");
    ASSERT_TRUE(PumpUntil([&] { return !content().isDeviceConnected(); }, kArrivalMs));
    EXPECT_FALSE(content().deviceLink().statusAttached());
    EXPECT_TRUE(content().hasTrayIcon());
    EXPECT_FALSE(content().getLeftFader().isShowing());
    EXPECT_EQ(content().getSampleRateLabel().getText(), MainComponent::kNoDeviceText);
    for (auto* meter : content().getMeters()) EXPECT_EQ(meter->getPosition(), 0);
    Screenshot(*window, "panel_disconnected.png");

    host->act("sleep");
    host->act("resume");
    host->act("plug");
    EXPECT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
}

TEST_F(LivePanel, ResizingKeepsTheSkinAspectAndLimits) {
    open();
    auto& rules = window->sizeRules();
    const int menuBar = content().getMenuBarHeight();
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{100, 100}, Case{300, 800}, Case{800, 300}, Case{700, 900}, Case{400, 431}}) {
        auto proposed = window->getBounds().withSize(c.width, c.height);
        rules.setBoundsForComponent(window.get(), proposed, false, false, true, true);
        PumpFor(50);
        const auto skin = content().getBounds().withTrimmedTop(menuBar);
        EXPECT_GE(skin.getWidth(), 255) << c.width << "x" << c.height;
        EXPECT_LE(skin.getWidth(), 510) << c.width << "x" << c.height;
        EXPECT_NEAR(static_cast<double>(skin.getWidth()) / skin.getHeight(), 382.0 / 411.0, 0.01)
            << c.width << "x" << c.height;
    }
}

// However the window is resized (through the frame, as the window system does, or with the
// corner grip), its artwork keeps its aspect ratio and stays within its limits, and at the
// smallest size the sample rate and every menu title are still whole. The routing and
// loopback windows keep their own rules the same way.
TEST_F(LivePanel, ResizingThroughTheFrameOrTheCornerKeepsTheRules) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    const int menuBar = content().getMenuBarHeight();
    const auto expectRules = [&](const juce::String& how) {
        const auto skin = content().getBounds().withTrimmedTop(menuBar);
        EXPECT_GE(skin.getWidth(), 255) << how;
        EXPECT_LE(skin.getWidth(), 510) << how;
        EXPECT_NEAR(static_cast<double>(skin.getWidth()) / skin.getHeight(), 382.0 / 411.0, 0.01) << how;
    };
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{253, 250}, Size{200, 292}, Size{900, 300}, Size{300, 900}, Size{450, 520}}) {
        const auto how = "frame " + juce::String(size.width) + "x" + juce::String(size.height);
        const auto before = window->getBounds();
        ASSERT_TRUE(testing::ResizeThroughTheFrame(window->getWindowHandle(), size.width, size.height));
        PumpUntil([&] { return window->getBounds() != before; }, 1000);
        PumpFor(100);  // the correction
        expectRules(how);
    }

    // The corner grip, dragged with the mouse: larger, then as small as it goes.
    window->setSize(382, menuBar + 411);
    PumpFor(100);
    testing::RealMouse mouse(*window);
    for (const juce::Point<float> by : {juce::Point<float>(80, 40), juce::Point<float>(-400, -400)}) {
        const auto before = window->getBounds();
        const juce::Point<float> corner(static_cast<float>(window->getWidth() - 4),
                                        static_cast<float>(window->getHeight() - 4));
        mouse.drag(corner, corner + by);
        PumpFor(50);
        EXPECT_NE(window->getBounds(), before) << "the corner grip did not resize the window";
        expectRules("corner drag by " + by.toString());
    }
    EXPECT_EQ(content().getWidth(), 255);

    // At the smallest size the texts are whole: every menu title inside the bar, and the
    // sample rate (each rate and the disconnected text) within its readout.
    auto& bar = content().getMenuBar();
    auto& menuLook = bar.getLookAndFeel();
    int titles = 0;
    for (const auto& name : content().getMenuBarNames()) titles += menuLook.getMenuBarItemWidth(bar, 0, name);
    EXPECT_LE(titles, bar.getWidth());
    auto& rate = content().getSampleRateLabel();
    for (const char* text : {"44.1 kHz", "48 kHz", "176.4 kHz", "192 kHz", MainComponent::kNoDeviceText}) {
        const auto font = rate.getLookAndFeel().getLabelFont(rate);
        EXPECT_LE(font.getStringWidthFloat(text), static_cast<float>(rate.getWidth())) << text;
    }
    Screenshot(*window, "panel_smallest.png");

    // The editor windows, resized through the frame.
    struct Editor {
        juce::DialogWindow& window;
        double aspect;
        int minWidth, maxWidth;
    };
    for (const Editor editor : {Editor{content().getRoutingWindow(), 262.0 / 221.0, 262, 576},
                                Editor{content().getLoopbackWindow(), 161.0 / 172.0, 161, 322}}) {
        editor.window.setVisible(true);
        PumpFor(100);
        for (const Size size : {Size{200, 292}, Size{100, 100}, Size{900, 400}}) {
            const auto how = editor.window.getName() + " " + juce::String(size.width) + "x" + juce::String(size.height);
            ASSERT_TRUE(testing::ResizeThroughTheFrame(editor.window.getWindowHandle(), size.width, size.height));
            PumpFor(200);
            const auto area = editor.window.getContentComponent()->getBounds();
            EXPECT_GE(area.getWidth(), editor.minWidth) << how;
            EXPECT_LE(area.getWidth(), editor.maxWidth) << how;
            EXPECT_NEAR(static_cast<double>(area.getWidth()) / area.getHeight(), editor.aspect, 0.02) << how;
        }
        editor.window.setVisible(false);
    }
}

TEST_F(LivePanel, WindowPositionAndInputSettingsSurviveARestart) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected(); }, kArrivalMs));
    ASSERT_TRUE(restored());
    content().getImageButtons()[3]->triggerClick();  // HIZ
    PumpFor(200);
    window->setTopLeftPosition(123, 77);
    const auto saved = window->getWindowStateAsString();
    window->closeButtonPressed();
    window.reset();

    open();
    EXPECT_EQ(window->getWindowStateAsString(), saved);
    EXPECT_EQ(content().settingsFile().getIntValue(settings::kInputSelect), 2);
    ASSERT_TRUE(PumpUntil([&] { return content().getImageButtons()[3]->isVisible(); }, kArrivalMs));
    EXPECT_TRUE(content().getImageButtons()[3]->getToggleState());
}

}  // namespace
}  // namespace pellor::panel
