#include "USBCoreDrv/pnp/device_extension.h"

#include <atomic>

namespace core {

void InitializeRemoveLock(RemoveLock* lock) {
    lock->count = 1;
    lock->removing = 0;
    KeInitializeEvent(&lock->idle, NotificationEvent, FALSE);
}

NTSTATUS AcquireRemoveLock(RemoveLock* lock) {
    InterlockedIncrement(&lock->count);
    if (std::atomic_ref<ULONG>(lock->removing).load(std::memory_order_acquire) != 0) {
        ReleaseRemoveLock(lock);
        return STATUS_DELETE_PENDING;
    }
    return STATUS_SUCCESS;
}

void ReleaseRemoveLock(RemoveLock* lock) {
    if (InterlockedDecrement(&lock->count) == 0) KeSetEvent(&lock->idle, IO_NO_INCREMENT, FALSE);
}

}  // namespace core
