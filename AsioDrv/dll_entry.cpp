// The library's entry point and its unloading. The entry point runs under the loader lock, so it
// only remembers its module handle (also the first client key of the shared-memory messages): it
// waits for nothing and calls no window or registry function. What the library started on its
// own (the pipe server, the listener's window class, a buffer-switch thread finishing after its
// object) is ended before DllCanUnloadNow lets the library go.
#include <windows.h>

#include "AsioDrv/asio_driver.h"
#include "AsioDrv/command_pipe.h"
#include "AsioDrv/device_listener.h"

#ifndef DLL_PROCESS_ATTACH
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#endif

namespace {
constexpr DWORD kRetiredThreadWaitMs = 2000;  // a thread past its object's last reference is returning
}

bool LibraryReadyToUnload() {
    using namespace asiodrv;
    if (retiredThread != nullptr) {
        if (WaitForSingleObject(retiredThread, kRetiredThreadWaitMs) != WAIT_OBJECT_0) return false;
        CloseHandle(retiredThread);
        retiredThread = nullptr;
    }
    if (!stopPipeServer()) return false;
    unregisterDeviceListenerClass();
    return true;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
#ifdef _WIN32
        DisableThreadLibraryCalls(instance);
#endif
        asiodrv::moduleInstance = instance;
        asiodrv::clientKey = reinterpret_cast<uint64_t>(instance);
    }
    return TRUE;
}

#ifndef _WIN32
// A shared object has no DllMain: the loader's constructor and destructor hooks call it, with
// the address of a symbol of this image standing for its module handle.
namespace {
const int moduleAnchor = 0;
__attribute__((constructor)) void LibraryLoaded() {
    DllMain(reinterpret_cast<HINSTANCE>(const_cast<int*>(&moduleAnchor)), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void LibraryUnloading() { DllMain(nullptr, DLL_PROCESS_DETACH, nullptr); }
}  // namespace
#endif
