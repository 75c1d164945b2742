// A drawn RouteMESH connection: a quadratic curve from a source button to a destination button.
#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/routing/route_button.h"

namespace pellor::panel {

class ZARVRMConnectionPath : private juce::Timer {
public:
    static constexpr juce::uint32 kPickedUpColour = 0xFF8A2BE2;
    static constexpr int kPickedUpMs = 200;

    // Connects a and b: whichever is a source becomes `source` and is marked connected. The
    // control point is given in the editor's coordinates at `scale` (pixels per design unit),
    // so the curve follows the buttons when the editor is resized.
    ZARVRMConnectionPath(ZARVRMButton& a, ZARVRMButton& b, juce::Point<float> control,
                         juce::Point<float> scale, std::function<void()> repaintOwner);

    bool hasEnds() const { return source != nullptr; }
    // Clears the ends' connected flags and forgets them; the path is then neither drawn nor written.
    void detach();

    // The curve at the editor's current scale.
    juce::Path curve(juce::Point<float> scale) const;
    // Whether the curve passes through `box` (editor coordinates).
    bool hits(juce::Rectangle<float> box, juce::Point<float> scale) const;
    // Distance in pixels from `at` to the nearest point of the curve.
    float distanceTo(juce::Point<float> at, juce::Point<float> scale) const;

    // Shows the path in the picked-up colour for 200 ms.
    void pickUp();
    void restoreColour();

    ZARVRMButton* source = nullptr;
    ZARVRMButton* destination = nullptr;
    juce::uint32 colour;
    juce::uint32 savedColour;

private:
    void timerCallback() override { restoreColour(); }

    juce::Point<float> designControl;  // control point in design units
    std::function<void()> repaintOwner;
};

// The colour of a connection from a source button with this name.
juce::uint32 ConnectionColourFor(const juce::String& sourceName);

}  // namespace pellor::panel
