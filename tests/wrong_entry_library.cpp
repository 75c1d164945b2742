// A library whose entry point does what Windows forbids under the loader lock: on unload it
// waits for a thread of its own to end. Loaded by the loader test to show the rule is kept.
#include <windows.h>

#include "platform/asio/com.h"

namespace {

HANDLE worker = nullptr;

__attribute__((constructor)) void Loaded() {
    worker = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
}
__attribute__((destructor)) void Unloading() {
    WaitForSingleObject(worker, 1000);
    CloseHandle(worker);
}

}  // namespace

STDAPI DllGetClassObject(const CLSID&, const IID&, void** object) {
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}
STDAPI DllCanUnloadNow() { return S_OK; }
