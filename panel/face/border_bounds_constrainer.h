// Size rules of the panel's windows applied to their artwork only: the native frame and a
// menu bar above the artwork are taken off before the limits and aspect ratio are enforced,
// and put back afterwards.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class BorderBoundsConstrainer : public juce::ComponentBoundsConstrainer {
public:
    ~BorderBoundsConstrainer() override = default;

    // Only the size of the result takes effect; the proposed top-left position is kept.
    void checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                     const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                     bool isStretchingBottom, bool isStretchingRight) override;
    void resizeStart() override {}

    juce::BorderSize<int> frameBorder;  // the native window frame, read from the window's peer
    int extraTopHeight = 0;             // the menu bar at the top of the content, in pixels
};

}  // namespace pellor::panel
