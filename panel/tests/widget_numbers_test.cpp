// The numbers that shape the widgets: cuts, rounding, font fitting, size rules and the link step.
#include <gtest/gtest.h>

#include "panel/face/about_window.h"
#include "panel/face/border_bounds_constrainer.h"
#include "panel/face/db_label_look_and_feel.h"
#include "panel/face/image_button.h"
#include "panel/face/level_meter.h"
#include "panel/face/menu_bar_look_and_feel.h"
#include "panel/face/skin_layout.h"
#include "panel/face/slider_look_and_feel.h"
#include "panel/face/slider_stereo_group.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

TEST(MeterStripCut, TakesTheLitStripOutOfTheLevelMeterImage) {
    EXPECT_EQ(LevelMeter2::stripCut(53, 329), juce::Rectangle<int>(19, 23, 19, 288));
}

TEST(ZARVImageButton, ScaledBoundsRoundHalfToEvenAndRoundTheScaledSize) {
    struct Case {
        int x, y, w, h;
        double sx, sy;
        juce::Rectangle<int> expected;
    };
    const Case cases[] = {
        {99, 113, 36, 30, 1.0, 1.0, {99, 113, 36, 30}},
        {5, 7, 4, 4, 0.5, 0.5, {2, 4, 2, 2}},     // 2.5 -> 2 and 3.5 -> 4: ties go to even
        {3, 3, 3, 3, 0.5, 0.5, {2, 2, 2, 2}},     // width round(3.0 - 1.5) = 2, not 3 - 2
        {1, 1, 2, 2, 0.75, 0.75, {1, 1, 2, 2}},   // width round(2.25 - 0.75) = 2, not 2 - 1
        {448, 343, 36, 30, 0.5, 0.5, {224, 172, 18, 15}},
    };
    for (const auto& c : cases) {
        ZARVImageButton button("b");
        button.setDesignBounds(c.x, c.y, c.w, c.h);
        EXPECT_EQ(button.getScaledBounds(c.sx, c.sy), c.expected) << c.x << "," << c.y << " at " << c.sx;
    }
    ZARVImageButton shifted("b");
    shifted.setDesignBounds(10, 10, 4, 4);
    shifted.yOffset = 24;
    EXPECT_EQ(shifted.getScaledBounds(1.0, 1.0), juce::Rectangle<int>(10, 34, 4, 4));
}

TEST(ZARVdBLabelLookAndFeel, FontIsTheLargestThatFitsTheReferenceText) {
    ZARVdBLabelLookAndFeel look;
    juce::Label label;
    label.setSize(40, 20);
    const float height = look.getLabelFont(label).getHeight();
    const auto widthAt = [](float h) { return juce::Font(h).getStringWidthFloat("-63.5 dB"); };
    EXPECT_LT(height, 20.0f);
    EXPECT_LE(widthAt(height), 40.0f);
    EXPECT_GT(widthAt(height + 1.0f), 40.0f);

    label.setSize(400, 20);
    EXPECT_EQ(look.getLabelFont(label).getHeight(), 20.0f);
    // A label that has not been laid out yet still gets a usable font, and the search ends.
    label.setSize(0, 0);
    EXPECT_EQ(look.getLabelFont(label).getHeight(), 1.0f);
}

TEST(BorderBoundsConstrainer, KeepsTheSkinAreaAtItsAspectRatioAndMinimumWidth) {
    BorderBoundsConstrainer constrainer;
    constrainer.frameBorder = juce::BorderSize<int>(30, 8, 8, 8);
    constrainer.extraTopHeight = 24;
    constrainer.setFixedAspectRatio(382.0 / 411.0);
    constrainer.setSizeLimits(255, 274, 510, 548);

    for (int proposedWidth : {100, 300, 400, 900}) {
        juce::Rectangle<int> bounds(50, 60, proposedWidth, 500);
        constrainer.checkBounds(bounds, {50, 60, 398, 473}, {}, false, false, true, true);
        EXPECT_EQ(bounds.getPosition(), juce::Point<int>(50, 60));
        const int skinWidth = bounds.getWidth() - 16;
        const int skinHeight = bounds.getHeight() - 38 - 24;
        EXPECT_GE(skinWidth, 255) << proposedWidth;
        EXPECT_LE(skinWidth, 510) << proposedWidth;
        EXPECT_NEAR(static_cast<double>(skinWidth) / skinHeight, 382.0 / 411.0, 0.01) << proposedWidth;
    }
}

TEST(ZarvSliderLookAndFeel2, NarrowKnobsUseTheSmallImages) {
    struct Case {
        int width, sizeClass;
    };
    for (const auto c : {Case{11, 0}, Case{12, 0}, Case{13, 1}, Case{14, 1}, Case{15, 2}, Case{22, 2}})
        EXPECT_EQ(ZarvSliderLookAndFeel2::sizeClassForWidth(c.width), c.sizeClass) << c.width;
}

