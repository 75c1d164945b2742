#include "platform/nt/kernel.h"

namespace nt {

namespace {
Kernel* g_current = nullptr;  // set and reset by the machine's main thread, before and after its threads
}  // namespace

Kernel::Installation::Installation(Kernel* kernel) : previous(g_current) { g_current = kernel; }
Kernel::Installation::~Installation() { g_current = previous; }

Kernel::Kernel() : installation_(this) {}

Kernel& CurrentKernel() {
    if (g_current != nullptr) return *g_current;
    static Kernel* shared = new Kernel;  // never torn down: pool pages may outlive static teardown
    return *shared;
}

}  // namespace nt
