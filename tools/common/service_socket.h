// Where the machine service listens and its clients connect: one socket per user.
#pragma once

#include <string>

namespace tools {

// $PELLOR_MACHINE_SOCKET when set (not empty), else $XDG_RUNTIME_DIR/pellor-p3/machine.sock,
// else /tmp/pellor-p3-<uid>/machine.sock. A relative $XDG_RUNTIME_DIR is ignored, as the base
// directory rules ask.
std::string DefaultServiceSocket();

}  // namespace tools
