// What the window system does to the panel's windows from outside the program, through a
// connection of its own to the X server (Xlib stays in its own file: its macros clash with
// the machine's names).
#pragma once

namespace pellor::panel::testing {

// Resizes the native window `handle` (a JUCE peer's window handle) to `width` x `height`, as
// a window manager does when the user drags the frame; the program hears of it afterwards.
// Returns false without an X server.
bool ResizeThroughTheFrame(void* handle, int width, int height);

}  // namespace pellor::panel::testing
