#include "panel/tests/window_system.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <set>
#include <string>

namespace pellor::panel::testing {

bool ClickOnScreen(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool present = XTestQueryExtension(display, &event, &error, &major, &minor);
    if (present) {
        XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, 30);
        XTestFakeButtonEvent(display, 1, False, 60);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return present;
}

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

namespace pellor::panel::testing {

struct TrayHost::State {
    Display* display = nullptr;
    Window manager = 0;
    Atom opcode = 0;
    std::set<Window> docked;
    int requests = 0;
};

TrayHost::TrayHost() : state(new State) {
    state->display = XOpenDisplay(nullptr);
    if (state->display == nullptr) return;
    Display* d = state->display;
    const int screen = DefaultScreen(d);
    const Window root = RootWindow(d, screen);
    state->manager = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const std::string selectionName = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    const Atom selection = XInternAtom(d, selectionName.c_str(), False);
    state->opcode = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
    XSetSelectionOwner(d, selection, state->manager, CurrentTime);
    // Announce the new tray to the clients, as the tray protocol asks.
    XEvent announce{};
    announce.xclient.type = ClientMessage;
    announce.xclient.window = root;
    announce.xclient.message_type = XInternAtom(d, "MANAGER", False);
    announce.xclient.format = 32;
    announce.xclient.data.l[0] = CurrentTime;
    announce.xclient.data.l[1] = static_cast<long>(selection);
    announce.xclient.data.l[2] = static_cast<long>(state->manager);
    XSendEvent(d, root, False, StructureNotifyMask, &announce);
    XSync(d, False);
}

TrayHost::~TrayHost() {
    if (state->display != nullptr) {
        XDestroyWindow(state->display, state->manager);
        XCloseDisplay(state->display);
    }
    delete state;
}

void TrayHost::readRequests() {
    Display* d = state->display;
    if (d == nullptr) return;
    XSync(d, False);
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != ClientMessage || event.xclient.message_type != state->opcode) continue;
        if (event.xclient.data.l[1] != 0) continue;  // only SYSTEM_TRAY_REQUEST_DOCK
        ++state->requests;
        state->docked.insert(static_cast<Window>(event.xclient.data.l[2]));
    }
}

namespace {
int IgnoreXError(Display*, XErrorEvent*) { return 0; }
}  // namespace

bool TrayHost::shows(void* icon) {
    readRequests();
    const auto window = static_cast<Window>(reinterpret_cast<std::uintptr_t>(icon));
    if (state->docked.count(window) == 0) return false;
    // A destroyed window leaves an empty place in the tray.
    auto* previous = XSetErrorHandler(&IgnoreXError);
    XWindowAttributes attributes{};
    const bool exists = XGetWindowAttributes(state->display, window, &attributes) != 0;
    XSetErrorHandler(previous);
    return exists;
}

bool TrayHost::running() const { return state->display != nullptr; }

int TrayHost::dockRequests() {
    readRequests();
    return state->requests;
}

}  // namespace pellor::panel::testing

extern char** environ;

namespace pellor::panel::testing {

namespace {
// Whether a window manager holds the screen's manager selection.
bool ScreenManaged() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const std::string name = "WM_S" + std::to_string(DefaultScreen(display));
    const bool managed = XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != 0;
    XCloseDisplay(display);
    return managed;
}
}  // namespace

WindowManager::WindowManager() {
    char program[] = "openbox";
    char noSession[] = "--sm-disable";
    char* argv[] = {program, noSession, nullptr};
    pid_t child = -1;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return;
    for (int i = 0; i < 200 && !ScreenManaged(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ScreenManaged()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return;
    }
    pid = child;
}

WindowManager::~WindowManager() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace pellor::panel::testing
