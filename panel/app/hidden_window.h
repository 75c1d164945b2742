// A desktop window created hidden must stay unmapped until it is shown.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

// JUCE re-creates a native-title-bar window's peer whenever its style changes (the title bar,
// resizability, a new constrainer) and brings the new peer to front, which maps it on X even
// while the component is hidden: a window created hidden would show as an empty frame. Call
// this once a hidden window is set up; showing it later maps it as usual.
inline void UnmapIfHidden(juce::Component& window) {
    if (auto* peer = window.getPeer(); peer != nullptr && !window.isVisible()) peer->setVisible(false);
}

}  // namespace pellor::panel
