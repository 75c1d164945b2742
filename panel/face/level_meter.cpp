#include "panel/face/level_meter.h"

#include <algorithm>
#include <cmath>

#include "panel/face/skin_layout.h"

namespace pellor::panel {

LevelMeter2::LevelMeter2() {
    setSize(110, 110);
    startTimer(kTickMs);
}

void LevelMeter2::setMeterImages(const juce::Image& newStrip, const juce::Image& newBackground) {
    stripSource = strip = newStrip;
    backgroundSource = background = newBackground;
    setSize(newStrip.getWidth(), newStrip.getHeight());
}

void LevelMeter2::setSource(const volatile uint8_t* byte) {
    source = byte;
    position = peak = peakHold = 0;
    clipLit = false;
    repaint();
}

void LevelMeter2::mouseDown(const juce::MouseEvent&) {
    clipLit = false;
    repaint();
}

int LevelMeter2::targetForLevel(uint8_t levelByte) {
    const auto level = static_cast<int8_t>(levelByte);
    if (level < 0) return -1;
    const int clipped = std::min<int>(level, maxLevel);
    return static_cast<int>(26.33745f * std::log(static_cast<float>(clipped + 1)));
}

namespace {
// One tick of the fall: 2 while above 2, then 1.
int Fallen(int value) { return std::max(0, value - (value > 2 ? 2 : 1)); }
}  // namespace

void LevelMeter2::timerCallback() {
    if (source == nullptr) return;
    const uint8_t byte = *source;
    const int target = targetForLevel(byte);
    if (target < position)
        position = Fallen(position);
    else
        position = std::max(target, 0);
    if (position >= peak) {
        peak = position;
        peakHold = kPeakHoldTicks;
    } else if (peakHold > 0) {
        --peakHold;
    } else {
        peak = std::max(Fallen(peak), position);
    }
    if (static_cast<int8_t>(byte) >= static_cast<int8_t>(maxLevel)) clipLit = true;
    repaint();
}

void LevelMeter2::paint(juce::Graphics& g) {
    const int height = strip.getHeight();
    litTop = height - (height * position) / 128;
    if (background.isValid()) g.drawImageAt(background, 0, 0);
    const juce::Rectangle<int> lit(0, litTop, strip.getWidth(), height - litTop);
    if (strip.isValid() && g.clipRegionIntersects(lit))
        g.drawImage(strip, lit.getX(), lit.getY(), lit.getWidth(), lit.getHeight(), lit.getX(),
                    lit.getY(), lit.getWidth(), lit.getHeight());
    // The held peak, where the strip has fallen below it.
    if (peak > position) {
        const int peakY = height - (height * peak) / 128;
        g.setColour(juce::Colour(kPeakColour));
        g.fillRect(0, std::max(peakY - 1, clipLightHeight()), getWidth(), 2);
    }
    g.setColour(juce::Colour(clipLit ? kClipLitColour : kClipOffColour));
    g.fillRect(0, 0, getWidth(), clipLightHeight());
}

void LevelMeter2::resized() {
    const int w = getWidth(), h = getHeight();
    if (w <= 0 || h <= 0) return;
    if (stripSource.isValid()) strip = stripSource.rescaled(w, h, juce::Graphics::highResamplingQuality);
    if (backgroundSource.isValid())
        background = backgroundSource.rescaled(w, h, juce::Graphics::highResamplingQuality);
}

juce::Rectangle<int> LevelMeter2::stripCut(int sourceWidth, int sourceHeight) {
    const auto cut = skin::MeterStripCut(sourceWidth, sourceHeight);
    return {cut.x, cut.y, cut.width, cut.height};
}

}  // namespace pellor::panel
