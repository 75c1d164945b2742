// Drawing vocabulary of the panel's artwork: one dark hardware-panel look shared by every image
// the generator renders. All sizes are in the units of the graphics context they draw into.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellor::panel::art {

namespace colours {
inline const juce::Colour kPanelTop{0xff34373c};
inline const juce::Colour kPanelBottom{0xff1c1d20};
inline const juce::Colour kCaption{0xffc9ccd2};
inline const juce::Colour kCaptionDim{0xff8a8f98};
inline const juce::Colour kAccent{0xff4fb3ff};
inline const juce::Colour kLedGreen{0xff37e05a};
inline const juce::Colour kLedAmber{0xffffb02e};
inline const juce::Colour kLedRed{0xffff3b30};
inline const juce::Colour kRecess{0xff0d0e10};
}  // namespace colours

// A transparent image of width x height whose graphics context draws in design units of
// designWidth x designHeight.
struct ScaledCanvas {
    ScaledCanvas(int width, int height, int designWidth, int designHeight)
        : image(juce::Image::ARGB, width, height, true), g(image) {
        g.addTransform(juce::AffineTransform::scale(static_cast<float>(width) / static_cast<float>(designWidth),
                                                    static_cast<float>(height) / static_cast<float>(designHeight)));
    }
    juce::Image image;
    juce::Graphics g;
};

juce::Font CaptionFont(float height, bool bold = true);

// Brushed dark face with a bevelled edge.
void DrawFace(juce::Graphics& g, juce::Rectangle<float> area, float corner = 0.0f);
// A slightly raised plate that groups controls.
void DrawSection(juce::Graphics& g, juce::Rectangle<float> area);
// A sunken well for meters and readouts.
void DrawRecess(juce::Graphics& g, juce::Rectangle<float> area, float corner = 3.0f);
void DrawScrew(juce::Graphics& g, juce::Point<float> centre, float radius);
void DrawCaption(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height,
                 juce::Justification justification = juce::Justification::centred,
                 juce::Colour colour = colours::kCaption, bool bold = true);
// A hardware push button with its caption and an LED bar; `lit` draws it pressed with the LED on.
void DrawPushButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& caption, bool lit,
                    juce::Colour led);
// The column of unlit or lit LED segments of a level meter, green at the bottom to red at the top.
void DrawMeterSegments(juce::Graphics& g, juce::Rectangle<float> area, bool lit);

}  // namespace pellor::panel::art
