// Synchronous requests of the system's managers to the top of a device stack: an IRP of their
// own, sent and waited for, as the Plug and Play and power managers do it.
#pragma once

#include <functional>

#include "platform/nt/io.h"

namespace nt {

// Builds an IRP for the top of `device`'s stack with the initial status, lets `setup` fill the
// first stack location, sends it and waits. Returns the final status block.
IO_STATUS_BLOCK SendSystemIrp(DEVICE_OBJECT* device, NTSTATUS initial_status,
                              const std::function<void(IO_STACK_LOCATION*)>& setup);

}  // namespace nt
