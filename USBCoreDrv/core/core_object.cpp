#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/core/core_log.h"

#include <cstring>
#include <utility>

#include "platform/nt/object.h"
#include "USBCoreDrv/engine/mixer_apply.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"
#include "USBCoreDrv/settings/settings.h"
#include "platform/nt/pool.h"
#include "platform/nt/windows_seam.h"

namespace core {

namespace {
constexpr int kRemovalSignals = 6;  // listeners that wait in turn each see one
}  // namespace

NTSTATUS CreateCoreObject(FdoExtension* fdo, CoreObject** result) {
    auto* core = static_cast<CoreObject*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(CoreObject), kCoreTag));
    if (core == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memset(core, 0, sizeof *core);
    core->fdo = fdo;
    KeInitializeSpinLock(&core->eventSlotLock);
    core->fresh = TRUE;
    // The block is mapped into user processes: a page of its own, which nothing else shares.
    NTSTATUS status = AllocateUserPages(sizeof(pellor::SharedStatus), &core->statusPages);
    if (!NT_SUCCESS(status)) {
        ExFreePoolWithTag(core, kCoreTag);
        return status;
    }
    core->status = reinterpret_cast<pellor::SharedStatus*>(core->statusPages.kernel);
    status = CreateStreamEngine(core, &core->engine);
    if (!NT_SUCCESS(status)) {
        FreeUserPages(&core->statusPages);
        ExFreePoolWithTag(core, kCoreTag);
        return status;
    }
    *result = core;
    return STATUS_SUCCESS;
}

NTSTATUS StartCoreEngine(CoreObject* core) {
    StreamEngine* engine = core->engine;
    NTSTATUS status = ReadAndConfigureDevice(engine->devicePipe, &core->usb);
    if (!NT_SUCCESS(status)) return status;

    pellor::MixerState stored = pellor::DefaultMixerState();
    static_cast<void>(LoadMixerState(core, &stored));  // logged there; the defaults stay where it read nothing
    pellor::ValidateSettings(stored);
    StoreShared(engine->periodFrames, ULONG{stored.bufferFrames});
    core->status->bufferFrames = stored.bufferFrames;
    core->status->usbBufferCount = stored.usbBufferCount;
    core->status->metersEnabled = stored.metersEnabled;

    // A rate or level the device refused leaves the default rate and the levels to be sent again;
    // streams that do not start are started by the first channel switched on. Neither fails the
    // start: the device is there and its settings can be tried again.
    LogIfFailed(SendDeviceRate(engine, stored.sampleRate), "SendDeviceRate");
    LogIfFailed(ApplyMixerState(engine, stored), "ApplyMixerState");
    status = AllocateRouteBuses(engine);
    if (!NT_SUCCESS(status)) return status;
    LogIfFailed(StartStreaming(engine), "StartStreaming");
    return STATUS_SUCCESS;
}

void NotifyGone(CoreObject* core) {
    StoreShared(core->engine->stopping, BOOLEAN{TRUE});
    static_cast<void>(SaveMixerState(core, core->engine->mixer));  // logged there; the device goes either way
    for (int i = 0; i < kRemovalSignals; ++i) SignalEventSlot(core, pellor::EVENT_DEVICE_REMOVED);
    ClearEventSlots(core);
}

void DestroyCoreObject(CoreObject* core) {
    if (core->tearingDown) return;
    core->tearingDown = TRUE;
    ClearEventSlots(core);
    StreamEngine* engine = core->engine;
    ResetPeriods(engine, false);
    ReleaseSharedBuffers(core);
    StopStreaming(engine);
    LARGE_INTEGER one_ms;
    one_ms.QuadPart = -10'000;
    KeDelayExecutionThread(KernelMode, FALSE, &one_ms);
    if (core->usb.configuration != nullptr) DeconfigureDevice(engine->devicePipe, &core->usb);
    static_cast<void>(SaveMixerState(core, engine->mixer));  // logged there; the device goes either way
    DestroyStreamEngine(engine);
    FreeUserPages(&core->statusPages);
    ExFreePoolWithTag(core, kCoreTag);
}

NTSTATUS SetEventSlot(CoreObject* core, ULONG slot, uint64_t handle, FILE_OBJECT* owner) {
    PEPROCESS caller = owner != nullptr ? PsGetCurrentProcess() : nullptr;
    PEPROCESS holder = core->eventSlotProcesses[slot];
    if (caller != nullptr && holder != nullptr && holder != caller && !ProcessHasEnded(holder))
        return STATUS_ACCESS_DENIED;  // another program's event
    KEVENT* event = nullptr;
    if (handle != 0) {
        PVOID object;
        NTSTATUS status = ObReferenceObjectByHandle(reinterpret_cast<HANDLE>(handle), EVENT_MODIFY_STATE,
                                                    *ExEventObjectType, UserMode, &object, nullptr);
        if (!NT_SUCCESS(status)) return status;
        event = static_cast<KEVENT*>(object);
    }
    KIRQL irql;
    KeAcquireSpinLock(&core->eventSlotLock, &irql);
    KEVENT* previous = std::exchange(core->eventSlots[slot], event);
    core->eventSlotOwners[slot] = event != nullptr ? owner : nullptr;
    KeReleaseSpinLock(&core->eventSlotLock, irql);
    if (previous != nullptr) ObDereferenceObject(previous);  // no signal of it can be in progress now
    if (holder != nullptr) ObDereferenceObject(holder);
    core->eventSlotProcesses[slot] = event != nullptr && caller != nullptr ? caller : nullptr;
    if (core->eventSlotProcesses[slot] != nullptr) ObReferenceObject(caller);
    return STATUS_SUCCESS;
}

void SignalEventSlot(CoreObject* core, ULONG slot) {
    KIRQL irql;
    KeAcquireSpinLock(&core->eventSlotLock, &irql);
    // The event is set with the lock held, so SetEventSlot cannot drop its reference in between.
    // An empty slot is passed over.
    if (KEVENT* event = core->eventSlots[slot]) KeSetEvent(event, IO_NO_INCREMENT, FALSE);
    KeReleaseSpinLock(&core->eventSlotLock, irql);
}

// A null handle only clears the slot, which cannot fail.
void ClearEventSlots(CoreObject* core) {
    for (ULONG slot = 0; slot < pellor::kEventSlotCount; ++slot) static_cast<void>(SetEventSlot(core, slot, 0));
}

void ClearEventSlotsOf(CoreObject* core, FILE_OBJECT* owner) {
    for (ULONG slot = 0; slot < pellor::kEventSlotCount; ++slot)
        if (core->eventSlotOwners[slot] == owner) static_cast<void>(SetEventSlot(core, slot, 0));
}

}  // namespace core
