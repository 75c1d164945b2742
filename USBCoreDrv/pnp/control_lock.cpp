#include "USBCoreDrv/pnp/device_extension.h"

namespace core {

void InitializeControlLock(ControlLock* lock) { KeInitializeEvent(&lock->free, SynchronizationEvent, TRUE); }

// The wait is where a second caller blocks: the verifier flags it above APC_LEVEL.
void AcquireControlLock(ControlLock* lock) { KeWaitForSingleObject(&lock->free, Executive, KernelMode, FALSE, nullptr); }

void ReleaseControlLock(ControlLock* lock) { KeSetEvent(&lock->free, IO_NO_INCREMENT, FALSE); }

}  // namespace core
