// The output faders' look: no track, only a knob image, which switches to a highlight image
// while the pointer is over the fader or over the gap that links both faders.
#pragma once

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class ZarvSliderLookAndFeel2 : public juce::LookAndFeel_V4 {
public:
    ZarvSliderLookAndFeel2();

    // Picks the knob images of the size class that fits a w x h knob and rescales them to it.
    void setKnobSize(int w, int h);
    // The knob drawn for faders that are not hovered: the highlight knob or the plain one.
    void setHighlight(bool on);

    // Size class for a knob w pixels wide: 0 (small images) below 0.55 x 22, else 1 or 2.
    static int sizeClassForWidth(int w);

    void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                          float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                          juce::Slider&) override;
    void drawLinearSliderThumb(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                               juce::Slider&) override;
    int getSliderThumbRadius(juce::Slider&) override;

    const juce::Image& currentNormalKnob() const { return knobNormal; }
    const juce::Image& highlightKnob() const { return knobHighlight; }

    bool drawMarker = true;  // red centre line on the highlight knob

private:
    enum Role { kNormalA, kNormalB, kHighlight };
    std::array<std::array<juce::Image, 3>, 3> knobSets;  // [role][size class]
    juce::Image knobNormal, knobPlain, knobHighlight;
};

}  // namespace pellor::panel
