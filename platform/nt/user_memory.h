// Checked access to the memory of the current process, as a driver does it with probing under
// exception protection: an address that is not user memory (null, wrapping, unmapped,
// read-only for a write, or kernel pool) gives STATUS_ACCESS_VIOLATION and changes nothing.
// The machine's processes share one address space; what is kernel memory is known from the
// pool's own records.
#pragma once

#include "platform/nt/types.h"

namespace nt {

NTSTATUS CopyFromUser(void* kernel_destination, uint64_t user_source, size_t bytes);
NTSTATUS CopyToUser(uint64_t user_destination, const void* kernel_source, size_t bytes);

}  // namespace nt
