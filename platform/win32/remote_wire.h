// Frames on the socket between a program and the machine it runs on: a fixed header, a body of
// at most kMaxFrameBytes, and at most one file descriptor passed along (SCM_RIGHTS) with the
// machine's view changes. Both ends decode what the other sent without trusting it: a frame
// with a bad header, an unexpected descriptor or a body too large is refused before its body
// is read.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace win32::remote {

inline constexpr uint32_t kMaxFrameBytes = 8u << 20;   // a frame's body, bytes
inline constexpr uint32_t kMaxBufferBytes = 4u << 20;  // the buffer of one transfer or device control

struct FrameHeader {
    uint32_t bytes;  // of the body that follows
    uint16_t kind;   // the service, or the machine's message
    uint16_t flags;  // 0
    uint64_t views;  // in a reply: how many view changes the machine had sent the process by then
};
static_assert(sizeof(FrameHeader) == 16 && offsetof(FrameHeader, views) == 8);

struct Frame {
    uint16_t kind = 0;
    uint64_t views = 0;
    std::string body;
    int file = -1;  // a descriptor passed with the frame: owned by whoever holds the frame
};

// Sends one frame, its descriptor (if any) passed along and left open; false when the peer is
// gone.
bool SendFrame(int socket, const Frame& frame);

enum class Received { Frame, HungUp, Malformed };
// Receives one frame. A descriptor is accepted only when `accept_file` (the program's side);
// otherwise one that came is closed and the frame is malformed.
Received ReceiveFrame(int socket, Frame* frame, bool accept_file);

// The Linux process and user at the other end of a connected Unix socket; false when unknown.
bool PeerCredentials(int socket, pid_t* pid, uid_t* uid);

}  // namespace win32::remote
