#include "panel/face/image_button.h"

#include <cmath>

namespace pellor::panel {

namespace {
// std::nearbyint rounds half to even in the default rounding mode.
int RoundToEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void ZARVImageButton::setDesignBounds(int x, int y, int width, int height) {
    designX = x;
    designY = y;
    designWidth = width;
    designHeight = height;
    yOffset = 0;
}

juce::Rectangle<int> ZARVImageButton::getScaledBounds(double sx, double sy) const {
    const double left = designX * sx;
    const double top = designY * sy;
    return {RoundToEven(left), RoundToEven(top) + yOffset,
            RoundToEven((designX + designWidth) * sx - left),
            RoundToEven((designY + designHeight) * sy - top)};
}

void ZARVImageButton::setImagesFromSkins(const juce::Image& off, const juce::Image& on,
                                         juce::Point<int> origin) {
    const auto area = getBounds() - origin;
    const auto normal = off.getClippedImage(area);
    const auto down = on.getClippedImage(area);
    setImages(false, true, false, normal, 1.0f, {}, normal, 1.0f, {}, down, 1.0f, {});
}

}  // namespace pellor::panel
