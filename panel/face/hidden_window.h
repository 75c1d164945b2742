// Desktop windows created hidden, which must stay unmapped until they are shown.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/border_bounds_constrainer.h"

namespace pellor::panel {

// JUCE re-creates a desktop window's peer on every style change (the native title bar,
// resizability, a new constrainer) and brings the new peer to front, which maps it on X even
// while the window is hidden: a window created hidden would flash up, or stand as an empty
// frame. So such a window is constructed off the desktop, set up there, and put on the desktop
// by this call, hidden; its constrainer then learns the native frame's border from the peer.
inline void AddToDesktopHidden(juce::TopLevelWindow& window, BorderBoundsConstrainer& constrainer) {
    window.addToDesktop();  // a component is created hidden, so its new peer stays unmapped
    if (auto* peer = window.getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent()) constrainer.frameBorder = *frame;
}

// A peer that something mapped after all (restoring a saved full-screen state does) is unmapped
// again while the window is hidden.
inline void UnmapIfHidden(juce::Component& window) {
    if (auto* peer = window.getPeer(); peer != nullptr && !window.isVisible()) peer->setVisible(false);
}

}  // namespace pellor::panel
