#include "tools/panel-showcase/face_preview.h"

#include "panel/face/panel_images.h"
#include "panel/face/skin_layout.h"

namespace pellor::showcase {

namespace {

using panel::skin::ControlRect;

// The skin's rectangles scaled as the main window does: each fraction a single-precision
// constant, each product truncated.
juce::Rectangle<int> Place(const ControlRect& r, int width, int skinHeight, int top) {
    const auto part = [](int size, int value, int design) {
        return static_cast<int>(static_cast<float>(size) * (static_cast<float>(value) / static_cast<float>(design)));
    };
    using namespace panel::skin;
    return {part(width, r.x, kDesignWidth), top + part(skinHeight, r.y, kDesignHeight), part(width, r.width, kDesignWidth),
            part(skinHeight, r.height, kDesignHeight)};
}

juce::String DbText(double value) { return juce::String(value) + " dB"; }

}  // namespace

FacePreview::FacePreview(const MixerState& state, const std::array<uint8_t, 4>& meterBytes)
    : menuBarHeight(getLookAndFeel().getDefaultMenuBarHeight()) {
    menuLook.routingMarked = [] { return true; };
    menuBar.setLookAndFeel(&menuLook);
    addAndMakeVisible(menuBar);

    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& rect = panel::skin::kImageButtons[i];
        buttons[i] = std::make_unique<panel::ZARVImageButton>(juce::String(rect.name.data(), rect.name.size()));
        buttons[i]->setClickingTogglesState(true);
        addAndMakeVisible(*buttons[i]);
    }
    buttons[0]->setToggleState(true, juce::dontSendNotification);  // Line

    for (auto* fader : {&leftFader, &rightFader}) {
        fader->setSliderStyle(juce::Slider::LinearVertical);
        fader->setTextBoxStyle(juce::Slider::NoTextBox, false, 0, 0);
        fader->setRange(-45.0, 0.0, 3.0);
        fader->setLookAndFeel(&sliderLook);
    }
    leftFader.setValue(-static_cast<double>(state.outputAttenuation[0]));
    rightFader.setValue(-static_cast<double>(state.outputAttenuation[1]));
    leftFader.onValueChange = [this] { dbLeft.setText(DbText(leftFader.getValue()), juce::dontSendNotification); };
    rightFader.onValueChange = [this] { dbRight.setText(DbText(rightFader.getValue()), juce::dontSendNotification); };
    using namespace panel::skin;
    faders = std::make_unique<panel::SliderStereoGroup2>(leftFader, rightFader, sliderLook, kKnobWidth, kKnobHeight,
                                                         kFaderGroupWidth, kFaderGroupHeight, kFaderGap);
    addAndMakeVisible(*faders);

    for (auto* label : {&dbLeft, &dbRight, &sampleRate}) {
        label->setJustificationType(juce::Justification::centred);
        label->setColour(juce::Label::textColourId, juce::Colour(0xffd0d0d1));
        addAndMakeVisible(*label);
    }
    // The readouts, sample rate included, size their font to the label's width.
    for (auto* label : {&dbLeft, &dbRight, &sampleRate}) label->setLookAndFeel(&dbLook);
    dbLeft.setText(DbText(leftFader.getValue()), juce::dontSendNotification);
    dbRight.setText(DbText(rightFader.getValue()), juce::dontSendNotification);
    sampleRate.setText(juce::String(state.sampleRate / 1000.0) + " kHz", juce::dontSendNotification);

    for (size_t i = 0; i < meters.size(); ++i) {
        meters[i].setSource(&meterBytes[i]);
        addAndMakeVisible(meters[i]);
    }
    setSize(kDesignWidth * 3 / 4, menuBarHeight + kDesignHeight * 3 / 4);
}

FacePreview::~FacePreview() {
    menuBar.setLookAndFeel(nullptr);
    leftFader.setLookAndFeel(nullptr);
    rightFader.setLookAndFeel(nullptr);
    for (auto* label : {&dbLeft, &dbRight, &sampleRate}) label->setLookAndFeel(nullptr);
}

void FacePreview::tickMeters() {
    for (auto& meter : meters) meter.timerCallback();
}

void FacePreview::paint(juce::Graphics& g) { g.drawImageAt(skinOff, 0, menuBarHeight); }

void FacePreview::resized() {
    using namespace panel::skin;
    const int w = getWidth(), h = getHeight();
    menuBar.setBounds(0, 0, w, std::min(h, menuBarHeight));
    const int skinHeight = h - menuBarHeight;
    if (w <= 0 || skinHeight <= 0) return;
    const bool small = w <= 264;
    const auto off = panel::LoadPanelImage(small ? panel::images::kSkinSmallOff : panel::images::kSkinLargeOff);
    const auto on = panel::LoadPanelImage(small ? panel::images::kSkinSmallOn : panel::images::kSkinLargeOn);
    skinOff = off.rescaled(w, skinHeight, juce::Graphics::highResamplingQuality);
    skinOn = on.rescaled(w, skinHeight, juce::Graphics::highResamplingQuality);

    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setBounds(Place(kImageButtons[i], w, skinHeight, menuBarHeight));
        buttons[i]->setImagesFromSkins(skinOff, skinOn, {0, menuBarHeight});
    }
    faders->setBounds(Place(kOutputFaders, w, skinHeight, menuBarHeight));
    dbLeft.setBounds(Place(kDbLabelLeft, w, skinHeight, menuBarHeight));
    dbRight.setBounds(Place(kDbLabelRight, w, skinHeight, menuBarHeight));
    sampleRate.setBounds(Place(kSampleRateLabel, w, skinHeight, menuBarHeight));

    const auto meterImage = panel::LoadPanelImage(panel::images::kLevelMeter);
    const auto strip = meterImage.getClippedImage(panel::LevelMeter2::stripCut(meterImage.getWidth(), meterImage.getHeight()));
    for (size_t i = 0; i < meters.size(); ++i) {
        const auto area = Place(kMeters[i], w, skinHeight, menuBarHeight);
        meters[i].setMeterImages(strip, skinOff.getClippedImage(area.translated(0, -menuBarHeight)));
        meters[i].setBounds(area);
    }
}

}  // namespace pellor::showcase
