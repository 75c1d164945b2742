#include "platform/nt/verifier.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/machine/thread_local_slot.h"
#include "platform/nt/kernel.h"

namespace nt {

namespace {
VerifierState& State() { return CurrentKernel().verifier; }
thread_local const char* t_no_allocation = nullptr;
const machine::ThreadLocalSlot no_allocation_slot([]() -> void* { return &t_no_allocation; }, sizeof t_no_allocation);
}  // namespace

void VerifierViolation(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    VerifierHandler handler;
    {
        std::lock_guard lock(State().lock);
        handler = State().handler;
    }
    if (handler) {
        handler(text);
        return;
    }
    std::fprintf(stderr, "verifier: %s\n", text);
    std::abort();
}

VerifierHandler SetVerifierHandler(VerifierHandler handler) {
    std::lock_guard lock(State().lock);
    std::swap(handler, State().handler);
    return handler;
}

NoAllocationScope::NoAllocationScope(const char* where) : previous_(t_no_allocation) { t_no_allocation = where; }
NoAllocationScope::~NoAllocationScope() { t_no_allocation = previous_; }
const char* NoAllocationScope::active() { return t_no_allocation; }

}  // namespace nt
