// Memory mapped into user processes, and the views of it. A user view covers whole pages, so
// such memory is whole pages of its own (MmAllocatePagesForMdlEx), never pool that shares its
// pages with other allocations. Each view is recorded with the handle it was made through and
// a referenced object of the process it lives in, and is unmapped in that process.
#pragma once

#include <cstdint>

#include "platform/nt/mdl.h"
#include "platform/nt/object.h"

namespace core {

struct UserPages {
    MDL* mdl;         // null when there are none
    uint8_t* kernel;  // the kernel's address of the pages, zeroed at allocation
    ULONG bytes;      // a whole number of pages
};

// A view of UserPages in a user process.
struct UserView {
    PVOID view;          // null when the slot is empty
    FILE_OBJECT* owner;  // the handle it was made through; released at its cleanup at the latest
    PEPROCESS process;   // where it lives (one reference)
};

// Pages for `bytes` (rounded up); STATUS_INSUFFICIENT_RESOURCES when they cannot all be had.
NTSTATUS AllocateUserPages(ULONG bytes, UserPages* pages);
void FreeUserPages(UserPages* pages);  // every view of them must have been released

// A new view of the pages in the calling process, made through `owner`.
NTSTATUS MapUserView(const UserPages& pages, FILE_OBJECT* owner, UserView* view);
// Unmaps the view in its process (a process that ended took it along) and empties it.
void ReleaseUserView(const UserPages& pages, UserView* view);
// Whether the view is the calling process's, or belongs to nobody alive (free to replace).
bool ViewIsCallersOrOrphaned(const UserView& view);

// Whether any user process holds a view: removing the device would pull memory from under it.
// Needs no lock.
bool UserViewsMapped();

}  // namespace core
