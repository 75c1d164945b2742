// Meter ballistics and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "panel/face/level_meter.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

class Meter : public ::testing::Test {
protected:
    Meter() { meter.setSource(&level); }

    int tick(uint8_t byte) {
        level = byte;
        meter.timerCallback();
        return meter.getPosition();
    }

    volatile uint8_t level = 0;
    LevelMeter2 meter;
};

TEST_F(Meter, RisesAtOnceAndFallsFromTheTopToZeroIn64Ticks) {
    EXPECT_EQ(tick(123), 126);
    std::vector<int> fall;
    while (meter.getPosition() > 0 && fall.size() < 200) fall.push_back(tick(0));
    ASSERT_EQ(fall.size(), 64u);
    EXPECT_EQ(fall[0], 124);
    EXPECT_EQ(fall[61], 2);
    EXPECT_EQ(fall[62], 1);
    EXPECT_EQ(fall[63], 0);
}

TEST_F(Meter, ByteAbove127IsSilence) {
    tick(123);
    EXPECT_EQ(tick(200), 124);
    EXPECT_EQ(tick(255), 122);
}

TEST_F(Meter, LevelsAreClippedAt123) {
    EXPECT_EQ(tick(127), 126);
    EXPECT_EQ(LevelMeter2::targetForLevel(123), 126);
    EXPECT_EQ(LevelMeter2::targetForLevel(0), 0);
    EXPECT_EQ(LevelMeter2::targetForLevel(1), 18);  // 26.33745 x ln 2
}

TEST_F(Meter, NewSourceStartsFromZeroAndNoSourceHoldsStill) {
    tick(100);
    meter.setSource(&level);
    EXPECT_EQ(meter.getPosition(), 0);
    meter.setSource(nullptr);
    level = 120;
    meter.timerCallback();
    EXPECT_EQ(meter.getPosition(), 0);
}

TEST_F(Meter, PaintsTheLitStripFromTheBottomUp) {
    juce::Image strip(juce::Image::RGB, 4, 128, true);
    strip.clear(strip.getBounds(), juce::Colours::red);
    juce::Image background(juce::Image::RGB, 4, 128, true);
    background.clear(background.getBounds(), juce::Colours::black);
    meter.setMeterImages(strip, background);
    EXPECT_EQ(meter.getBounds().getWidth(), 4);

    tick(12);  // 26.33745 x ln 13 = 67.55 -> 67 of 128: lit from y = 128 - 67 = 61
    ASSERT_EQ(meter.getPosition(), 67);
    juce::Image shot(juce::Image::RGB, 4, 128, true);
    juce::Graphics g(shot);
    meter.paintEntireComponent(g, false);
    EXPECT_EQ(shot.getPixelAt(1, 60), juce::Colours::black);
    EXPECT_EQ(shot.getPixelAt(1, 61), juce::Colours::red);
    EXPECT_EQ(shot.getPixelAt(1, 127), juce::Colours::red);
}

// The highest level stays marked for 25 ticks (1.5 s) after the strip fell from it, then falls
// as the strip does; a higher level takes it at once.
TEST_F(Meter, PeakHoldsFor25TicksThenFalls) {
    tick(60);
    const int top = meter.getPeakPosition();
    ASSERT_EQ(top, meter.getPosition());
    for (int i = 0; i < LevelMeter2::kPeakHoldTicks; ++i) {
        tick(0);
        ASSERT_EQ(meter.getPeakPosition(), top) << "tick " << i;
    }
    EXPECT_LT(meter.getPosition(), top);
    EXPECT_EQ(tick(0) >= 0 ? meter.getPeakPosition() : -1, top - 2);
    tick(123);
    EXPECT_EQ(meter.getPeakPosition(), 126);
    while (meter.getPeakPosition() > 0) tick(0);
    EXPECT_EQ(meter.getPosition(), 0);
}

// A level at the top of the scale lights the clip light; it stays lit however low the level
// falls, until the meter is clicked; a new source starts with it out. A byte above 127 is no
// signal and lights nothing.
TEST_F(Meter, ClipLightLatchesUntilTheMeterIsClicked) {
    juce::Image strip(juce::Image::RGB, 8, 160, true);
    meter.setMeterImages(strip, strip);
    const auto clipPixel = [&] {
        juce::Image shot(juce::Image::RGB, 8, 160, true);
        juce::Graphics g(shot);
        meter.paintEntireComponent(g, false);
        return shot.getPixelAt(4, 1);
    };
    for (const uint8_t byte : {uint8_t{0}, uint8_t{122}, uint8_t{200}, uint8_t{255}}) tick(byte);
    EXPECT_FALSE(meter.isClipLit());
    EXPECT_EQ(clipPixel(), juce::Colour(LevelMeter2::kClipOffColour));

    tick(123);
    for (int i = 0; i < 100; ++i) tick(0);
    EXPECT_TRUE(meter.isClipLit());
    EXPECT_EQ(clipPixel(), juce::Colour(LevelMeter2::kClipLitColour));
    {
        testing::RealMouse mouse(meter);
        mouse.press({4.0f, 80.0f});
        mouse.release({4.0f, 80.0f});
    }
    EXPECT_FALSE(meter.isClipLit());
    EXPECT_EQ(clipPixel(), juce::Colour(LevelMeter2::kClipOffColour));

    tick(127);
    ASSERT_TRUE(meter.isClipLit());
    meter.setSource(&level);
    EXPECT_FALSE(meter.isClipLit());
}

}  // namespace
}  // namespace pellor::panel
