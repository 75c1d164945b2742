// Checked access to the memory of the current process, as a driver does it with probing under
// exception protection: an address that is not user memory (null, wrapping, unmapped,
// read-only for a write, or kernel pool) gives STATUS_ACCESS_VIOLATION and changes nothing.
// The machine's processes share one address space; what is kernel memory is known from the
// pool's own records.
#pragma once

#include "platform/nt/ntstatus.h"
#include "platform/nt/types.h"

namespace nt {

// Exception protection, as a driver wraps a call that raises (__try/__except on Windows). A
// call that raises inside it makes raised() say why and returns as its failure; raising outside
// any protection is a verifier stop (on Windows, a bug check). Scopes nest per thread.
class ExceptionProtection {
public:
    ExceptionProtection();
    ~ExceptionProtection();
    ExceptionProtection(const ExceptionProtection&) = delete;
    ExceptionProtection& operator=(const ExceptionProtection&) = delete;
    NTSTATUS raised() const { return raised_; }
    static bool active();
    static void raise(NTSTATUS status);

private:
    ExceptionProtection* outer_;
    NTSTATUS raised_ = STATUS_SUCCESS;
};

NTSTATUS CopyFromUser(void* kernel_destination, uint64_t user_source, size_t bytes);
NTSTATUS CopyToUser(uint64_t user_destination, const void* kernel_source, size_t bytes);

}  // namespace nt
