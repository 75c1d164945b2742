// Holds a resizable window with a native frame to its size rules however it is resized. The
// framework applies a constrainer only to resizes it makes itself and, with a native title bar,
// hides its own corner resizer: so a resize that comes through the frame (the window system's)
// is checked here afterwards and corrected, and the window gets a corner grip of its own that
// resizes it by the same rules.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/border_bounds_constrainer.h"

namespace pellor::panel {

class WindowSizeRules : private juce::ComponentListener {
public:
    static constexpr int kGripSize = 16;  // pixels, at the window's bottom-right corner

    WindowSizeRules(juce::ResizableWindow& window, BorderBoundsConstrainer& rules);
    ~WindowSizeRules() override;

    juce::ResizableCornerComponent& grip() { return corner; }

private:
    void componentMovedOrResized(juce::Component&, bool wasMoved, bool wasResized) override;
    void placeGrip();

    juce::ResizableWindow& window;
    BorderBoundsConstrainer& rules;
    juce::ResizableCornerComponent corner;
    bool correcting = false;
};

}  // namespace pellor::panel
