#include "panel/face/slider_look_and_feel.h"

#include "panel/face/panel_images.h"
#include "panel/face/skin_layout.h"

namespace pellor::panel {

ZarvSliderLookAndFeel2::ZarvSliderLookAndFeel2() {
    const auto smallOff = LoadPanelImage(images::kKnobSmallOff);
    const auto largeOff = LoadPanelImage(images::kKnobLargeOff);
    const auto smallOn = LoadPanelImage(images::kKnobSmallOn);
    const auto largeOn = LoadPanelImage(images::kKnobLargeOn);
    knobSets[kNormalA] = {smallOff, largeOff, largeOff};
    knobSets[kNormalB] = {smallOff, largeOff, largeOff};
    knobSets[kHighlight] = {smallOn, largeOn, largeOn};
    setKnobSize(skin::kKnobWidth, skin::kKnobHeight);
}

int ZarvSliderLookAndFeel2::sizeClassForWidth(int w) {
    constexpr float largeKnobWidth = skin::kKnobWidth;
    if (static_cast<float>(w) < 0.55f * largeKnobWidth) return 0;
    if (static_cast<float>(w) < 0.65f * largeKnobWidth) return 1;
    return 2;
}

void ZarvSliderLookAndFeel2::setKnobSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    const int sizeClass = sizeClassForWidth(w);
    const auto scaled = [&](Role role) {
        const auto& source = knobSets[role][static_cast<size_t>(sizeClass)];
        return source.isValid() ? source.rescaled(w, h, juce::Graphics::highResamplingQuality) : juce::Image{};
    };
    knobNormal = scaled(kNormalA);
    knobPlain = scaled(kNormalB);
    knobHighlight = scaled(kHighlight);
    if (drawMarker && knobHighlight.isValid()) {
        knobHighlight = knobHighlight.createCopy();  // at the source's size rescaled() shares the cached pixels
        juce::Graphics g(knobHighlight);
        g.setColour(juce::Colour(0xffff0000));
        g.drawLine(1.0f, static_cast<float>(h) / 2.0f, static_cast<float>(w) - 1.0f, static_cast<float>(h) / 2.0f, 0.5f);
    }
}

void ZarvSliderLookAndFeel2::setHighlight(bool on) { knobNormal = on ? knobHighlight : knobPlain; }

void ZarvSliderLookAndFeel2::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height,
                                              float sliderPos, float minSliderPos, float maxSliderPos,
                                              juce::Slider::SliderStyle style, juce::Slider& slider) {
    drawLinearSliderThumb(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void ZarvSliderLookAndFeel2::drawLinearSliderThumb(juce::Graphics& g, int x, int y, int width, int height,
                                                   float sliderPos, float minSliderPos, float maxSliderPos,
                                                   juce::Slider::SliderStyle style, juce::Slider& slider) {
    if (style == juce::Slider::LinearVertical) {
        // Lit under the pointer and while it has the keyboard focus.
        const bool hot = slider.isEnabled() && (slider.isMouseOverOrDragging() || slider.hasKeyboardFocus(false));
        const auto& knob = hot ? knobHighlight : knobNormal;
        if (knob.isValid()) g.drawImageAt(knob, x, static_cast<int>(sliderPos - static_cast<float>(knobNormal.getHeight()) / 2));
        return;
    }
    if (style == juce::Slider::LinearHorizontal) return;
    LookAndFeel_V4::drawLinearSliderThumb(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos,
                                          style, slider);
}

int ZarvSliderLookAndFeel2::getSliderThumbRadius(juce::Slider&) { return knobNormal.getHeight() / 2; }

}  // namespace pellor::panel
