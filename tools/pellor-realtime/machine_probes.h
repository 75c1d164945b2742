// What the real-time tool reads from the machine's kernel side, behind a header that names no
// kernel type (it sits beside <windows.h> in the host's code): the USB frame clock's wake-ups,
// and the memory a run holds — the process's resident size and the nonpaged pool each driver
// holds, by tag, as a kernel debugger would list it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/machine/scheduler.h"

namespace pc {
class Machine;
}

namespace realtime {

// Calls `observer` on the USB frame thread each time it wakes to run a frame, with how late it
// woke (ns); nullptr stops it. A frame that already read the old observer may still call it.
void ObserveFrameWakes(pc::Machine& pc, void (*observer)(void* context, machine::TimeNs late_ns), void* context);

struct PoolUse {
    uint64_t blocks = 0;
    uint64_t bytes = 0;
};
using PoolByTag = std::map<std::string, PoolUse>;

struct MemorySnapshot {
    uint64_t residentBytes = 0;
    std::map<std::string, PoolByTag> poolByDriver;  // driver name: its blocks by tag
};

// The core driver (on the Pellor p3's device object) and the endpoint driver (on the core's child).
MemorySnapshot TakeMemorySnapshot(pc::Machine& pc);
// Prints both snapshots side by side, marking each tag whose pool grew.
void PrintMemory(const MemorySnapshot& start, const MemorySnapshot& end);
// Whether any driver's pool grew in blocks or bytes.
bool PoolGrew(const MemorySnapshot& start, const MemorySnapshot& end);

}  // namespace realtime
