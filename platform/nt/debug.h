// Kernel debug print into the machine's log. Lines keep their component and level, so a test or
// a tool can read what a driver said.
#pragma once

#include <string>
#include <vector>

#include "platform/nt/types.h"

// Formats like printf and appends the text to the machine log; always returns STATUS_SUCCESS.
[[gnu::format(printf, 3, 4)]] ULONG DbgPrintEx(ULONG component_id, ULONG level, const char* format, ...);

namespace nt {

struct LogLine {
    int64_t time_ns;  // machine time when printed
    ULONG component;
    ULONG level;
    std::string text;  // as formatted, with its own line breaks
};

// Everything printed since the last clear, oldest first (at most the last 10000 lines).
std::vector<LogLine> MachineLog();
void ClearMachineLog();
// When set, each line is also written to standard error as it is printed.
void EchoMachineLog(bool echo);

}  // namespace nt
