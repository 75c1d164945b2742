// The output faders driven by the keyboard, the wheel and the mouse through their window: 3 dB
// steps, 1 dB with Shift, and the linked gap between them.
#include <gtest/gtest.h>

#include "panel/face/output_fader.h"
#include "panel/face/skin_layout.h"
#include "panel/face/slider_stereo_group.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

using juce::KeyPress;
using juce::ModifierKeys;

class Faders : public ::testing::Test {
protected:
    Faders() {
        for (auto* fader : {&left, &right}) fader->setLookAndFeel(&look);
        group.setBounds(0, 0, skin::kOutputFaders.width, skin::kOutputFaders.height);
    }
    ~Faders() override {
        for (auto* fader : {&left, &right}) fader->setLookAndFeel(nullptr);
    }
    juce::Point<float> knobOf(OutputFader& fader) {
        const auto y = static_cast<float>(fader.getPositionOfValue(fader.getValue()));
        return group.getLocalArea(&fader, juce::Rectangle<float>(static_cast<float>(fader.getWidth()) / 2.0f, y, 0, 0)).getPosition();
    }

    ZarvSliderLookAndFeel2 look;
    OutputFader left, right;
    SliderStereoGroup2 group{left, right, look, 22, 33, 56, 323, 11};
};

// A click gives the fader the keyboard focus; the keys then move it (from where it was set).
TEST_F(Faders, KeysMoveTheFocusedFaderIn3DbOr1DbWithShift) {
    struct Case {
        const char* name;
        double from;
        KeyPress key;
        double to;
    };
    const Case cases[] = {
        {"up", -9, KeyPress(KeyPress::upKey), -6},
        {"down", -9, KeyPress(KeyPress::downKey), -12},
        {"right", -9, KeyPress(KeyPress::rightKey), -6},
        {"Shift+up", -9, KeyPress(KeyPress::upKey, ModifierKeys::shiftModifier, 0), -8},
        {"Shift+down", -9, KeyPress(KeyPress::downKey, ModifierKeys::shiftModifier, 0), -10},
        {"up from off the grid", -10, KeyPress(KeyPress::upKey), -9},
        {"down from off the grid", -10, KeyPress(KeyPress::downKey), -12},
        {"up at the top", 0, KeyPress(KeyPress::upKey), 0},
        {"down at the bottom", -45, KeyPress(KeyPress::downKey), -45},
        {"page up", -30, KeyPress(KeyPress::pageUpKey), -27},
        {"page down", -9, KeyPress(KeyPress::pageDownKey), -18},
        {"home", -30, KeyPress(KeyPress::homeKey), 0},
        {"end", -3, KeyPress(KeyPress::endKey), -45},
    };
    testing::RealMouse mouse(group);
    for (const Case& c : cases) {
        mouse.press(knobOf(left));
        mouse.release(knobOf(left));
        ASSERT_TRUE(left.hasKeyboardFocus(false)) << c.name;
        left.setValue(c.from, juce::dontSendNotification);
        right.setValue(-21, juce::dontSendNotification);
        EXPECT_TRUE(mouse.key(c.key)) << c.name;
        EXPECT_EQ(left.getValue(), c.to) << c.name;
        EXPECT_EQ(right.getValue(), -21) << c.name;
    }
}

// The wheel over a fader steps 3 dB, 1 dB with Shift; over the gap it moves both and aligns
// them to the lower, in the same steps.
TEST_F(Faders, TheWheelSteps3DbOr1DbWithShiftOnAFaderAndOverTheGap) {
    testing::RealMouse mouse(group);
    left.setValue(-9, juce::dontSendNotification);
    right.setValue(-21, juce::dontSendNotification);
    mouse.wheel(knobOf(left), 0.1f);
    EXPECT_EQ(left.getValue(), -6);
    mouse.wheel(knobOf(left), -0.1f, ModifierKeys::shiftModifier);
    EXPECT_EQ(left.getValue(), -7);
    EXPECT_EQ(right.getValue(), -21);

    const auto gap = group.getLinkZone().getCentre().toFloat();
    mouse.wheel(gap, -0.1f);  // -7 -> -10 and -21 -> -24, aligned to -24
    EXPECT_EQ(left.getValue(), -24);
    EXPECT_EQ(right.getValue(), -24);
    mouse.wheel(gap, 0.1f, ModifierKeys::shiftModifier);
    EXPECT_EQ(left.getValue(), -23);
    EXPECT_EQ(right.getValue(), -23);
}

// A drag lands on the 3 dB grid; with Shift held it may stop on any whole dB.
TEST_F(Faders, ADragStopsOn3DbStepsOrOn1DbStepsWithShift) {
    testing::RealMouse mouse(group);
    const double pixelsPerDb = left.getPositionOfValue(-1) - left.getPositionOfValue(0);
    ASSERT_GT(pixelsPerDb, 4.0);
    for (const bool fine : {false, true}) {
        left.setValue(0, juce::dontSendNotification);
        const auto from = knobOf(left);
        // 7 dB down: 6 on the coarse grid, 7 with Shift.
        const auto to = from + juce::Point<float>(0, static_cast<float>(7 * pixelsPerDb));
        mouse.press(from);
        testing::RealMouse::holdModifiers(fine ? ModifierKeys::shiftModifier : 0);
        mouse.dragTo(from + (to - from) / 2);
        mouse.dragTo(to);
        mouse.release(to);
        testing::RealMouse::holdModifiers(0);
        EXPECT_EQ(left.getValue(), fine ? -7 : -6) << (fine ? "with Shift" : "without Shift");
    }
}

}  // namespace
}  // namespace pellor::panel
