#include "panel/app/level_meter.h"

#include <algorithm>
#include <cmath>

#include "panel/app/skin_layout.h"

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
    position = 0;
    repaint();
}

int LevelMeter2::targetForLevel(uint8_t levelByte) {
    const auto level = static_cast<int8_t>(levelByte);
    if (level < 0) return -1;
    const int clipped = std::min<int>(level, maxLevel);
    return static_cast<int>(26.33745f * std::log(static_cast<float>(clipped + 1)));
}

void LevelMeter2::timerCallback() {
    if (source == nullptr) return;
    const int target = targetForLevel(*source);
    if (target < position)
        position -= position > 2 ? 2 : 1;
    else
        position = target;
    position = std::max(position, 0);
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
