#include "tools/pellor-realtime/machine_probes.h"

#include <cstdio>
#include <fstream>

#include "platform/pc/machine.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/usb/host_controller.h"

namespace realtime {

namespace {

uint64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;  // given in kB
    return 0;
}

PoolByTag PoolOf(const DRIVER_OBJECT* driver) {
    PoolByTag pool;
    for (const nt::PoolBlock& block : nt::PoolHeldBy(driver)) {
        PoolUse& use = pool[nt::TagText(block.tag)];
        ++use.blocks;
        use.bytes += block.bytes;
    }
    return pool;
}

}  // namespace

void ObserveFrameWakes(pc::Machine& pc, void (*observer)(void*, machine::TimeNs), void* context) {
    pc.hostController().setFrameWakeObserver(observer, context);
}

MemorySnapshot TakeMemorySnapshot(pc::Machine& pc) {
    MemorySnapshot snapshot;
    snapshot.residentBytes = ResidentBytes();
    DEVICE_OBJECT* pdo = pc.devicePdo();
    if (pdo == nullptr || pdo->AttachedDevice == nullptr) return snapshot;
    const DRIVER_OBJECT* core = pdo->AttachedDevice->DriverObject;
    snapshot.poolByDriver["Pellorp3DRV"] = PoolOf(core);
    // The endpoint driver sits on the child device object the core created.
    for (DEVICE_OBJECT* d = core->DeviceObject; d != nullptr; d = d->NextDevice)
        if (d->AttachedDevice != nullptr && d->AttachedDevice->DriverObject != core)
            snapshot.poolByDriver["Pellorp3WdmRt"] = PoolOf(d->AttachedDevice->DriverObject);
    return snapshot;
}

void PrintMemory(const MemorySnapshot& start, const MemorySnapshot& end) {
    std::printf("  resident size: %.1f MiB -> %.1f MiB\n", static_cast<double>(start.residentBytes) / 1048576.0, static_cast<double>(end.residentBytes) / 1048576.0);
    std::map<std::string, PoolByTag> drivers = start.poolByDriver;
    drivers.insert(end.poolByDriver.begin(), end.poolByDriver.end());
    for (const auto& [driver, ignored] : drivers) {
        auto pool = [&](const MemorySnapshot& s) { return s.poolByDriver.count(driver) ? s.poolByDriver.at(driver) : PoolByTag{}; };
        const PoolByTag before = pool(start), after = pool(end);
        PoolByTag tags = before;
        tags.insert(after.begin(), after.end());
        std::printf("  %s nonpaged pool by tag (start -> end):\n", driver.c_str());
        for (const auto& [tag, unused] : tags) {
            const PoolUse b = before.count(tag) ? before.at(tag) : PoolUse{};
            const PoolUse a = after.count(tag) ? after.at(tag) : PoolUse{};
            const bool tag_grew = a.blocks > b.blocks || a.bytes > b.bytes;
            std::printf("    %-4s %5llu blocks %10llu bytes -> %5llu blocks %10llu bytes%s\n", tag.c_str(),
                        static_cast<unsigned long long>(b.blocks), static_cast<unsigned long long>(b.bytes),
                        static_cast<unsigned long long>(a.blocks), static_cast<unsigned long long>(a.bytes), tag_grew ? "  GREW" : "");
        }
    }
}

bool PoolGrew(const MemorySnapshot& start, const MemorySnapshot& end) {
    for (const auto& [driver, after] : end.poolByDriver) {
        const auto before = start.poolByDriver.find(driver);
        for (const auto& [tag, a] : after) {
            PoolUse b;
            if (before != start.poolByDriver.end() && before->second.count(tag)) b = before->second.at(tag);
            if (a.blocks > b.blocks || a.bytes > b.bytes) return true;
        }
    }
    return false;
}

}  // namespace realtime
