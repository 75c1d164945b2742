// The loader lock, as the system's loader holds it while a library's entry point runs (the
// host's loader, platform/asio, takes it around loading and unloading a library). Windows
// documents what an entry point must not do while it is held: wait for or synchronise with
// another thread, call window (User32) or registry functions, … — such calls deadlock or crash
// there. This machine would let them pass, so they are reported instead: by default the
// program stops with the call's name; a test may record the calls instead.
#pragma once

#include <functional>
#include <string>

namespace win32 {

class LoaderLockScope {
public:
    LoaderLockScope();
    ~LoaderLockScope();
    LoaderLockScope(const LoaderLockScope&) = delete;
    LoaderLockScope& operator=(const LoaderLockScope&) = delete;
};

bool LoaderLockHeld();  // by the calling thread

// Called with the name of a forbidden call made under the loader lock; returns the old one.
using LoaderLockReaction = std::function<void(const std::string& call)>;
LoaderLockReaction SetLoaderLockReaction(LoaderLockReaction reaction);

// What the forbidden calls do first.
void CheckLoaderLock(const char* call);

}  // namespace win32
