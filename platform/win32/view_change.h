// A change to the views of a program that lives in another Linux process, as the machine hands
// it to the transport (machine_remote_views.h) and the program applies it to its arena
// (view_arena.h), and its form on a Unix socket. Free of kernel headers: both sides include it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win32::remote {

struct ViewChange {
    bool mapped;        // a view placed, or one removed
    uintptr_t address;  // in the program's arena
    size_t bytes;       // whole pages
    uint64_t offset;    // in the file, a page multiple (0 for unmaps)
    int file;           // the memory file to map, owned by whoever holds the change (close it);
                        // -1 for unmaps
};

// Sends one change as one message: a fixed 32-byte record, and for a map the file as SCM_RIGHTS
// ancillary data. The change keeps its file. False when the socket fails.
bool SendViewChange(int socket, const ViewChange& change);
// Receives one change sent by SendViewChange; a map's file is new and the receiver's. False on
// end of stream, a failing socket, or a record that is not a well-formed change (a map without
// exactly one file, an unmap with any); then nothing is left open.
bool ReceiveViewChange(int socket, ViewChange* change);

}  // namespace win32::remote
