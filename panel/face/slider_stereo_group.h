// The two output faders side by side. The gap between them is a link zone: hovering it lights
// both knobs, dragging or turning the wheel there moves both and then aligns them to the more
// attenuated value.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/slider_look_and_feel.h"

namespace pellor::panel {

class SliderStereoGroup2 : public juce::Component, public juce::SettableTooltipClient, private juce::Slider::Listener {
public:
    // The sliders belong to the caller and become visible children of the group. The design
    // sizes give the knob and group sizes at scale 1; the gap follows from them, so `gap` only
    // documents the caller's artwork.
    SliderStereoGroup2(juce::Slider& left, juce::Slider& right, ZarvSliderLookAndFeel2& lookAndFeel,
                       int knobWidth, int knobHeight, int groupWidth, int groupHeight, int gap);
    ~SliderStereoGroup2() override;

    void resized() override;
    void mouseMove(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    juce::Rectangle<int> getLinkZone() const { return linkZone; }

private:
    void sliderValueChanged(juce::Slider*) override {}
    // Sets both faders to the lower of their values (right first), with notification.
    void link();
    void setHighlight(bool on);

    juce::Slider& left;
    juce::Slider& right;
    ZarvSliderLookAndFeel2& lookAndFeel;
    bool dragging = false;
    juce::Rectangle<int> linkZone;
    const float faderWidthRatio;   // fader width over group width
    const float rightFaderXRatio;  // right fader's x over group width
    const float knobHeightRatio;   // knob height over group height
};

}  // namespace pellor::panel
