#include "panel/resources/artwork.h"
#include "panel/resources/panel_style.h"
#include "panel/routing/loopback_layout.h"
#include "panel/routing/routemesh_layout.h"

namespace pellor::panel::art {

namespace {

// A patch point: a small jack-like button with its channel number.
void DrawPatchButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& number, bool lit,
                     juce::Colour led) {
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.fillRoundedRectangle(area, 5.0f);
    const auto body = area.reduced(1.5f);
    g.setGradientFill(juce::ColourGradient(lit ? led.darker(0.6f) : juce::Colour(0xff484c53), body.getTopLeft(),
                                           lit ? led.darker(1.4f) : juce::Colour(0xff26282c), body.getBottomLeft(), false));
    g.fillRoundedRectangle(body, 4.0f);
    const auto hole = juce::Rectangle<float>(9, 9).withCentre({body.getX() + 10, body.getCentreY()});
    g.setColour(lit ? led.brighter(0.4f) : juce::Colours::black);
    g.fillEllipse(hole);
    g.setColour(juce::Colours::white.withAlpha(0.25f));
    g.drawEllipse(hole, 1.0f);
    DrawCaption(g, number, body.withTrimmedLeft(16), 13, juce::Justification::centred,
                lit ? juce::Colours::white : colours::kCaption);
}

void DrawToggle(juce::Graphics& g, juce::Rectangle<float> area, bool lit) {
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.fillRoundedRectangle(area, 4.0f);
    const auto body = area.reduced(1.5f);
    g.setColour(juce::Colour(lit ? 0xff2a2d31 : 0xff44484f));
    g.fillRoundedRectangle(body, 3.0f);
    const auto led = juce::Rectangle<float>(10, 10).withCentre(body.getCentre());
    if (lit) {
        g.setColour(colours::kLedAmber.withAlpha(0.35f));
        g.fillEllipse(led.expanded(4));
    }
    g.setColour(lit ? colours::kLedAmber : juce::Colour(0xff3b2f1c));
    g.fillEllipse(led);
}

juce::Colour ColumnColour(const routemesh::ButtonColumn& column) {
    if (column.isDestination) return colours::kAccent;
    if (column.client == 3) return colours::kLedGreen;
    return column.client == 2 ? juce::Colour(0xffffe23a) : colours::kLedRed;
}

}  // namespace

juce::Image RouteMeshSkin(int width, int height, bool on) {
    ScaledCanvas canvas(width, height, routemesh::kDesignWidth, routemesh::kDesignHeight);
    auto& g = canvas.g;

    DrawFace(g, {0, 0, routemesh::kDesignWidth, routemesh::kDesignHeight});
    DrawCaption(g, "RouteMESH", {22, 16, 220, 30}, 24, juce::Justification::centredLeft, juce::Colours::white);
    DrawCaption(g, "drag a source onto a recording input - double-click a cable to remove it", {150, 420, 360, 14},
                9.5f, juce::Justification::centredRight, colours::kCaptionDim, false);

    // Groups: physical inputs, Windows audio, ASIO; each column headed by its role above the
    // row of mute toggles.
    const float top = routemesh::kFirstRowY - 9.0f;
    const float bottom = routemesh::RowY(5) + routemesh::kButtonHeight + 9.0f;
    DrawSection(g, {89, top, 56, bottom - top});
    DrawSection(g, {186, top, 134, bottom - top});
    DrawSection(g, {360, top, 134, bottom - top});
    for (const auto& column : routemesh::kColumns) {
        DrawCaption(g, juce::String(column.header.data(), column.header.size()),
                    {static_cast<float>(column.x) - 22.0f, 56.0f, routemesh::kButtonWidth + 44.0f, 14.0f}, 10);
        for (int n = 0; n < column.count; ++n)
            DrawPatchButton(g, {static_cast<float>(column.x), static_cast<float>(routemesh::RowY(n)),
                                static_cast<float>(routemesh::kButtonWidth), static_cast<float>(routemesh::kButtonHeight)},
                            juce::String(n + 1), on, ColumnColour(column));
    }

    for (const auto& toggle : routemesh::kToggles) {
        const juce::Rectangle<float> area(static_cast<float>(toggle.x), static_cast<float>(toggle.y), routemesh::kToggleWidth, routemesh::kToggleHeight);
        DrawToggle(g, area, on);
        DrawCaption(g, juce::String(toggle.caption.data(), toggle.caption.size()),
                    {area.getRight() + 6, area.getY(), 140, area.getHeight()}, 9.5f, juce::Justification::centredLeft);
    }
    return canvas.image;
}

juce::Image LoopbackSkin(int width, int height, bool on) {
    ScaledCanvas canvas(width, height, loopback::kDesignWidth, loopback::kDesignHeight);
    auto& g = canvas.g;

    DrawFace(g, {0, 0, loopback::kDesignWidth, loopback::kDesignHeight});
    DrawCaption(g, "LOOPBACK", {20, 14, 280, 28}, 20, juce::Justification::centredLeft, juce::Colours::white);
    DrawCaption(g, "what recording channels 3/4 hear", {20, 40, 280, 14}, 9.5f, juce::Justification::centredLeft,
                colours::kCaptionDim, false);

    DrawSection(g, {78, 70, 52, 215});
    DrawSection(g, {248, 180, 52, 105});
    DrawCaption(g, "PLAY", {78, 74, 52, 16}, 10);
    DrawCaption(g, "REC", {248, 184, 52, 16}, 10);
    const auto jack = [&g](loopback::Anchor a, const juce::String& number, bool labelLeft) {
        const auto hole = juce::Rectangle<float>(12, 12).withCentre({static_cast<float>(a.x), static_cast<float>(a.y)});
        g.setColour(juce::Colours::black);
        g.fillEllipse(hole);
        g.setColour(juce::Colours::white.withAlpha(0.35f));
        g.drawEllipse(hole, 1.2f);
        const juce::Rectangle<float> label(labelLeft ? static_cast<float>(a.x) - 24.0f : static_cast<float>(a.x) + 8.0f, static_cast<float>(a.y) - 8.0f, 16.0f, 16.0f);
        DrawCaption(g, number, label, 12, juce::Justification::centred);
    };
    for (int i = 0; i < 4; ++i) jack(loopback::kPlayback[static_cast<size_t>(i)], juce::String(i + 1), true);
    for (int i = 0; i < 2; ++i) jack(loopback::kRecording[static_cast<size_t>(i)], juce::String(i + 3), false);

    const auto button = [&](const loopback::ButtonRect& r, const juce::String& caption) {
        DrawPushButton(g, {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                           static_cast<float>(r.height)},
                       caption, on, colours::kLedGreen);
    };
    button(loopback::kFirstButton, "1/2");
    button(loopback::kSecondButton, "3/4");
    return canvas.image;
}

}  // namespace pellor::panel::art
