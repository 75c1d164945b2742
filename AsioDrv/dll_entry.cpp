// The library's entry point: on load it remembers its module handle (also the first client key
// of the shared-memory messages); on unload it ends the command-pipe server, which never blocks
// the unload for long (command_pipe.cpp).
#include <windows.h>

#include "AsioDrv/asio_driver.h"
#include "AsioDrv/command_pipe.h"

#ifndef DLL_PROCESS_ATTACH
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
#ifdef _WIN32
        DisableThreadLibraryCalls(instance);
#endif
        asiodrv::moduleInstance = instance;
        asiodrv::clientKey = reinterpret_cast<uint64_t>(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        asiodrv::stopPipeServer();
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
