#include "panel/face/skin_layout.h"
#include "panel/resources/artwork.h"
#include "panel/resources/panel_style.h"

namespace pellor::panel::art {

namespace {

juce::Rectangle<float> Area(const skin::ControlRect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width), static_cast<float>(r.height)};
}

// The height of `db` on a meter's scale.
float MeterY(const skin::ControlRect& meter, int db) {
    return static_cast<float>(meter.y + meter.height) - static_cast<float>(meter.height) * skin::MeterFractionForDb(static_cast<float>(db));
}

void DrawHeader(juce::Graphics& g) {
    DrawCaption(g, "PELLOR", {28, 22, 200, 34}, 30, juce::Justification::centredLeft, juce::Colours::white);
    DrawCaption(g, "p3", {158, 22, 60, 34}, 30, juce::Justification::centredLeft, colours::kAccent);
    DrawCaption(g, "USB 2.0 AUDIO INTERFACE - 4 IN / 4 OUT", {30, 58, 300, 14}, 9.5f,
                juce::Justification::centredLeft, colours::kCaptionDim);
    // A power LED at the right of the header.
    const auto led = Area(skin::kPowerLed);
    g.setColour(colours::kLedGreen.withAlpha(0.3f));
    g.fillEllipse(led);
    g.setColour(colours::kLedGreen);
    g.fillEllipse(led.reduced(3.0f));
    DrawCaption(g, "POWER", {420, 48, 76, 12}, 8, juce::Justification::centred, colours::kCaptionDim);
}

// A sunken meter well with ticks at the printed dB levels on the side given by `scaleLeft`.
void DrawMeter(juce::Graphics& g, const skin::ControlRect& meter, bool scaleLeft) {
    const auto area = Area(meter);
    DrawRecess(g, area.expanded(2.0f), 2.0f);
    DrawMeterSegments(g, area.reduced(1.0f, 2.0f), false);
    g.setColour(colours::kCaptionDim);
    const float tickX = scaleLeft ? area.getX() - 7 : area.getRight() + 3;
    for (const int db : skin::kMeterScaleDb)
        g.fillRect(tickX, MeterY(meter, db) - 0.5f, 4.0f, 1.0f);
}

// The dB figures of a meter scale, centred on `centreX`.
void DrawMeterFigures(juce::Graphics& g, const skin::ControlRect& meter, float centreX) {
    for (const int db : skin::kMeterScaleDb)
        DrawCaption(g, juce::String(db), {centreX - 10, MeterY(meter, db) - 4, 20, 8}, 7.0f,
                    juce::Justification::centred, colours::kCaption, false);
}

void DrawFaderSlots(juce::Graphics& g) {
    const auto group = Area(skin::kOutputFaders);
    const float faderWidth = group.getWidth() * skin::kKnobWidth / skin::kFaderGroupWidth;
    const float knobHalf = group.getHeight() * skin::kKnobHeight / skin::kFaderGroupHeight / 2;
    for (float x : {group.getX() + faderWidth / 2,
                    group.getX() + group.getWidth() * (skin::kFaderGroupWidth - skin::kKnobWidth) / skin::kFaderGroupWidth +
                        faderWidth / 2}) {
        DrawRecess(g, {x - 2.5f, group.getY() + knobHalf - 4, 5.0f, group.getHeight() - 2 * knobHalf + 8}, 2.5f);
    }
    // Link-zone scale from 0 (top) to -45 (bottom): a tick every 3 dB, the figure every 9 dB.
    const float top = group.getY() + knobHalf, bottom = group.getBottom() - knobHalf;
    g.setColour(colours::kCaptionDim);
    for (int step = 0; step <= 15; ++step) {
        const float y = top + (bottom - top) * static_cast<float>(step) / 15.0f;
        if (step % 3 == 0) {
            DrawCaption(g, juce::String(-3 * step), {group.getCentreX() - 8, y - 4, 16, 8}, 6.5f,
                        juce::Justification::centred, colours::kCaption, false);
            g.setColour(colours::kCaptionDim);
        } else {
            g.fillRect(group.getCentreX() - 2.0f, y - 0.5f, 4.0f, 1.0f);
        }
    }
}

