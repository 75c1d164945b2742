#include "panel/face/window_size_rules.h"

namespace pellor::panel {

WindowSizeRules::WindowSizeRules(juce::ResizableWindow& target, BorderBoundsConstrainer& sizeRules)
    : window(target), rules(sizeRules), corner(&target, &sizeRules) {
    corner.setAlwaysOnTop(true);
    window.Component::addAndMakeVisible(corner);
    window.addComponentListener(this);
    placeGrip();
}

WindowSizeRules::~WindowSizeRules() {
    window.removeComponentListener(this);
    window.Component::removeChildComponent(&corner);
}

void WindowSizeRules::placeGrip() {
    corner.setBounds(window.getWidth() - kGripSize, window.getHeight() - kGripSize, kGripSize, kGripSize);
}

void WindowSizeRules::componentMovedOrResized(juce::Component&, bool, bool wasResized) {
    if (!wasResized) return;
    if (!correcting) {
        // The rules keep the top-left corner and fit the size; the correction's own resize
        // comes back here and is left alone.
        const juce::ScopedValueSetter<bool> guard(correcting, true);
        rules.setBoundsForComponent(&window, window.getBounds(), false, false, true, true);
    }
    placeGrip();
}

}  // namespace pellor::panel
