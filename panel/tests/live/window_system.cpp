#include "panel/tests/live/window_system.h"

#include <X11/Xlib.h>

#include <cstdint>

namespace pellor::panel::testing {

bool ResizeThroughTheFrame(void* handle, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XResizeWindow(display, static_cast<Window>(reinterpret_cast<std::uintptr_t>(handle)),
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

}  // namespace pellor::panel::testing
