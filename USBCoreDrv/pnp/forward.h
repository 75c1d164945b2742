// Passing requests to the next lower driver: unchanged and forgotten, or synchronously, waiting
// for the lower drivers to finish before the caller goes on with the request.
#pragma once

#include "platform/nt/io.h"

namespace core {

NTSTATUS PassDown(DEVICE_OBJECT* lower, IRP* irp);
// Sends the request down and waits; the request is the caller's again afterwards, to complete.
[[nodiscard]] NTSTATUS ForwardAndWait(DEVICE_OBJECT* lower, IRP* irp);
// Sends a request of our own (its next stack location set up) and waits for it; the request is
// ours again afterwards, to read and free.
[[nodiscard]] NTSTATUS SendAndWait(DEVICE_OBJECT* target, IRP* irp);
// The same for a request the lower driver may never finish: one still pending after
// `timeout_ms` is cancelled and, once it is back, fails with STATUS_IO_TIMEOUT. PASSIVE_LEVEL.
[[nodiscard]] NTSTATUS SendAndWaitAtMost(DEVICE_OBJECT* target, IRP* irp, ULONG timeout_ms);
NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status, ULONG_PTR information = 0);

}  // namespace core
