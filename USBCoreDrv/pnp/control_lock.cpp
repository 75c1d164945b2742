#include "USBCoreDrv/pnp/device_extension.h"

namespace core {

void InitializeControlLock(ControlLock* lock) { KeInitializeEvent(&lock->free, SynchronizationEvent, TRUE); }

// The wait is where a second caller blocks: only control paths, at PASSIVE_LEVEL, take it.
void AcquireControlLock(ControlLock* lock) {
    PAGED_CODE();
    KeWaitForSingleObject(&lock->free, Executive, KernelMode, FALSE, nullptr);
    lock->deviceUnanswered = FALSE;  // a new path asks the device afresh
}

void ReleaseControlLock(ControlLock* lock) { KeSetEvent(&lock->free, IO_NO_INCREMENT, FALSE); }

}  // namespace core
