// The address space of a process that lives outside the machine (a program in another Linux
// process). The machine never touches such a process's memory; it only places views there, of
// memory files that hold nothing but the pages the view shows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nt {

class UserAddressSpace {
public:
    virtual ~UserAddressSpace() = default;
    // Places a view of `bytes` (whole pages) of the memory file `file` from `offset` (a page
    // multiple); returns its address in that process, or 0 when there is no room. `file` stays
    // the caller's (dup it to keep it).
    virtual uintptr_t map(int file, uint64_t offset, size_t bytes) = 0;
    // Removes a view map placed, with the bytes it was placed with.
    virtual void unmap(uintptr_t address, size_t bytes) = 0;
};

}  // namespace nt
