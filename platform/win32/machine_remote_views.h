// The machine's side of the views of a program that lives in another Linux process: the address
// space of its process (nt::UserAddressSpace). Views are placed first fit, page-granular, in the
// arena the program reserved (view_arena.h); the machine maps nothing itself and only tells the
// program, through `send`, what to map where. Thread-safe.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "platform/nt/user_address_space.h"
#include "platform/win32/view_change.h"

namespace win32::remote {

class RemoteViews final : public nt::UserAddressSpace {
public:
    // The program's arena is [base, base + bytes), as the program reported it; a range that is
    // not whole pages or wraps leaves no room at all. `send` delivers each change to the program
    // (a map's change owns a duplicate of the file); it is called in the order of the changes,
    // with this object's lock held, and must not call back into it. A program that has gone
    // misses its changes: the views are forgotten here all the same (its process's end unmaps
    // what is left).
    RemoteViews(uintptr_t base, size_t bytes, std::function<void(ViewChange)> send);

    uintptr_t map(int file, uint64_t offset, size_t bytes) override;  // 0: no room, or the file
                                                                      // cannot be duplicated
    void unmap(uintptr_t address, size_t bytes) override;  // of a view placed here, else nothing
    size_t viewCount() const;

private:
    uintptr_t base_;
    size_t bytes_;
    std::function<void(ViewChange)> send_;
    mutable std::mutex lock_;
    std::map<uintptr_t, size_t> views_;  // address -> bytes; guarded by lock_
};

}  // namespace win32::remote
