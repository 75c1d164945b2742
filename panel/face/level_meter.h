// A bitmap level meter: a lit strip revealed from the bottom over an unlit background, following
// one level byte in memory shared with the core (peak of the last period, 0..127). The highest
// level of the last 1.5 s stays marked above the strip, and a clip light at the top lights
// when the level reaches the top of the scale and stays lit until the meter is clicked.
#pragma once

#include <algorithm>
#include <cstdint>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class LevelMeter2 : public juce::Component, public juce::SettableTooltipClient, private juce::Timer {
public:
    static constexpr int kTickMs = 60;
    static constexpr uint8_t maxLevel = 123;  // largest level byte taken into account
    static constexpr int kPeakHoldTicks = 25;  // 1.5 s at 60 ms a tick
    static constexpr juce::uint32 kPeakColour = 0xfff0f0f0;
    static constexpr juce::uint32 kClipLitColour = 0xffff2020;
    static constexpr juce::uint32 kClipOffColour = 0xff3a1414;

    LevelMeter2();

    // Keeps both images as sources and as current images; the meter takes the strip's size.
    void setMeterImages(const juce::Image& strip, const juce::Image& background);

    // Binds the meter to a level byte (null unbinds), drops the displayed level and the held
    // peak to 0 and puts the clip light out.
    void setSource(const volatile uint8_t* byte);

    // The displayed level, 0..126 (top of the scale at 128).
    int getPosition() const { return position; }
    // The held peak on the same scale, and whether the clip light is lit.
    int getPeakPosition() const { return peak; }
    bool isClipLit() const { return clipLit; }
    // A click puts the clip light out.
    void mouseDown(const juce::MouseEvent&) override;
    // Height in pixels of the clip light at the top of the meter.
    int clipLightHeight() const { return std::max(2, getHeight() / 40); }

    // Moves the display one tick towards the level byte: instant rise, fall of 2 per tick
    // while above 2, then 1 per tick. The peak follows a rise at once, holds for 25 ticks, then
    // falls the same way. A byte of 123 or more (the top of the scale) lights the clip light.
    // Runs every 60 ms from the meter's timer.
    void timerCallback() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // Cuts the lit strip out of the 53 x 329 level-meter image: the part between its frame.
    static juce::Rectangle<int> stripCut(int sourceWidth, int sourceHeight);

    // The display level for a level byte: 26.33745 * ln(level + 1), so 123 reaches 126 of 128.
    // A byte above 127 (negative as a signed byte) is no signal and gives -1.
    static int targetForLevel(uint8_t levelByte);

private:
    juce::Image strip, stripSource;
    juce::Image background, backgroundSource;
    const volatile uint8_t* source = nullptr;
    int position = 0;
    int litTop = 0;
    int peak = 0;
    int peakHold = 0;  // ticks the peak still stays
    bool clipLit = false;
};

}  // namespace pellor::panel
