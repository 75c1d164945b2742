#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/win32/system_services.h"

namespace win32::sys {

namespace {
std::atomic<SystemServices*> g_services{nullptr};
}

SystemServices& Services() {
    SystemServices* services = g_services.load(std::memory_order_acquire);
    if (services == nullptr) {
        std::fprintf(stderr, "win32: a Win32 call with no machine running\n");
        std::abort();
    }
    return *services;
}

void InstallServices(SystemServices* services) { g_services.store(services, std::memory_order_release); }

}  // namespace win32::sys
