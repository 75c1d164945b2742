#include "panel/face/skin_layout.h"
#include "panel/resources/artwork.h"
#include "panel/resources/panel_style.h"

namespace pellor::panel::art {

juce::Image LevelMeterStrip(int width, int height) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    const juce::Rectangle<float> bounds(0, 0, static_cast<float>(width), static_cast<float>(height));
    DrawFace(g, bounds, 4.0f);
    // The lit segments fill exactly the part the meters cut out of this image.
    const auto cut = skin::MeterStripCut(width, height);
    const juce::Rectangle<float> strip(static_cast<float>(cut.x), static_cast<float>(cut.y), static_cast<float>(cut.width), static_cast<float>(cut.height));
    DrawRecess(g, strip.expanded(2.0f), 2.0f);
    DrawMeterSegments(g, strip, true);
    DrawCaption(g, "dB", {0, 4, bounds.getWidth(), 14}, 9, juce::Justification::centred, colours::kCaptionDim);
    return image;
}

juce::Image FaderKnob(int width, int height, bool highlight) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    const juce::Rectangle<float> cap(0.5f, 0.5f, static_cast<float>(width) - 1.0f, static_cast<float>(height) - 1.0f);
    const float corner = juce::jmax(1.0f, static_cast<float>(width) * 0.12f);
    const auto light = highlight ? juce::Colour(0xffffd9a0) : juce::Colour(0xfffafafa);
    const auto dark = highlight ? juce::Colour(0xffd08a2a) : juce::Colour(0xffb9bcc2);
    g.setGradientFill(juce::ColourGradient(light, cap.getTopLeft(), dark, cap.getBottomLeft(), false));
    g.fillRoundedRectangle(cap, corner);
    // Grip ridges above and below the centre line.
    g.setColour(juce::Colours::black.withAlpha(0.25f));
    for (float f : {0.2f, 0.32f, 0.68f, 0.8f}) g.fillRect(cap.getX() + 2, cap.getY() + cap.getHeight() * f, cap.getWidth() - 4, 0.8f);
    g.setColour(juce::Colours::black.withAlpha(0.8f));
    g.fillRect(cap.getX() + 1, cap.getCentreY() - 0.6f, cap.getWidth() - 2, 1.2f);
    g.setColour(juce::Colours::black.withAlpha(0.5f));
    g.drawRoundedRectangle(cap, corner, 0.8f);
    return image;
}

juce::Image AboutPicture(int width, int height) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    DrawFace(g, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    DrawCaption(g, "PELLOR", {30, 24, 200, 44}, 38, juce::Justification::centredLeft, juce::Colours::white);
    DrawCaption(g, "p3", {196, 24, 80, 44}, 38, juce::Justification::centredLeft, colours::kAccent);
    DrawCaption(g, "USB 2.0 Audio Interface - Control Panel", {32, 74, 320, 18}, 12,
                juce::Justification::centredLeft, colours::kCaption, false);
    DrawCaption(g, "Support and drivers:", {32, 124, 200, 16}, 11, juce::Justification::centredLeft,
                colours::kCaptionDim, false);
    // The support address lies under the About box's link button (67, 143, 140 x 16).
    DrawCaption(g, "zarv-audio.example/111", {67, 143, 140, 16}, 11, juce::Justification::centredLeft,
                colours::kAccent, false);
    // The version line is drawn by the box at (285, 181); the close button covers (116, 171).
    g.setColour(juce::Colours::white.withAlpha(0.08f));
    g.fillRect(270, 20, 1, 170);
    DrawCaption(g, "(C) ZARV", {285, 150, 200, 16}, 10, juce::Justification::centredLeft, colours::kCaptionDim, false);
    return image;
}

juce::Image AboutClose(int width, int height, bool lit) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    const juce::Rectangle<float> area(0, 0, static_cast<float>(width), static_cast<float>(height));
    g.setColour(lit ? colours::kAccent.withAlpha(0.85f) : juce::Colour(0xff3a3d43));
    g.fillRoundedRectangle(area.reduced(0.5f), 3.0f);
    g.setColour(juce::Colours::white.withAlpha(0.25f));
    g.drawRoundedRectangle(area.reduced(0.5f), 3.0f, 1.0f);
    DrawCaption(g, "CLOSE", area, 10, juce::Justification::centred, lit ? juce::Colours::white : colours::kCaption);
    return image;
}

juce::Image TrayIcon(int width, int height) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    const juce::Rectangle<float> area(0, 0, static_cast<float>(width), static_cast<float>(height));
    const auto tile = area.reduced(area.getWidth() * 0.04f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3c4047), tile.getTopLeft(), juce::Colour(0xff15161a),
                                           tile.getBottomLeft(), false));
    g.fillRoundedRectangle(tile, area.getWidth() * 0.18f);
    // Four meter bars in the meters' colours, over the name of the unit.
    const float barWidth = tile.getWidth() * 0.11f;
    const float levels[] = {0.45f, 0.75f, 0.6f, 0.9f};
    const juce::Colour barColours[] = {colours::kLedGreen, colours::kLedAmber, colours::kLedGreen, colours::kLedRed};
    for (int i = 0; i < 4; ++i) {
        const float x = tile.getX() + tile.getWidth() * (0.2f + 0.17f * static_cast<float>(i));
        const float h = tile.getHeight() * 0.45f * levels[i];
        g.setColour(barColours[i]);
        g.fillRoundedRectangle(x, tile.getY() + tile.getHeight() * 0.58f - h, barWidth, h, barWidth * 0.3f);
    }
    DrawCaption(g, "p3", tile.withTrimmedTop(tile.getHeight() * 0.58f), tile.getHeight() * 0.32f,
                juce::Justification::centred, juce::Colours::white);
    return image;
}

}  // namespace pellor::panel::art
