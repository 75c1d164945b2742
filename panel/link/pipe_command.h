// The panel's side of the command pipe served by the ASIO driver inside a host: one 20-byte
// record per command, no reply.
#pragma once

#include <array>
#include <string_view>

namespace pellor::panel {

inline constexpr const char* kPipeName = "\\\\.\\pipe\\Pellorp3Pipe666";
inline constexpr size_t kPipeCommandBytes = 20;

// The record for `text` ("sr48000", "lc256"): the text, a zero byte, zero padding. A text too
// long for the record is cut so that the terminating zero still fits.
std::array<char, kPipeCommandBytes> MakePipeCommand(std::string_view text);

// Sends one record; true when it was written. The host serves one client at a time: a pipe busy
// with another client's record is waited for, as a pipe client does (WaitNamedPipe, at most
// kPipeBusyTries waits of kPipeBusyWaitMs). Without a host serving the pipe the command is dropped.
inline constexpr int kPipeBusyTries = 5;
inline constexpr unsigned long kPipeBusyWaitMs = 200;
bool sendPipeCommand(std::string_view text);

}  // namespace pellor::panel
