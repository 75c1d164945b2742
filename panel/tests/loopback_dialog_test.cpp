// The loopback editor's choice, its announcements and its curves.
#include <gtest/gtest.h>

#include "panel/routing/loopback_dialog.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

// Drives a loopback editor without a device: the tests set a choice in code or by a button click,
// then read back the value, the button states and the curves computed from them. Announcements are
// posted as messages, so they reach the log only once updates() has delivered what is pending. The
// log is destroyed before the editor, so the destructor unregisters it while both still exist.
class Loopback : public ::testing::Test {
protected:
    Loopback() { editor.addActionListener(&log); }
    ~Loopback() override { editor.removeActionListener(&log); }

    // Returns the total since the fixture was built, not the number since the last call; an
    // unchanged count therefore means that nothing new was announced.
    int updates() {
        testing::DeliverPendingMessages();
        return log.messages.size();
    }

    RouteMeshLoopbackDialog editor{0xFFFF00FF};
    testing::MessageLog log;
};

TEST_F(Loopback, StartsWithNeitherChoiceAndNoCurves) {
    EXPECT_EQ(editor.loopValue(), -1);
    EXPECT_EQ(editor.activePaths(), nullptr);
}

TEST_F(Loopback, SetLoopValueClicksTheMatchingButton) {
    editor.setLoopValue(1);
    EXPECT_EQ(editor.loopValue(), 1);
    EXPECT_TRUE(editor.getSecondButton().getToggleState());
    EXPECT_FALSE(editor.getFirstButton().getToggleState());
    editor.setLoopValue(0);
    EXPECT_EQ(editor.loopValue(), 0);
    EXPECT_FALSE(editor.getSecondButton().getToggleState());
    // One announcement per choice: switching the other button off adds none, so 1 and then 0 give
    // two messages.
    EXPECT_EQ(updates(), 2);
    EXPECT_EQ(log.messages[1], RouteMeshLoopbackDialog::kUpdateMessage);
}

TEST_F(Loopback, ClickingTheButtonThatIsOnAnnouncesAgain) {
    editor.setLoopValue(1);
    // triggerClick() only posts the click, so updates() must run before its effect can be checked.
    editor.getSecondButton().triggerClick();
    EXPECT_EQ(updates(), 2);
    EXPECT_EQ(editor.loopValue(), 1);
}

TEST_F(Loopback, OtherValuesSwitchBothOffSilentlyAndDrawNothing) {
    editor.setLoopValue(0);
    EXPECT_EQ(updates(), 1);
    // 5 matches neither button; the count stays at 1 and the value falls back to -1.
    editor.setLoopValue(5);
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(editor.loopValue(), -1);
    EXPECT_EQ(editor.activePaths(), nullptr);
}

TEST_F(Loopback, CurvesJoinTheChosenPairToRecordingThreeAndFour) {
    editor.setLoopValue(0);
    const auto* first = editor.activePaths();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)[0].start, juce::Point<float>(105, 105));
    EXPECT_EQ((*first)[0].end, juce::Point<float>(275, 211));
    EXPECT_EQ((*first)[1].start, juce::Point<float>(105, 150));

    editor.setLoopValue(1);
    const auto* second = editor.activePaths();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((*second)[1].start, juce::Point<float>(105, 258));
    EXPECT_EQ((*second)[1].end, juce::Point<float>(275, 259));
    EXPECT_EQ((*second)[1].colour, 0xFFFF00FFu);  // the accent colour
    EXPECT_EQ((*second)[0].colour, 0xFF008000u);

    // The curves follow the editor's size: here the end point 275, 259 is halved before it is
    // rounded to whole pixels.
    editor.setSize(161, 172);
    EXPECT_EQ((*editor.activePaths())[1].end, juce::Point<float>(138, 130));  // rounded 137.5, 129.5
}

TEST_F(Loopback, HiddenButtonsHideTheCurves) {
    editor.setLoopValue(1);
    editor.setButtonsEnabled(false);
    EXPECT_FALSE(editor.getFirstButton().isVisible());
    EXPECT_EQ(editor.activePaths(), nullptr);
    editor.setButtonsEnabled(true);
    EXPECT_NE(editor.activePaths(), nullptr);
}

TEST_F(Loopback, StrokeAndEndSquaresAt400Pixels) {
    editor.setSize(400, 427);
    EXPECT_EQ(editor.strokeWidth(), 5.0f);
    EXPECT_EQ(editor.endSquareSize(), 20.0f);
}

}  // namespace
}  // namespace pellor::panel
