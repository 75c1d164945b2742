// Placing top-level windows by their native frames. A window's position is its content's;
// the frame (border and title bar) is around it. A window the window manager has not framed
// yet is placed by its frame: the manager puts a new frame's corner where the window asks to
// be, so asking for the content's place would put the content a frame's width and a title
// bar's height lower.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/hidden_window.h"

namespace pellor::panel {

// The native frame around `window`'s content, empty while it has none (yet).
inline juce::BorderSize<int> FrameOf(juce::Component& window) {
    if (auto* peer = window.getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent()) return *frame;
    return {};
}

// The top-left corner of `window`'s frame on the screen.
inline juce::Point<int> FrameCorner(juce::Component& window) {
    const auto frame = FrameOf(window);
    return window.getScreenPosition() - juce::Point<int>(frame.getLeft(), frame.getTop());
}

// The screen area of `window` with its frame.
inline juce::Rectangle<int> FramedBounds(juce::Component& window) {
    return FrameOf(window).addedTo(window.getScreenBounds());
}

// Moves `window` so that its frame's corner is at `corner`.
inline void PlaceFrameAt(juce::Component& window, juce::Point<int> corner) {
    const auto frame = FrameOf(window);
    window.setTopLeftPosition(corner.x + frame.getLeft(), corner.y + frame.getTop());
}

// Holds a window's frame at a corner until the window manager has framed it. A window shown for
// the first time may be framed only after it was placed; the manager may then keep its content
// where the frame was asked to be, a border's width and a title bar's height off. Looks every
// 20 ms, for at most a second, and moves the window once it is framed elsewhere.
class FramePlacement : private juce::Timer {
public:
    void hold(juce::Component& window, juce::Point<int> corner) {
        target = &window;
        wanted = corner;
        looks = 0;
        startTimer(20);
    }

private:
    void timerCallback() override {
        if (target == nullptr || ++looks > 50) {
            stopTimer();
            return;
        }
        if (FrameOf(*target).getTop() == 0) return;  // not framed yet
        if (FrameCorner(*target) != wanted) PlaceFrameAt(*target, wanted);
        stopTimer();
    }

    juce::Component::SafePointer<juce::Component> target;
    juce::Point<int> wanted;
    int looks = 0;
};

// Changes a window's "always on top" in place. Where the native window cannot change it, the
// framework makes a new one, which the window manager frames afresh. A hidden window stays
// unmapped.
inline void SetAlwaysOnTopInPlace(juce::Component& window, bool onTop) {
    const auto corner = FrameCorner(window);
    window.setAlwaysOnTop(onTop);
    PlaceFrameAt(window, corner);
    UnmapIfHidden(window);
}

}  // namespace pellor::panel
