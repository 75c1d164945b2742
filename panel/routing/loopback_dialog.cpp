#include "panel/routing/loopback_dialog.h"

#include <algorithm>
#include <cmath>

#include "panel/face/panel_images.h"
#include "panel/routing/loopback_layout.h"

namespace pellor::panel {

namespace {

// Layout values are stored as fractions of the large background, in single precision.
float FractionX(int x) { return static_cast<float>(x) / loopback::kDesignWidth; }
float FractionY(int y) { return static_cast<float>(y) / loopback::kDesignHeight; }

juce::Rectangle<int> Scaled(const loopback::ButtonRect& r, int w, int h) {
    return {static_cast<int>(FractionX(r.x) * static_cast<float>(w)), static_cast<int>(FractionY(r.y) * static_cast<float>(h)),
            static_cast<int>(FractionX(r.width) * static_cast<float>(w)), static_cast<int>(FractionY(r.height) * static_cast<float>(h))};
}

juce::Point<float> Scaled(const loopback::Anchor& a, int w, int h) {
    return {std::round(FractionX(a.x) * static_cast<float>(w)), std::round(FractionY(a.y) * static_cast<float>(h))};
}

juce::Point<float> Scaled(const loopback::ControlPoint& c, int w, int h) { return {c.x * static_cast<float>(w), c.y * static_cast<float>(h)}; }

}  // namespace

juce::Path LoopBackConnectionPath::curve() const {
    juce::Path path;
    path.startNewSubPath(start);
    path.quadraticTo(control, end);
    return path;
}

RouteMeshLoopbackDialog::RouteMeshLoopbackDialog(juce::uint32 accentColour)
    : backgroundSmall(LoadPanelImage(images::kLoopbackSmallOff)),
      backgroundLarge(LoadPanelImage(images::kLoopbackLargeOff)),
      litSmall(LoadPanelImage(images::kLoopbackSmallOn)),
      litLarge(LoadPanelImage(images::kLoopbackLargeOn)) {
    setSecond[1].colour = accentColour;
    firstButton.setTooltip("Record the playback of channels 1/2 on recording channels 3/4");
    secondButton.setTooltip("Record the playback of virtual channels 3/4 on recording channels 3/4");
    for (auto* button : {&firstButton, &secondButton}) {
        button->addListener(this);
        addAndMakeVisible(*button);
    }
    setSize(loopback::kDesignWidth, loopback::kDesignHeight);
}

RouteMeshLoopbackDialog::~RouteMeshLoopbackDialog() {
    firstButton.removeListener(this);
    secondButton.removeListener(this);
}

int RouteMeshLoopbackDialog::loopValue() const {
    if (secondButton.getToggleState()) return 1;
    if (firstButton.getToggleState()) return 0;
    return -1;
}

void RouteMeshLoopbackDialog::setLoopValue(int value) {
    if (value == 0 || value == 1) {
        buttonClicked(value == 1 ? &secondButton : &firstButton);
    } else {
        firstButton.setToggleState(false, juce::dontSendNotification);
        secondButton.setToggleState(false, juce::dontSendNotification);
    }
    repaint();
}

void RouteMeshLoopbackDialog::setButtonsEnabled(bool on) {
    for (auto* button : {&firstButton, &secondButton}) {
        button->setEnabled(on);
        button->setVisible(on);
    }
    repaint();
}

void RouteMeshLoopbackDialog::buttonClicked(juce::Button* clicked) {
    firstButton.setToggleState(clicked == &firstButton, juce::dontSendNotification);
    secondButton.setToggleState(clicked == &secondButton, juce::dontSendNotification);
    repaint();
    sendActionMessage(kUpdateMessage);
}

float RouteMeshLoopbackDialog::strokeWidth() const { return std::max(5.0f, static_cast<float>(getWidth()) * 0.025f) / 2; }

float RouteMeshLoopbackDialog::endSquareSize() const { return 2 * std::max(5.0f, static_cast<float>(getWidth()) * 0.025f); }

const std::array<LoopBackConnectionPath, 2>* RouteMeshLoopbackDialog::activePaths() const {
    const bool anyUsable = (firstButton.isVisible() && firstButton.isEnabled()) ||
                           (secondButton.isVisible() && secondButton.isEnabled());
    if (!anyUsable) return nullptr;
    if (firstButton.getToggleState()) return &setFirst;
    if (secondButton.getToggleState()) return &setSecond;
    return nullptr;
}

void RouteMeshLoopbackDialog::resized() {
    const int w = getWidth(), h = getHeight();
    const bool large = w > backgroundSmall.getWidth() * 1.3;
    const auto& off = large ? backgroundLarge : backgroundSmall;
    const auto& on = large ? litLarge : litSmall;
    firstButton.setBounds(Scaled(loopback::kFirstButton, w, h));
    secondButton.setBounds(Scaled(loopback::kSecondButton, w, h));
    if (off.isValid() && on.isValid() && w > 0 && h > 0) {
        const auto offScaled = off.rescaled(w, h, juce::Graphics::highResamplingQuality);
        const auto onScaled = on.rescaled(w, h, juce::Graphics::highResamplingQuality);
        for (auto* button : {&firstButton, &secondButton}) {
            const auto normal = offScaled.getClippedImage(button->getBounds());
            const auto lit = onScaled.getClippedImage(button->getBounds());
            button->setImages(false, true, false, normal, 1.0f, {}, normal, 1.0f, {}, lit, 1.0f, {});
        }
    }

    const auto& p = loopback::kPlayback;
    const auto& q = loopback::kRecording;
    setFirst[0] = {Scaled(p[0], w, h), Scaled(q[0], w, h), Scaled(loopback::kControl1To3, w, h), setFirst[0].colour};
    setFirst[1] = {Scaled(p[1], w, h), Scaled(q[1], w, h), Scaled(loopback::kControl2To4, w, h), setFirst[1].colour};
    setSecond[0] = {Scaled(p[2], w, h), Scaled(q[0], w, h), Scaled(loopback::kControl3To3, w, h), setSecond[0].colour};
    setSecond[1] = {Scaled(p[3], w, h), Scaled(q[1], w, h), Scaled(loopback::kControl4To4, w, h), setSecond[1].colour};
}

void RouteMeshLoopbackDialog::paint(juce::Graphics& g) {
    const bool large = getWidth() > backgroundSmall.getWidth() * 1.3;
    g.setOpacity(1.0f);
    g.drawImage(large ? backgroundLarge : backgroundSmall, getLocalBounds().toFloat());
}

void RouteMeshLoopbackDialog::paintOverChildren(juce::Graphics& g) {
    const auto* active = activePaths();
    if (active == nullptr) return;
    const float width = strokeWidth();
    const float square = endSquareSize();
    for (const auto& path : *active) {
        g.setColour(juce::Colour(path.colour));
        g.strokePath(path.curve(), juce::PathStrokeType(width));
        for (auto end : {path.start, path.end}) g.fillRect(juce::Rectangle<float>(square, square).withCentre(end));
    }
}

}  // namespace pellor::panel
