// An image button that remembers its rectangle in design units, so that its owner can place it
// at any scale of the artwork it was cut from.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class ZARVImageButton : public juce::ImageButton {
public:
    using juce::ImageButton::ImageButton;

    // Stores the rectangle at scale 1 and resets yOffset.
    void setDesignBounds(int x, int y, int width, int height);

    // The design rectangle scaled by (sx, sy), each value rounded to the nearest integer (ties to
    // even). Width and height are rounded scaled sizes, not differences of rounded edges, so
    // buttons of equal design size stay equal at every scale.
    juce::Rectangle<int> getScaledBounds(double sx, double sy) const;

    // Takes the normal and over image from `off` and the down image from `on`, cut at the
    // button's current bounds moved by `-origin` (the artwork's position in the parent).
    void setImagesFromSkins(const juce::Image& off, const juce::Image& on, juce::Point<int> origin = {});

    int designX = 0;
    int designY = 0;
    int designWidth = 0;
    int designHeight = 0;
    int yOffset = 0;  // added to the scaled y
};

}  // namespace pellor::panel
