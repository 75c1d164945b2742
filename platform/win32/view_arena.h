// The program's side of the views the machine gives it when the program lives in another Linux
// process: one reservation of address space, made once, where every view is placed at the
// address the machine chose (machine_remote_views.h). Outside the views the reservation stays
// inaccessible, so a view never borders memory of the program's own that an overrun could
// reach, and no other mapping of the program can take a hole a view left. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/win32/view_change.h"

namespace win32::remote {

class ViewArena {
public:
    // Reserves `bytes` (rounded up to pages) of address space, inaccessible and uncommitted;
    // throws std::system_error when the space cannot be had.
    explicit ViewArena(size_t bytes = size_t{1} << 30);
    ~ViewArena();  // releases the reservation with every view in it
    ViewArena(const ViewArena&) = delete;
    ViewArena& operator=(const ViewArena&) = delete;

    uintptr_t base() const { return base_; }
    size_t bytes() const { return bytes_; }

    // Maps `bytes` of `file` from `offset` at `address`, readable, writable and shared. False,
    // with nothing changed, when the range is not whole pages inside the arena, overlaps a view,
    // or the file cannot be mapped there. `file` stays the caller's.
    bool map(uintptr_t address, int file, uint64_t offset, size_t bytes);
    // Puts the reservation back over a view made by map, given exactly as it was made; false
    // (nothing changed) for any other range.
    bool unmap(uintptr_t address, size_t bytes);
    // Applies a change as received, and closes a map's file whatever the outcome.
    bool apply(const ViewChange& change);
    size_t viewCount() const;

private:
    bool reserve(uintptr_t address, size_t bytes);  // the reservation over [address, +bytes)

    uintptr_t base_ = 0;
    size_t bytes_ = 0;
    mutable std::mutex lock_;
    std::map<uintptr_t, size_t> views_;  // address -> bytes; guarded by lock_
};

}  // namespace win32::remote
