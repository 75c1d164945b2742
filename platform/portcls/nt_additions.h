// Kernel services the port-class adapter needs that the machine's nt layer does not offer yet.
// Each is written on top of platform/nt and can move there unchanged.
#pragma once

#include <string>

#include "platform/nt/io.h"

// An IRP for `major` addressed to `device`'s stack, whose completion sets `event` and copies the
// final status into `status`; the IRP is freed when it completes.
IRP* IoBuildSynchronousFsdRequest(ULONG major, DEVICE_OBJECT* device, PVOID buffer, ULONG length,
                                  LARGE_INTEGER* offset, KEVENT* event, IO_STATUS_BLOCK* status);
// Returns once every deferred routine running when it was called has finished. The machine's
// deferred work is the USB completion, which runs per 1 ms frame and never blocks: waiting two
// frames covers every completion in progress.
void KeFlushQueuedDpcs();

namespace pcl {
// The name a create request opens on the device ("\<reference string>"); empty while the
// machine's FILE_OBJECT carries no name, so every create opens the device itself.
std::u16string FileObjectName(const FILE_OBJECT* file);
}  // namespace pcl
