#include "platform/win32/loader_lock.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace win32 {

namespace {

thread_local int held = 0;  // nested loads (a library that loads another) count up
std::mutex reactionLock;
LoaderLockReaction reaction;

}  // namespace

LoaderLockScope::LoaderLockScope() { ++held; }
LoaderLockScope::~LoaderLockScope() { --held; }

bool LoaderLockHeld() { return held > 0; }

LoaderLockReaction SetLoaderLockReaction(LoaderLockReaction next) {
    std::lock_guard lock(reactionLock);
    std::swap(reaction, next);
    return next;
}

void CheckLoaderLock(const char* call) {
    if (held == 0) return;
    LoaderLockReaction react;
    {
        std::lock_guard lock(reactionLock);
        react = reaction;
    }
    if (react) return react(call);
    std::fprintf(stderr, "loader lock: %s called from a library's entry point\n", call);
    std::abort();
}

}  // namespace win32
