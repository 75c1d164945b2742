#include "platform/win32/view_arena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <system_error>

namespace win32::remote {

namespace {
const size_t kPageBytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
bool PageAligned(uint64_t value) { return value % kPageBytes == 0; }
}  // namespace

ViewArena::ViewArena(size_t bytes) {
    bytes_ = (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
    void* reserved = mmap(nullptr, bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (bytes_ == 0 || reserved == MAP_FAILED)
        throw std::system_error(bytes_ == 0 ? EINVAL : errno, std::generic_category(), "cannot reserve the view arena");
    base_ = reinterpret_cast<uintptr_t>(reserved);
}

ViewArena::~ViewArena() { munmap(reinterpret_cast<void*>(base_), bytes_); }

bool ViewArena::reserve(uintptr_t address, size_t bytes) {
    return mmap(reinterpret_cast<void*>(address), bytes, PROT_NONE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0) != MAP_FAILED;
}

bool ViewArena::map(uintptr_t address, int file, uint64_t offset, size_t bytes) {
    if (bytes == 0 || !PageAligned(address) || !PageAligned(bytes) || !PageAligned(offset)) return false;
    if (address < base_ || address - base_ > bytes_ || bytes > bytes_ - (address - base_)) return false;
    std::lock_guard lock(lock_);
    auto next = views_.lower_bound(address);
    if (next != views_.end() && next->first < address + bytes) return false;
    if (next != views_.begin() && std::prev(next)->first + std::prev(next)->second > address) return false;
    // MAP_FIXED replaces the reservation's pages in one step; a failure may have taken them
    // away, so they are put back.
    void* view = mmap(reinterpret_cast<void*>(address), bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, file,
                      static_cast<off_t>(offset));
    if (view == MAP_FAILED) {
        reserve(address, bytes);
        return false;
    }
    views_[address] = bytes;
    return true;
}

bool ViewArena::unmap(uintptr_t address, size_t bytes) {
    std::lock_guard lock(lock_);
    auto it = views_.find(address);
    if (it == views_.end() || it->second != bytes) return false;
    if (!reserve(address, bytes)) return false;
    views_.erase(it);
    return true;
}

bool ViewArena::apply(const ViewChange& change) {
    if (!change.mapped) return unmap(change.address, change.bytes);
    bool mapped = map(change.address, change.file, change.offset, change.bytes);
    close(change.file);
    return mapped;
}

size_t ViewArena::viewCount() const {
    std::lock_guard lock(lock_);
    return views_.size();
}

}  // namespace win32::remote
