// Memory shared with user mode: views of the status block for the panel and the ASIO driver,
// and the one shared block of the ASIO driver with the rings it lays out inside.
#include "USBCoreDrv/shared_memory/shared_buffers.h"
#include "USBCoreDrv/core/pool_tags.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "USBCoreDrv/core/core_log.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/windows_seam.h"

namespace core {

using pellor::ControlMessage;
namespace msg = pellor::msg;

namespace {

// The driver's one shared block, which outlives any one device.
struct SharedAllocation {
    UserPages pages;
    UserView view;  // in the process that allocated it, through `view.owner`
    uint64_t key;
    ULONG bytes;    // as asked for; the rings must lie inside them
    // The engines whose ring tables point into it: one per device the host attached rings on.
    StreamEngine* engines[pellor::kMaxCoreDevices];
};

// Guards g_shared, its engines and their ASIO ring tables (asioRings, asioBlock) across all
// devices. Taken inside a device's control lock, never the other way round.
ControlLock g_sharedLock;
SharedAllocation* g_shared = nullptr;

class SharedLockScope {
public:
    SharedLockScope() { AcquireControlLock(&g_sharedLock); }
    ~SharedLockScope() { ReleaseControlLock(&g_sharedLock); }
    SharedLockScope(const SharedLockScope&) = delete;
    SharedLockScope& operator=(const SharedLockScope&) = delete;
};

// Whether the shared block belongs to another process that is still alive.
bool SharedBlockIsAnothers() { return g_shared != nullptr && !ViewIsCallersOrOrphaned(g_shared->view); }

// Detaches every ASIO ring of the engine and lets the period in progress in each direction
// finish before the memory behind them may go.
void DetachAsioRings(StreamEngine* engine) {
    for (auto& direction : engine->asioRings)
        for (auto& ring : direction) StoreShared(ring, static_cast<pellor::SharedRing*>(nullptr));
    for (KSPIN_LOCK* lock : {&engine->captureLock, &engine->playbackLock}) {
        KIRQL irql;
        KeAcquireSpinLock(lock, &irql);
        KeReleaseSpinLock(lock, irql);
    }
    engine->asioBlock = nullptr;
    engine->asioBlockBytes = 0;
}

// Detaches the block's rings from every engine that uses it, then frees it.
void FreeShared() {
    SharedAllocation* shared = std::exchange(g_shared, nullptr);
    if (shared == nullptr) return;
    for (StreamEngine* engine : shared->engines)
        if (engine != nullptr) DetachAsioRings(engine);
    ReleaseUserView(shared->pages, &shared->view);
    FreeUserPages(&shared->pages);
    ExFreePoolWithTag(shared, kSharedTag);
}

// Records that the engine's ring table points into the block.
NTSTATUS AddEngine(SharedAllocation* shared, StreamEngine* engine) {
    StreamEngine** free_slot = nullptr;
    for (StreamEngine*& slot : shared->engines) {
        if (slot == engine) return STATUS_SUCCESS;
        if (slot == nullptr && free_slot == nullptr) free_slot = &slot;
    }
    if (free_slot == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *free_slot = engine;
    return STATUS_SUCCESS;
}

void ReleaseMapping(CoreObject* core, StatusMapping& mapping) { ReleaseUserView(core->statusPages, &mapping); }

// The views of this core's status block the calling process holds.
ULONG ViewsOfCaller(CoreObject* core) {
    PEPROCESS caller = PsGetCurrentProcess();
    ULONG views = 0;
    for (const StatusMapping& mapping : core->statusMappings) views += mapping.view != nullptr && mapping.process == caller;
    for (ULONG i = 0; i < core->keptCount; ++i) views += core->keptMappings[i].process == caller;
    return views;
}

// Room for one more kept view: views of processes that ended are dropped first, then the array
// grows. Nothing changes when it cannot grow.
NTSTATUS MakeRoomToKeep(CoreObject* core) {
    ULONG live = 0;
    for (ULONG i = 0; i < core->keptCount; ++i) {
        StatusMapping& kept = core->keptMappings[i];
        if (!ProcessHasEnded(kept.process)) core->keptMappings[live++] = kept;
        else ReleaseMapping(core, kept);
    }
    core->keptCount = live;
    if (core->keptCount < core->keptCapacity) return STATUS_SUCCESS;
    ULONG capacity = std::max<ULONG>(8, 2 * core->keptCapacity);
    auto* grown = static_cast<StatusMapping*>(ExAllocatePoolWithTag(NonPagedPoolNx, capacity * sizeof(StatusMapping), kSharedTag));
    if (grown == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    if (core->keptCount != 0) std::memcpy(grown, core->keptMappings, core->keptCount * sizeof(StatusMapping));
    if (core->keptMappings != nullptr) ExFreePoolWithTag(core->keptMappings, kSharedTag);
    core->keptMappings = grown;
    core->keptCapacity = capacity;
    return STATUS_SUCCESS;
}

// The allocation with this key; one with another key is freed and nothing is found. The
// caller owns the block (or there is none).
SharedAllocation* FindShared(uint64_t key) {
    if (g_shared == nullptr) return nullptr;
    if (g_shared->key == key) return g_shared;
    FreeShared();
    return nullptr;
}

}  // namespace

void InitializeSharedMemory() { InitializeControlLock(&g_sharedLock); }

NTSTATUS MapStatus(CoreObject* core, StatusMappingSlot slot, ControlMessage* message, FILE_OBJECT* caller) {
    StatusMapping& recorded = core->statusMappings[slot];
    // Another program's view is neither unmapped nor replaced.
    if (!ViewIsCallersOrOrphaned(recorded)) return STATUS_ACCESS_DENIED;
    bool map = message->u32(msg::kMapRequest) == 1;
    if (slot == STATUS_SLOT_ASIO || !map) ReleaseMapping(core, recorded);
    if (!map) return STATUS_SUCCESS;

    if (ViewsOfCaller(core) >= kStatusViewsPerProcess) return STATUS_INSUFFICIENT_RESOURCES;
    if (recorded.view != nullptr) {
        NTSTATUS room = MakeRoomToKeep(core);
        if (!NT_SUCCESS(room)) return room;
    }
    StatusMapping mapping{};
    NTSTATUS status = MapUserView(core->statusPages, caller, &mapping);
    if (!NT_SUCCESS(status)) return status;
    // The panel's earlier view stays mapped: it may still read it.
    if (recorded.view != nullptr) core->keptMappings[core->keptCount++] = recorded;
    recorded = mapping;
    message->setU64(msg::kMapView, reinterpret_cast<uint64_t>(mapping.view));
    message->setU64(msg::kMapKey, reinterpret_cast<uint64_t>(mapping.view));
    return STATUS_SUCCESS;
}

// A failure leaves the block there was, with its rings: the new block is made and mapped
// before the old one goes. A larger block than any layout needs is refused before anything is
// allocated.
NTSTATUS AsioAllocateShared(CoreObject* core, ControlMessage* message, FILE_OBJECT* caller) {
    SharedLockScope lock;
    if (SharedBlockIsAnothers()) return STATUS_ACCESS_DENIED;
    StatusMapping& asio_status = core->statusMappings[STATUS_SLOT_ASIO];
    if (message->u32(msg::kMapRequest) == 0 && message->u64(msg::kMapView) != 0 && message->u64(msg::kMapKey) != 0 &&
        ViewIsCallersOrOrphaned(asio_status))
        ReleaseMapping(core, asio_status);
    uint32_t size = message->u32(msg::kSharedSize);
    uint64_t key = message->u64(msg::kSharedKey);
    message->setU64(msg::kSharedView, 0);
    if (size == 0) {
        FreeShared();
        return STATUS_SUCCESS;
    }
    if (key == 0) return STATUS_INVALID_PARAMETER;
    if (size > kMaxSharedBytes) return STATUS_INSUFFICIENT_RESOURCES;
    if (g_shared != nullptr && g_shared->key == key) {
        StreamEngine* engine = core->engine;
        if (engine != nullptr && AnyAsioChannelOn(engine) && core->status->asioHeartbeat != 0)
            return STATUS_UNSUCCESSFUL;  // the host is live on it
        CORE_LOG("ELSE ASIO DEALLOCATE Clear %X\n", static_cast<unsigned>(key));
    }

    auto* shared = static_cast<SharedAllocation*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(SharedAllocation), kSharedTag));
    if (shared == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *shared = SharedAllocation{};
    shared->key = key;
    shared->bytes = size;
    NTSTATUS status = AllocateUserPages(size, &shared->pages);
    if (NT_SUCCESS(status)) {
        status = MapUserView(shared->pages, caller, &shared->view);
        if (!NT_SUCCESS(status)) FreeUserPages(&shared->pages);
    }
    if (!NT_SUCCESS(status)) {
        ExFreePoolWithTag(shared, kSharedTag);
        return status;
    }
    FreeShared();  // the block there was, whatever its key
    g_shared = shared;
    message->setU64(msg::kSharedView, reinterpret_cast<uint64_t>(shared->view.view));
    return STATUS_SUCCESS;
}

NTSTATUS AsioSetChannelRing(CoreObject* core, ControlMessage* message) {
    uint32_t direction = message->u32(msg::kRingDirection);
    uint32_t channel = message->u32(msg::kRingChannel);
    if (direction >= pellor::kDirectionCount || channel >= pellor::kChannelsPerClient) return STATUS_INVALID_PARAMETER;
    SharedLockScope lock;
    // The rings belong to the block's process: no other re-points or detaches them.
    if (SharedBlockIsAnothers()) return STATUS_ACCESS_DENIED;
    // Key 0 names no block: only this ring can be detached, the block stays.
    uint64_t key = message->u64(msg::kSharedKey);
    SharedAllocation* shared = key != 0 ? FindShared(key) : nullptr;
    uint64_t address = message->u64(msg::kRingAddress);
    pellor::SharedRing* ring = nullptr;
    if (address != 0) {
        // The ring's place in the caller's view, checked in 64 bits against the block.
        uint64_t view = shared != nullptr ? reinterpret_cast<uint64_t>(shared->view.view) : 0;
        // A header out of its alignment would be read through misaligned fields and atomics.
        if (shared == nullptr || address < view || shared->bytes < sizeof(pellor::SharedRing) ||
            address - view > shared->bytes - sizeof(pellor::SharedRing) ||
            (address - view) % alignof(pellor::SharedRing) != 0)
            return STATUS_INVALID_PARAMETER;
        ring = reinterpret_cast<pellor::SharedRing*>(shared->pages.kernel + (address - view));
    }
    if (StreamEngine* engine = core->engine) {
        if (shared != nullptr) {
            NTSTATUS status = AddEngine(shared, engine);
            if (!NT_SUCCESS(status)) return status;
            engine->asioBlock = shared->pages.kernel;
            engine->asioBlockBytes = shared->bytes;
        }
        StoreShared(engine->asioRings[direction][channel], ring);
    }
    return STATUS_SUCCESS;
}

bool CallerMayDriveAsio() {
    SharedLockScope lock;
    return !SharedBlockIsAnothers();
}

void FreeSharedAllocation() {
    SharedLockScope lock;
    FreeShared();
}

bool ReleaseMemoryOf(CoreObject* core, FILE_OBJECT* caller) {
    if (core != nullptr) {
        for (StatusMapping& mapping : core->statusMappings)
            if (mapping.view != nullptr && mapping.owner == caller) ReleaseMapping(core, mapping);
        ULONG live = 0;
        for (ULONG i = 0; i < core->keptCount; ++i) {
            StatusMapping& kept = core->keptMappings[i];
            if (kept.owner == caller) ReleaseMapping(core, kept);
            else core->keptMappings[live++] = kept;
        }
        core->keptCount = live;
    }
    SharedLockScope lock;
    if (g_shared == nullptr || g_shared->view.owner != caller) return false;
    FreeShared();
    return true;
}

void ReleaseSharedBuffers(CoreObject* core) {
    for (StatusMapping& mapping : core->statusMappings) ReleaseMapping(core, mapping);
    for (ULONG i = 0; i < core->keptCount; ++i) ReleaseMapping(core, core->keptMappings[i]);
    if (core->keptMappings != nullptr) ExFreePoolWithTag(core->keptMappings, kSharedTag);
    core->keptMappings = nullptr;
    core->keptCount = core->keptCapacity = 0;
    SharedLockScope lock;
    if (g_shared == nullptr || core->engine == nullptr) return;
    for (StreamEngine*& engine : g_shared->engines)
        if (engine == core->engine) {
            DetachAsioRings(engine);
            engine = nullptr;
        }
}

}  // namespace core
