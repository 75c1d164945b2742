#include "panel/resources/panel_style.h"

namespace pellor::panel::art {

juce::Font CaptionFont(float height, bool bold) {
    return juce::Font("DejaVu Sans", height, bold ? juce::Font::bold : juce::Font::plain);
}

void DrawFace(juce::Graphics& g, juce::Rectangle<float> area, float corner) {
    g.setGradientFill(juce::ColourGradient(colours::kPanelTop, area.getTopLeft(), colours::kPanelBottom,
                                           area.getBottomLeft(), false));
    g.fillRoundedRectangle(area, corner);
    // Fine horizontal brushing, a little lighter and darker in turn.
    juce::Random random(7);
    for (float y = area.getY() + 1; y < area.getBottom() - 1; y += 2.0f) {
        g.setColour(juce::Colours::white.withAlpha(0.012f + random.nextFloat() * 0.02f));
        g.drawHorizontalLine(static_cast<int>(y), area.getX() + 2, area.getRight() - 2);
    }
    g.setColour(juce::Colours::white.withAlpha(0.18f));
    g.drawRoundedRectangle(area.reduced(0.5f), corner, 1.0f);
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.drawRoundedRectangle(area.reduced(1.5f), corner, 1.0f);
}

void DrawSection(juce::Graphics& g, juce::Rectangle<float> area) {
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff2c2f34), area.getTopLeft(), juce::Colour(0xff222428),
                                           area.getBottomLeft(), false));
    g.fillRoundedRectangle(area, 6.0f);
    g.setColour(juce::Colours::black.withAlpha(0.55f));
    g.drawRoundedRectangle(area, 6.0f, 1.2f);
    g.setColour(juce::Colours::white.withAlpha(0.07f));
    g.drawRoundedRectangle(area.reduced(1.2f), 5.0f, 1.0f);
}

void DrawRecess(juce::Graphics& g, juce::Rectangle<float> area, float corner) {
    g.setColour(colours::kRecess);
    g.fillRoundedRectangle(area, corner);
    g.setGradientFill(juce::ColourGradient(juce::Colours::black.withAlpha(0.7f), area.getTopLeft(),
                                           juce::Colours::transparentBlack, area.getTopLeft().translated(0, 6), false));
    g.fillRoundedRectangle(area, corner);
    g.setColour(juce::Colours::white.withAlpha(0.12f));
    g.drawRoundedRectangle(area.expanded(0.5f), corner, 1.0f);
}

void DrawScrew(juce::Graphics& g, juce::Point<float> centre, float radius) {
    const auto head = juce::Rectangle<float>(radius * 2, radius * 2).withCentre(centre);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff9aa0a8), head.getTopLeft(), juce::Colour(0xff3a3d42),
                                           head.getBottomRight(), false));
    g.fillEllipse(head);
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.drawEllipse(head, 0.8f);
    g.drawLine(centre.x - radius * 0.6f, centre.y, centre.x + radius * 0.6f, centre.y, radius * 0.3f);
}

void DrawCaption(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height,
                 juce::Justification justification, juce::Colour colour, bool bold) {
    g.setFont(CaptionFont(height, bold));
    // A faint dark shadow one unit below keeps the engraving legible on the brushed face.
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.drawText(text, area.translated(0, 0.8f), justification, false);
    g.setColour(colour);
    g.drawText(text, area, justification, false);
}

void DrawPushButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& caption, bool lit,
                    juce::Colour led) {
    const auto body = area.reduced(1.5f);
    g.setColour(juce::Colours::black.withAlpha(0.65f));
    g.fillRoundedRectangle(area, 5.0f);
    const auto top = lit ? juce::Colour(0xff2a2d31) : juce::Colour(0xff4a4e55);
    const auto bottom = lit ? juce::Colour(0xff3a3e44) : juce::Colour(0xff2a2c30);
    g.setGradientFill(juce::ColourGradient(top, body.getTopLeft(), bottom, body.getBottomLeft(), false));
    g.fillRoundedRectangle(body, 4.0f);
    g.setColour(juce::Colours::white.withAlpha(lit ? 0.05f : 0.18f));
    g.drawRoundedRectangle(body.reduced(0.5f), 4.0f, 1.0f);

    const float ledHeight = juce::jmax(2.0f, body.getHeight() * 0.09f);
    const auto ledBar = juce::Rectangle<float>(body.getWidth() * 0.5f, ledHeight)
                            .withCentre({body.getCentreX(), body.getY() + body.getHeight() * 0.2f});
    if (lit) {
        g.setColour(led.withAlpha(0.35f));
        g.fillRoundedRectangle(ledBar.expanded(3.0f, 2.5f), 3.0f);
    }
    g.setColour(lit ? led : led.darker(2.2f).withSaturation(0.4f));
    g.fillRoundedRectangle(ledBar, ledHeight / 2);

    const auto textArea = body.withTrimmedTop(body.getHeight() * 0.32f);
    DrawCaption(g, caption, textArea, juce::jmin(13.0f, body.getHeight() * 0.36f), juce::Justification::centred,
                lit ? juce::Colours::white : colours::kCaption);
}

void DrawMeterSegments(juce::Graphics& g, juce::Rectangle<float> area, bool lit) {
    constexpr float kSegment = 3.0f, kGap = 1.0f;
    const juce::ColourGradient scale(colours::kLedRed, area.getTopLeft(), colours::kLedGreen, area.getBottomLeft(), false);
    juce::ColourGradient ramp = scale;
    ramp.addColour(0.25, colours::kLedAmber);
    ramp.addColour(0.45, juce::Colour(0xffb8f03a));
    for (float y = area.getBottom() - kSegment; y >= area.getY(); y -= kSegment + kGap) {
        const auto proportion = (y - area.getY()) / area.getHeight();
        const auto colour = ramp.getColourAtPosition(proportion);
        g.setColour(lit ? colour : colour.darker(2.6f).withMultipliedSaturation(0.35f));
        g.fillRect(juce::Rectangle<float>(area.getX(), y, area.getWidth(), kSegment));
    }
}

}  // namespace pellor::panel::art
