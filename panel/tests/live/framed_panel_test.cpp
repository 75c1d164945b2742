// The panel under a window manager (openbox, started by each test), which frames, places and
// raises its windows as a desktop does, clicked through the X server's own pointer. These tests
// run alone: the window manager would manage every window on the display.
#include <gtest/gtest.h>

#include "panel/tests/live/live_panel_fixture.h"
#include "panel/tests/live/live_support.h"
#include "panel/tests/window_system.h"

namespace pellor::panel {
namespace {

using testing::kArrivalMs;
using testing::PumpFor;
using testing::PumpUntil;
using testing::Screenshot;

// The panel under a window manager, which frames, places and resizes its windows.
class LivePanelFramed : public testing::LivePanel {
protected:
    void SetUp() override {
        if (!manager.running()) GTEST_SKIP() << "no window manager (openbox) to run";
    }
    // The top-left corner of `window`'s frame on the screen.
    static juce::Point<int> FrameCorner(juce::Component& window) {
        juce::BorderSize<int> frame;
        if (auto* peer = window.getPeer())
            if (const auto size = peer->getFrameSizeIfPresent()) frame = *size;
        return window.getScreenPosition() - juce::Point<int>(frame.getLeft(), frame.getTop());
    }
    static bool Framed(juce::Component& window) {
        auto* peer = window.getPeer();
        return peer != nullptr && peer->getFrameSizeIfPresent() && peer->getFrameSizeIfPresent()->getTop() > 0;
    }

    testing::WindowManager manager;
};

// "Always on top", chosen and chosen again, leaves the window where it was.
TEST_F(LivePanelFramed, AlwaysOnTopKeepsTheWindowInPlace) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected() && Framed(*window); }, kArrivalMs));
    PumpFor(300);
    const auto placed = window->getScreenBounds();
    for (int i = 0; i < 4; ++i) {
        content().menuItemSelected(MainComponent::kAlwaysOnTop, 0);
        PumpUntil([&] { return Framed(*window) && window->getScreenBounds() == placed; }, 1500);
        PumpFor(200);
        EXPECT_EQ(window->getScreenBounds(), placed) << "after choice " << i + 1;
    }
}

// The editors open beside the main window with their frames' tops placed as the panel places them:
// level with the main window's frame (RouteMESH), 30 pixels lower (loopback).
TEST_F(LivePanelFramed, EditorsOpenLevelWithTheMainWindow) {
    open();
    window->setTopLeftPosition(100, 120);
    ASSERT_TRUE(PumpUntil([&] { return connected() && Framed(*window); }, kArrivalMs));
    PumpFor(300);
    const int mainTop = FrameCorner(*window).y;
    struct Editor {
        int command;
        juce::DialogWindow& window;
        int below;
        const char* shot;
    };
    for (const Editor editor : {Editor{MainComponent::kRouting, content().getRoutingWindow(), 0, "panel_framed_routing.png"},
                                Editor{MainComponent::kLoopback, content().getLoopbackWindow(), 30,
                                       "panel_framed_loopback.png"}}) {
        content().menuItemSelected(editor.command, 2);
        ASSERT_TRUE(PumpUntil([&] { return editor.window.isShowing() && Framed(editor.window); }, 2000));
        PumpFor(300);
        Screenshot(editor.window, editor.shot);
        EXPECT_EQ(FrameCorner(editor.window).y, mainTop + editor.below) << editor.window.getName();
        EXPECT_EQ(FrameCorner(editor.window).x, window->getScreenBounds().getRight() +
                                                    window->getPeer()->getFrameSizeIfPresent()->getRight())
            << editor.window.getName();
        editor.window.setVisible(false);
        PumpFor(100);
    }
}

// Clicked with the X server's own pointer: after a click in the RouteMESH window, the first
// click on a title of the main window's menu bar opens that menu.
TEST_F(LivePanelFramed, AfterAClickInTheRoutingWindowTheFirstMenuClickOpensTheMenu) {
    open();
    ASSERT_TRUE(PumpUntil([&] { return connected() && Framed(*window); }, kArrivalMs));
    ASSERT_TRUE(restored());
    auto& routing = content().getRoutingWindow();
    content().menuItemSelected(MainComponent::kRouting, 2);
    ASSERT_TRUE(PumpUntil([&] { return routing.isShowing() && Framed(routing); }, 2000));
    PumpFor(300);
    const auto menuOpen = [] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent(i); c->isVisible() && c->getName() == "menu") return true;
        return false;
    };
    // On the background, on a source button, on a toggle.
    auto& editor = content().getRoutingEditor();
    const juce::Point<int> places[] = {routing.getScreenBounds().getCentre().withY(routing.getScreenY() + 30),
                                       editor.findButton("WDMout2")->getScreenBounds().getCentre(),
                                       editor.findToggle("mixVirtual12")->getScreenBounds().getCentre()};
    for (int round = 0; round < 3; ++round) {
        const auto inEditor = places[round];
        ASSERT_TRUE(testing::ClickOnScreen(inEditor.x, inEditor.y));
        PumpFor(300);
        auto& bar = content().getMenuBar();
        const auto title = bar.getChildComponent(1)->getScreenBounds().getCentre();  // "Config"
        ASSERT_TRUE(testing::ClickOnScreen(title.x, title.y));
        EXPECT_TRUE(PumpUntil(menuOpen, 1000)) << "round " << round;
        if (round == 0) Screenshot(*window, "panel_framed_menu_after_routing_click.png", true);
        juce::PopupMenu::dismissAllActiveMenus();
        PumpFor(300);
    }
}

}  // namespace
}  // namespace pellor::panel
