// What the window system does to the panel's windows from outside the program, through a
// connection of its own to the X server (Xlib stays in its own file: its macros clash with
// the machine's names).
#pragma once

namespace pellor::panel::testing {

// A click of the left button at `x`, `y` on the screen through the X server's own input
// (XTest): the pointer moves there, the window manager and the program see it as a user's
// click. False without an X server or the extension.
bool ClickOnScreen(int x, int y);

// Resizes the native window `handle` (a JUCE peer's window handle) to `width` x `height`, as
// a window manager does when the user drags the frame; the program hears of it afterwards.
// Returns false without an X server.
bool ResizeThroughTheFrame(void* handle, int width, int height);

}  // namespace pellor::panel::testing

namespace pellor::panel::testing {

// A system tray as a desktop's panel provides it: it owns the screen's tray selection and
// takes the icons that ask to be docked (it records them; it draws nothing).
class TrayHost {
public:
    TrayHost();  // owns the selection from here on
    bool running() const;  // false without an X server
    ~TrayHost();
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    // Reads the requests sent so far; whether `icon` (a native window handle) asked to be
    // docked and still exists, so the tray shows it.
    bool shows(void* icon);
    int dockRequests();  // all requests so far

private:
    void readRequests();
    struct State;
    State* state;
};

}  // namespace pellor::panel::testing

namespace pellor::panel::testing {

// A window manager (openbox) on the test's X server for as long as this lives: it frames,
// places and resizes the windows as a desktop does.
class WindowManager {
public:
    WindowManager();   // waits until it manages the screen
    ~WindowManager();  // ends it
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return pid > 0; }

private:
    int pid = -1;
};

}  // namespace pellor::panel::testing