class LinkedFaders : public ::testing::Test {
protected:
    LinkedFaders() {
        for (auto* slider : {&left, &right}) {
            slider->setSliderStyle(juce::Slider::LinearVertical);
            slider->setTextBoxStyle(juce::Slider::NoTextBox, false, 0, 0);
            slider->setRange(-45.0, 0.0, 3.0);
            slider->setLookAndFeel(&look);
        }
        group.setBounds(0, 0, skin::kOutputFaders.width, skin::kOutputFaders.height);
        left.setValue(-9.0);
        right.setValue(-21.0);
    }
    ~LinkedFaders() override {
        left.setLookAndFeel(nullptr);
        right.setLookAndFeel(nullptr);
    }

    ZarvSliderLookAndFeel2 look;
    juce::Slider left, right;
    SliderStereoGroup2 group{left, right, look, 22, 33, 56, 323, 11};
};

TEST_F(LinkedFaders, GapLiesBetweenTheFaders) {
    EXPECT_EQ(group.getLinkZone(), juce::Rectangle<int>(21, 0, 12, 319));
}

// Over the gap the wheel moves both faders a step and aligns them to the lower; anywhere else
// in the group it leaves them alone. Each case starts from -9 / -21 dB on fresh faders (a
// slider takes one wheel event per moment).
struct WheelCase {
    const char* name;
    bool overGap;  // else at (2, 100), on the left fader's track
    float deltaY;
    double left, right;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class LinkedFadersWheel : public LinkedFaders, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(LinkedFadersWheel, OverTheGapMovesBothThenAlignsToTheLowerAndElsewhereNothing) {
    const WheelCase& c = GetParam();
    const juce::Point<float> at = c.overGap ? group.getLinkZone().getCentre().toFloat() : juce::Point<float>(2.0f, 100.0f);
    juce::MouseWheelDetails wheel{0.0f, c.deltaY, false, false, false};
    group.mouseWheelMove(testing::MouseAt(group, at, false), wheel);
    EXPECT_EQ(left.getValue(), c.left);
    EXPECT_EQ(right.getValue(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Steps, LinkedFadersWheel,
                         ::testing::Values(WheelCase{"DownOverTheGap", true, -0.1f, -24.0, -24.0},  // -9 -> -12, -21 -> -24
                                           WheelCase{"UpOverTheGap", true, 0.1f, -18.0, -18.0},     // -9 -> -6, -21 -> -18
                                           WheelCase{"OutsideTheGap", false, -0.1f, -9.0, -21.0}),
                         [](const ::testing::TestParamInfo<WheelCase>& test) { return std::string(test.param.name); });

TEST_F(LinkedFaders, GapHighlightGoesWhenThePointerLeavesTheGroupOrGoesOntoAFader) {
    struct Case {
        const char* name;
        juce::Point<float> leaveTo;  // in the group's coordinates
    };
    const Case cases[] = {{"out of the window", {-40.0f, -40.0f}}, {"onto the left fader", {5.0f, 150.0f}}};
    for (const auto& c : cases) {
        testing::RealMouse mouse(group);
        mouse.moveTo(group.getLinkZone().getCentre().toFloat());
        ASSERT_TRUE(look.currentNormalKnob() == look.highlightKnob()) << c.name;
        mouse.moveTo(c.leaveTo);
        EXPECT_FALSE(look.currentNormalKnob() == look.highlightKnob()) << c.name;
    }
}

TEST(PopupMenuLookandFeel, RouteMeshTitleIsGreyOnlyWhileMarked) {
    PopupMenuLookandFeel look;
    bool marked = false;
    look.routingMarked = [&marked] { return marked; };
    juce::MenuBarComponent bar;
    const auto cornerOf = [&](const juce::String& title) {
        juce::Image item(juce::Image::RGB, 80, 24, true);
        juce::Graphics g(item);
        look.drawMenuBarBackground(g, 80, 24, false, bar);
        look.drawMenuBarItem(g, 80, 24, 1, title, false, false, false, bar);
        return item.getPixelAt(1, 1);
    };
    EXPECT_EQ(cornerOf("RouteMESH"), juce::Colour(0xffd3d3d3));
    marked = true;
    EXPECT_EQ(cornerOf("RouteMESH"), juce::Colour(0xff808080));
    EXPECT_EQ(cornerOf("Options"), juce::Colour(0xffd3d3d3));
}

TEST(AboutWindow, TakesThePictureSizeAndPlacesItsCloseButton) {
    AboutWindow about("Pellor p3 v1.1.0", 285, 181);
    EXPECT_EQ(about.getBounds(), juce::Rectangle<int>(0, 0, 531, 212));
    EXPECT_EQ(about.getCloseButton().getBounds(), juce::Rectangle<int>(116, 171, 48, 17));
}

}  // namespace
}  // namespace pellor::panel
