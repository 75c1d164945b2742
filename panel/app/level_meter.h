// A bitmap level meter: a lit strip revealed from the bottom over an unlit background, following
// one level byte in memory shared with the core (peak of the last period, 0..127).
#pragma once

#include <cstdint>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class LevelMeter2 : public juce::Component, private juce::Timer {
public:
    static constexpr int kTickMs = 60;
    static constexpr uint8_t maxLevel = 123;  // largest level byte taken into account

    LevelMeter2();

    // Keeps both images as sources and as current images; the meter takes the strip's size.
    void setMeterImages(const juce::Image& strip, const juce::Image& background);

    // Binds the meter to a level byte (null unbinds) and drops the displayed level to 0.
    void setSource(const volatile uint8_t* byte);

    // The displayed level, 0..126 (top of the scale at 128).
    int getPosition() const { return position; }

    // Moves the display one tick towards the level byte: instant rise, fall of 2 per tick
    // while above 2, then 1 per tick. Runs every 60 ms from the meter's timer.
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
};

}  // namespace pellor::panel
