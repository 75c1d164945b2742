// The command pipe: the panel tells a running host's driver that it changed the sample rate
// ("sr" + rate) or the buffer size ("lc" + frames) in the core, with one 20-byte record written
// to the named pipe this library serves; the driver then asks the host to reset.
#pragma once

#include <functional>

#include "AsioDrv/pipe_command.h"

namespace asiodrv {

inline constexpr char kPipeName[] = "\\\\.\\pipe\\Pellorp3Pipe666";

// Starts the server thread unless one runs in this process; false when it could not be started.
bool startPipeServer();
// Ends the server thread and waits for it, with a bound; true when no server thread is left.
// DllCanUnloadNow calls it, never the entry point.
bool stopPipeServer();
// Runs `body` while no record is being dispatched to the active driver object: the active
// object's destruction runs inside it, so a record never reaches an object being taken down.
void withPipeDispatchHeld(const std::function<void()>& body);

}  // namespace asiodrv
