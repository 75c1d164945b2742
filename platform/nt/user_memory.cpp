#include "platform/nt/user_memory.h"

#include <sys/uio.h>
#include <unistd.h>

#include <vector>

#include "platform/machine/thread_local_slot.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace nt {

namespace {

thread_local ExceptionProtection* t_protection = nullptr;
const machine::ThreadLocalSlot protection_slot([]() -> void* { return &t_protection; }, sizeof t_protection);

constexpr uint64_t kLowestUserAddress = 0x10000;  // the first 64 KiB are never mapped

bool IsUserRange(uint64_t address, size_t bytes) {
    if (address < kLowestUserAddress) return false;
    if (address + bytes < address) return false;  // wraps
    return !OverlapsPool(address, bytes);
}

// Copies through the kernel of the host, which reports a bad address instead of faulting.
bool ReadSelf(void* destination, uint64_t source, size_t bytes) {
    iovec local{destination, bytes};
    iovec remote{reinterpret_cast<void*>(source), bytes};
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(bytes);
}

ssize_t WriteSelf(uint64_t destination, const void* source, size_t bytes) {
    iovec local{const_cast<void*>(source), bytes};
    iovec remote{reinterpret_cast<void*>(destination), bytes};
    return process_vm_writev(getpid(), &local, 1, &remote, 1, 0);
}

}  // namespace

ExceptionProtection::ExceptionProtection() : outer_(t_protection) { t_protection = this; }
ExceptionProtection::~ExceptionProtection() { t_protection = outer_; }
bool ExceptionProtection::active() { return t_protection != nullptr; }

void ExceptionProtection::raise(NTSTATUS status) {
    if (t_protection == nullptr) {
        VerifierViolation("exception 0x%08X raised in kernel mode outside exception protection",
                          static_cast<unsigned>(status));
        return;
    }
    t_protection->raised_ = status;
}

NTSTATUS CopyFromUser(void* kernel_destination, uint64_t user_source, size_t bytes) {
    if (bytes == 0) return STATUS_SUCCESS;
    if (!IsUserRange(user_source, bytes)) return STATUS_ACCESS_VIOLATION;
    return ReadSelf(kernel_destination, user_source, bytes) ? STATUS_SUCCESS : STATUS_ACCESS_VIOLATION;
}

NTSTATUS CopyToUser(uint64_t user_destination, const void* kernel_source, size_t bytes) {
    if (bytes == 0) return STATUS_SUCCESS;
    if (!IsUserRange(user_destination, bytes)) return STATUS_ACCESS_VIOLATION;
    // Keep the old contents so a write that faults part-way can be undone.
    std::vector<unsigned char> old(bytes);
    if (!ReadSelf(old.data(), user_destination, bytes)) return STATUS_ACCESS_VIOLATION;
    ssize_t written = WriteSelf(user_destination, kernel_source, bytes);
    if (written == static_cast<ssize_t>(bytes)) return STATUS_SUCCESS;
    if (written > 0) WriteSelf(user_destination, old.data(), static_cast<size_t>(written));
    return STATUS_ACCESS_VIOLATION;
}

}  // namespace nt
