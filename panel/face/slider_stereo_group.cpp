#include "panel/face/slider_stereo_group.h"

#include <algorithm>

namespace pellor::panel {

SliderStereoGroup2::SliderStereoGroup2(juce::Slider& leftSlider, juce::Slider& rightSlider,
                                       ZarvSliderLookAndFeel2& sliderLook, int knobWidth, int knobHeight,
                                       int groupWidth, int groupHeight, int /*gap*/)
    : left(leftSlider),
      right(rightSlider),
      lookAndFeel(sliderLook),
      faderWidthRatio(static_cast<float>(knobWidth) / static_cast<float>(groupWidth)),
      rightFaderXRatio(static_cast<float>(groupWidth - knobWidth) / static_cast<float>(groupWidth)),
      knobHeightRatio(static_cast<float>(knobHeight) / static_cast<float>(groupHeight)) {
    setName("sliderOutGroup");
    for (auto* slider : {&left, &right}) {
        addAndMakeVisible(*slider);
        slider->addListener(this);
    }
}

SliderStereoGroup2::~SliderStereoGroup2() {
    left.removeListener(this);
    right.removeListener(this);
}

void SliderStereoGroup2::resized() {
    const int w = getWidth(), h = getHeight();
    const int faderWidth = static_cast<int>(static_cast<float>(w) * faderWidthRatio);
    lookAndFeel.setKnobSize(faderWidth, static_cast<int>(static_cast<float>(h) * knobHeightRatio));
    left.setBounds(0, 0, faderWidth, h);
    right.setBounds(static_cast<int>(static_cast<float>(w) * rightFaderXRatio), 0, faderWidth, h);
    linkZone = {left.getRight(), left.getY(), right.getX() - left.getRight(), left.getHeight()};
}

void SliderStereoGroup2::mouseMove(const juce::MouseEvent& e) { setHighlight(linkZone.contains(e.getPosition())); }

// The pointer left the group or went onto a fader, which lights its own knob.
void SliderStereoGroup2::mouseExit(const juce::MouseEvent&) { setHighlight(false); }

void SliderStereoGroup2::mouseDown(const juce::MouseEvent& e) {
    dragging = linkZone.contains(e.getPosition());
    if (!dragging) return;
    right.mouseDown(e.getEventRelativeTo(&right));
    left.mouseDown(e.getEventRelativeTo(&left));
}

void SliderStereoGroup2::mouseDrag(const juce::MouseEvent& e) {
    if (!isEnabled() || !dragging) return;
    left.mouseDrag(e.getEventRelativeTo(&left));
    right.mouseDrag(e.getEventRelativeTo(&right));
    link();
}

void SliderStereoGroup2::mouseUp(const juce::MouseEvent& e) {
    dragging = false;
    if (!linkZone.contains(e.getPosition())) return;
    left.mouseUp(e.getEventRelativeTo(&left));
    right.mouseUp(e.getEventRelativeTo(&right));
}

void SliderStereoGroup2::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) {
    if (!isEnabled()) return;
    if (!linkZone.contains(e.getPosition())) {
        setHighlight(false);
        return;
    }
    left.mouseWheelMove(e.getEventRelativeTo(&left), wheel);
    right.mouseWheelMove(e.getEventRelativeTo(&right), wheel);
    link();
}

void SliderStereoGroup2::link() {
    const double value = std::min(left.getValue(), right.getValue());
    right.setValue(value, juce::sendNotificationSync);
    left.setValue(value, juce::sendNotificationSync);
    setHighlight(true);
}

void SliderStereoGroup2::setHighlight(bool on) {
    if (!isEnabled()) return;
    lookAndFeel.setHighlight(on);
    left.sendLookAndFeelChange();
    right.sendLookAndFeelChange();
}

}  // namespace pellor::panel
