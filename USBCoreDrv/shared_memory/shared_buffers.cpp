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
    MDL* mdl;
    uint8_t* kernel;
    PVOID view;
    uint64_t key;
    uint64_t bytes;
    StreamEngine* engine;  // whose ring table points into it, if any
    FILE_OBJECT* owner;    // the handle it was allocated through; freed at its cleanup at the latest
};
SharedAllocation* g_shared = nullptr;

// Views in user processes, of any status block and of the shared block. Changed under the
// control lock; read without it (std::atomic_ref) by the removal check, which must not wait for
// a request inside the driver.
LONG g_user_views = 0;

// Unmaps a user view in the process it was made in; a process that ended took it along.
void ReleaseView(MDL* mdl, PVOID view) {
    if (UserViewOwnerAlive(mdl)) UnmapUserView(view, mdl);
    IoFreeMdl(mdl);
    std::atomic_ref<LONG>(g_user_views).fetch_sub(1);
}

void ReleaseMapping(StatusMapping& mapping) {
    if (mapping.mdl != nullptr) ReleaseView(mapping.mdl, mapping.view);
    mapping = StatusMapping{};
}

// A new view of `bytes` of pool at `kernel` in the calling process.
NTSTATUS MapIntoCaller(void* kernel, ULONG bytes, MDL** mdl, PVOID* view) {
    *mdl = IoAllocateMdl(kernel, bytes, FALSE, FALSE, nullptr);
    if (*mdl == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    MmBuildMdlForNonPagedPool(*mdl);
    *view = MmMapLockedPagesSpecifyCache(*mdl, UserMode, MmCached, nullptr, FALSE,
                                         static_cast<MM_PAGE_PRIORITY>(NormalPagePriority | MdlMappingNoExecute));
    if (*view == nullptr) {
        IoFreeMdl(*mdl);
        *mdl = nullptr;
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    std::atomic_ref<LONG>(g_user_views).fetch_add(1);
    return STATUS_SUCCESS;
}

// Detaches every ring first and lets the period in progress in each direction finish before
// the memory goes.
void FreeShared() {
    SharedAllocation* shared = std::exchange(g_shared, nullptr);
    if (shared == nullptr) return;
    if (StreamEngine* engine = shared->engine) {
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
    ReleaseView(shared->mdl, shared->view);
    ExFreePoolWithTag(shared->kernel, kSharedTag);
    ExFreePoolWithTag(shared, kSharedTag);
}

// Room for one more kept view: views of processes that ended are dropped first, then the array
// grows. Nothing changes when it cannot grow.
NTSTATUS MakeRoomToKeep(CoreObject* core) {
    ULONG live = 0;
    for (ULONG i = 0; i < core->keptCount; ++i) {
        StatusMapping& kept = core->keptMappings[i];
        if (UserViewOwnerAlive(kept.mdl)) core->keptMappings[live++] = kept;
        else ReleaseMapping(kept);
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

// The allocation with this key; one with another key is freed and nothing is found.
SharedAllocation* FindShared(uint64_t key) {
    if (g_shared == nullptr) return nullptr;
    if (g_shared->key == key) return g_shared;
    FreeShared();
    return nullptr;
}

}  // namespace

NTSTATUS MapStatus(CoreObject* core, StatusMappingSlot slot, ControlMessage* message, FILE_OBJECT* caller) {
    StatusMapping& recorded = core->statusMappings[slot];
    bool map = message->u32(msg::kMapRequest) == 1;
    if (slot == STATUS_SLOT_ASIO || !map) ReleaseMapping(recorded);
    if (!map) return STATUS_SUCCESS;

    if (recorded.mdl != nullptr) {
        NTSTATUS room = MakeRoomToKeep(core);
        if (!NT_SUCCESS(room)) return room;
    }
    StatusMapping mapping{nullptr, nullptr, caller};
    NTSTATUS status = MapIntoCaller(core->status, sizeof(pellor::SharedStatus), &mapping.mdl, &mapping.view);
    if (!NT_SUCCESS(status)) return status;
    // The panel's earlier view stays mapped: it may still read it.
    if (recorded.mdl != nullptr) core->keptMappings[core->keptCount++] = recorded;
    recorded = mapping;
    message->setU64(msg::kMapView, reinterpret_cast<uint64_t>(mapping.view));
    message->setU64(msg::kMapKey, reinterpret_cast<uint64_t>(mapping.mdl));
    return STATUS_SUCCESS;
}

// A failure leaves the block there was, with its rings: the result pointer is checked and the new
// block made and mapped before the old one goes.
NTSTATUS AsioAllocateShared(CoreObject* core, ControlMessage* message, FILE_OBJECT* caller) {
    if (message->u32(msg::kMapRequest) == 0 && message->u64(msg::kMapView) != 0 && message->u64(msg::kMapKey) != 0)
        ReleaseMapping(core->statusMappings[STATUS_SLOT_ASIO]);
    uint32_t size = message->u32(msg::kSharedSize);
    uint64_t key = message->u64(msg::kSharedKey);
    uint64_t result = message->u64(msg::kSharedViewPtr);
    if (size == 0) {
        FreeShared();
        return STATUS_SUCCESS;
    }
    if (key == 0) return STATUS_INVALID_PARAMETER;
    if (size > kMaxSharedBytes) return STATUS_INSUFFICIENT_RESOURCES;
    uint64_t none = 0;
    NTSTATUS status = CopyToUserMode(result, &none, sizeof none);
    if (!NT_SUCCESS(status)) return status;
    if (g_shared != nullptr && g_shared->key == key) {
        StreamEngine* engine = core->engine;
        if (engine != nullptr && AnyAsioChannelOn(engine) && core->status->asioHeartbeat != 0)
            return STATUS_UNSUCCESSFUL;  // another host is live on it
        CORE_LOG("ELSE ASIO DEALLOCATE Clear %X\n", static_cast<unsigned>(key));
    }

    auto* shared = static_cast<SharedAllocation*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(SharedAllocation), kSharedTag));
    if (shared == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *shared = SharedAllocation{nullptr, nullptr, nullptr, key, size, nullptr, caller};
    shared->kernel = static_cast<uint8_t*>(ExAllocatePoolWithTag(NonPagedPoolNx, size, kSharedTag));
    status = shared->kernel != nullptr ? MapIntoCaller(shared->kernel, size, &shared->mdl, &shared->view)
                                       : STATUS_INSUFFICIENT_RESOURCES;
    if (NT_SUCCESS(status)) {
        std::memset(shared->kernel, 0, size);
        uint64_t view = reinterpret_cast<uint64_t>(shared->view);
        status = CopyToUserMode(result, &view, sizeof view);
        if (!NT_SUCCESS(status)) ReleaseView(shared->mdl, shared->view);
    }
    if (!NT_SUCCESS(status)) {
        if (shared->kernel != nullptr) ExFreePoolWithTag(shared->kernel, kSharedTag);
        ExFreePoolWithTag(shared, kSharedTag);
        return status;
    }
    FreeShared();  // the block there was, whatever its key
    g_shared = shared;
    return STATUS_SUCCESS;
}

NTSTATUS AsioSetChannelRing(CoreObject* core, ControlMessage* message) {
    uint32_t direction = message->u32(msg::kRingDirection);
    uint32_t channel = message->u32(msg::kRingChannel);
    if (direction >= pellor::kDirectionCount || channel >= pellor::kChannelsPerClient) return STATUS_INVALID_PARAMETER;
    // Key 0 names no block: only this ring can be detached, the block stays.
    uint64_t key = message->u64(msg::kSharedKey);
    SharedAllocation* shared = key != 0 ? FindShared(key) : nullptr;
    uint64_t address = message->u64(msg::kRingAddress);
    pellor::SharedRing* ring = nullptr;
    if (address != 0) {
        // The ring's place in the caller's view, checked in 64 bits against the block.
        uint64_t view = shared != nullptr ? reinterpret_cast<uint64_t>(shared->view) : 0;
        // A header out of its alignment would be read through misaligned fields and atomics.
        if (shared == nullptr || address < view || address - view > shared->bytes - sizeof(pellor::SharedRing) ||
            shared->bytes < sizeof(pellor::SharedRing) || (address - view) % alignof(pellor::SharedRing) != 0)
            return STATUS_INVALID_PARAMETER;
        ring = reinterpret_cast<pellor::SharedRing*>(shared->kernel + (address - view));
    }
    if (StreamEngine* engine = core->engine) {
        if (shared != nullptr) {
            shared->engine = engine;
            engine->asioBlock = shared->kernel;
            engine->asioBlockBytes = shared->bytes;
        }
        StoreShared(engine->asioRings[direction][channel], ring);
    }
    return STATUS_SUCCESS;
}

void FreeSharedAllocation() { FreeShared(); }

bool ReleaseMemoryOf(CoreObject* core, FILE_OBJECT* caller) {
    if (core != nullptr) {
        for (StatusMapping& mapping : core->statusMappings)
            if (mapping.mdl != nullptr && mapping.owner == caller) ReleaseMapping(mapping);
        ULONG live = 0;
        for (ULONG i = 0; i < core->keptCount; ++i) {
            StatusMapping& kept = core->keptMappings[i];
            if (kept.owner == caller) ReleaseMapping(kept);
            else core->keptMappings[live++] = kept;
        }
        core->keptCount = live;
    }
    if (g_shared == nullptr || g_shared->owner != caller) return false;
    FreeShared();
    return true;
}

bool UserViewsMapped() { return std::atomic_ref<LONG>(g_user_views).load() != 0; }

void ReleaseSharedBuffers(CoreObject* core) {
    for (StatusMapping& mapping : core->statusMappings) ReleaseMapping(mapping);
    for (ULONG i = 0; i < core->keptCount; ++i) ReleaseMapping(core->keptMappings[i]);
    if (core->keptMappings != nullptr) ExFreePoolWithTag(core->keptMappings, kSharedTag);
    core->keptMappings = nullptr;
    core->keptCount = core->keptCapacity = 0;
    if (g_shared != nullptr && g_shared->engine == core->engine) g_shared->engine = nullptr;
}

}  // namespace core
