#include "platform/nt/debug.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/machine/scheduler.h"
#include "platform/nt/kernel.h"

namespace {
constexpr size_t kMaxLines = 10000;
nt::DebugLogState& State() { return nt::CurrentKernel().debugLog; }
}  // namespace

ULONG DbgPrintEx(ULONG component_id, ULONG level, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    int64_t now = machine::Scheduler::exists() ? machine::Scheduler::current().now() : 0;
    std::lock_guard lock(State().lock);
    if (State().echo) std::fprintf(stderr, "[%10.3f ms] %s", static_cast<double>(now) / 1e6, text);
    State().lines.push_back({now, component_id, level, text});
    if (State().lines.size() > kMaxLines) State().lines.pop_front();
    return STATUS_SUCCESS;
}

namespace nt {

std::vector<LogLine> MachineLog() {
    std::lock_guard lock(State().lock);
    return {State().lines.begin(), State().lines.end()};
}

void ClearMachineLog() {
    std::lock_guard lock(State().lock);
    State().lines.clear();
}

void EchoMachineLog(bool echo) {
    std::lock_guard lock(State().lock);
    State().echo = echo;
}

}  // namespace nt
