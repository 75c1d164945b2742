#include "platform/nt/debug.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/machine/scheduler.h"

namespace {
constexpr size_t kMaxLines = 10000;
std::mutex g_log_lock;
std::deque<nt::LogLine> g_log;
bool g_echo = false;
}  // namespace

ULONG DbgPrintEx(ULONG component_id, ULONG level, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    int64_t now = machine::Scheduler::exists() ? machine::Scheduler::current().now() : 0;
    std::lock_guard lock(g_log_lock);
    if (g_echo) std::fprintf(stderr, "[%10.3f ms] %s", now / 1e6, text);
    g_log.push_back({now, component_id, level, text});
    if (g_log.size() > kMaxLines) g_log.pop_front();
    return STATUS_SUCCESS;
}

namespace nt {

std::vector<LogLine> MachineLog() {
    std::lock_guard lock(g_log_lock);
    return {g_log.begin(), g_log.end()};
}

void ClearMachineLog() {
    std::lock_guard lock(g_log_lock);
    g_log.clear();
}

void EchoMachineLog(bool echo) {
    std::lock_guard lock(g_log_lock);
    g_echo = echo;
}

}  // namespace nt
