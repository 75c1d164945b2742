// The device listener: a hidden window that receives the core interface's removal notices on
// the thread that called init(), and asks the host to reset when the device goes.
#pragma once

#include <windows.h>

namespace asiodrv {

inline constexpr char kListenerClassName[] = "ZARVASIODeviceListener";

// Registers the class (once per process), creates the hidden window and registers it for the
// core interface's notices. Failures leave *window or *notification null; init goes on.
void createDeviceListener(HWND* window, HDEVNOTIFY* notification);
void destroyDeviceListener(HWND& window, HDEVNOTIFY& notification);

// The window procedure (exposed for tests of its message handling).
LRESULT CALLBACK listenerProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace asiodrv
