#include "USBCoreDrv/core_object.h"

#include <cstring>

#include "platform/nt/object.h"
#include "platform/nt/pool.h"

namespace core {

namespace {
constexpr ULONG kCoreTag = '9qvZ';    // "Zvq9"
constexpr ULONG kStatusTag = '8qvZ';  // "Zvq8"
}  // namespace

NTSTATUS CreateCoreObject(FdoExtension* fdo, CoreObject** result) {
    auto* core = static_cast<CoreObject*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(CoreObject), kCoreTag));
    if (core == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memset(core, 0, sizeof *core);
    core->fdo = fdo;
    core->status = static_cast<pellor::SharedStatus*>(
        ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(pellor::SharedStatus), kStatusTag));
    if (core->status == nullptr) {
        ExFreePoolWithTag(core, kCoreTag);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    std::memset(core->status, 0, sizeof *core->status);
    NTSTATUS status = CreateStreamEngine(core, &core->engine);
    if (!NT_SUCCESS(status)) {
        ExFreePoolWithTag(core->status, kStatusTag);
        ExFreePoolWithTag(core, kCoreTag);
        return status;
    }
    *result = core;
    return STATUS_SUCCESS;
}

void DestroyCoreObject(CoreObject* core) {
    if (core->tearingDown) return;
    core->tearingDown = TRUE;
    ClearEventSlots(core);
    DestroyStreamEngine(core->engine);
    ExFreePoolWithTag(core->status, kStatusTag);
    ExFreePoolWithTag(core, kCoreTag);
}

NTSTATUS SetEventSlot(CoreObject* core, ULONG slot, uint64_t handle) {
    KEVENT* event = nullptr;
    if (handle != 0) {
        PVOID object;
        NTSTATUS status = ObReferenceObjectByHandle(reinterpret_cast<HANDLE>(handle), EVENT_MODIFY_STATE,
                                                    ExEventObjectType, UserMode, &object, nullptr);
        if (!NT_SUCCESS(status)) return status;
        event = static_cast<KEVENT*>(object);
    }
    KEVENT* previous = static_cast<KEVENT*>(
        InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&core->eventSlots[slot]), event));
    if (previous != nullptr) ObDereferenceObject(previous);
    return STATUS_SUCCESS;
}

void SignalEventSlot(CoreObject* core, ULONG slot) {
    if (KEVENT* event = core->eventSlots[slot]) KeSetEvent(event, IO_NO_INCREMENT, FALSE);
}

void ClearEventSlots(CoreObject* core) {
    for (ULONG slot = 0; slot < pellor::kEventSlotCount; ++slot) SetEventSlot(core, slot, 0);
}

}  // namespace core