void DrawReadout(juce::Graphics& g, const skin::ControlRect& r) { DrawRecess(g, Area(r).reduced(4.0f, 5.0f), 4.0f); }

void DrawDesign(juce::Graphics& g, bool on) {
    const juce::Rectangle<float> face(0, 0, skin::kDesignWidth, skin::kDesignHeight);
    DrawFace(g, face);
    for (auto corner : {juce::Point<float>(12, 12), {498, 12}, {12, 536}, {498, 536}}) DrawScrew(g, corner, 5);
    DrawHeader(g);

    // INPUT: mode buttons and the two input meters; OUTPUT: faders, meters, readouts and mute.
    DrawSection(g, {20, 92, 240, 382});
    DrawSection(g, {276, 92, 214, 442});
    DrawCaption(g, "INPUT", {165, 100, 92, 22}, 14);
    DrawCaption(g, "MODE", {34, 100, 83, 22}, 11, juce::Justification::centred, colours::kCaptionDim);
    DrawCaption(g, "OUTPUT", {330, 96, 122, 18}, 14);
    DrawCaption(g, "L", {183, 424, 20, 14}, 10, juce::Justification::centred, colours::kCaptionDim);
    DrawCaption(g, "R", {219, 424, 20, 14}, 10, juce::Justification::centred, colours::kCaptionDim);
    DrawCaption(g, "L", {337, 424, 20, 14}, 10, juce::Justification::centred, colours::kCaptionDim);
    DrawCaption(g, "R", {424, 424, 20, 14}, 10, juce::Justification::centred, colours::kCaptionDim);

    DrawPushButton(g, Area(skin::kLineButton), "LINE", on, colours::kLedGreen);
    DrawPushButton(g, Area(skin::kMicButton), "MIC", on, colours::kLedGreen);
    DrawPushButton(g, Area(skin::kPhantomButton), "48V", on, colours::kLedRed);
    DrawPushButton(g, Area(skin::kHizButton), "HI-Z", on, colours::kLedGreen);
    DrawPushButton(g, Area(skin::kMicHizButton), "MIC/HI-Z", on, colours::kLedGreen);
    DrawPushButton(g, Area(skin::kMuteOutButton), "MUTE", on, colours::kLedRed);

    DrawMeter(g, skin::kInputMeterLeft, true);
    DrawMeter(g, skin::kInputMeterRight, false);
    DrawMeter(g, skin::kOutputMeterLeft, true);
    DrawMeter(g, skin::kOutputMeterRight, false);
    // Figures between the input meters and to the left of the output meters.
    DrawMeterFigures(g, skin::kInputMeterLeft, (skin::kInputMeterLeft.x + skin::kInputMeterLeft.width +
                                                skin::kInputMeterRight.x) / 2.0f);
    DrawMeterFigures(g, skin::kOutputMeterLeft, skin::kOutputMeterLeft.x - 17.0f);
    DrawFaderSlots(g);

    DrawCaption(g, "SAMPLE RATE", {28, 390, 95, 16}, 10);
    DrawReadout(g, skin::kSampleRateLabel);
    DrawReadout(g, skin::kDbLabelLeft);
    DrawReadout(g, skin::kDbLabelRight);
    DrawCaption(g, "ZARV", {30, 500, 120, 22}, 13, juce::Justification::centredLeft, colours::kCaptionDim);
}

}  // namespace

juce::Image MainSkin(int width, int height, bool on) {
    ScaledCanvas canvas(width, height, skin::kDesignWidth, skin::kDesignHeight);
    DrawDesign(canvas.g, on);
    return canvas.image;
}

}  // namespace pellor::panel::art
