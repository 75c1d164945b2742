#include "platform/win32/machine_remote_views.h"

#include <fcntl.h>
#include <unistd.h>

namespace win32::remote {

namespace {
constexpr size_t kPageBytes = 4096;
bool PageAligned(uint64_t value) { return value % kPageBytes == 0; }
}  // namespace

RemoteViews::RemoteViews(uintptr_t base, size_t bytes, std::function<void(ViewChange)> send)
    : base_(base), bytes_(bytes), send_(std::move(send)) {
    if (!PageAligned(base) || !PageAligned(bytes) || base + bytes < base) bytes_ = 0;
}

uintptr_t RemoteViews::map(int file, uint64_t offset, size_t bytes) {
    if (bytes == 0 || !PageAligned(bytes) || !PageAligned(offset) || bytes > bytes_) return 0;
    std::lock_guard lock(lock_);
    uintptr_t address = base_;  // the lowest gap that holds the view
    for (const auto& [view, view_bytes] : views_) {
        if (view - address >= bytes) break;
        address = view + view_bytes;
    }
    if (base_ + bytes_ - address < bytes) return 0;
    int own = fcntl(file, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return 0;
    views_[address] = bytes;
    send_(ViewChange{true, address, bytes, offset, own});
    return address;
}

void RemoteViews::unmap(uintptr_t address, size_t bytes) {
    std::lock_guard lock(lock_);
    auto it = views_.find(address);
    if (it == views_.end() || it->second != bytes) return;
    views_.erase(it);
    send_(ViewChange{false, address, bytes, 0, -1});
}

size_t RemoteViews::viewCount() const {
    std::lock_guard lock(lock_);
    return views_.size();
}

}  // namespace win32::remote
