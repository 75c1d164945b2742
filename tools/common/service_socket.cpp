#include "tools/common/service_socket.h"

#include <unistd.h>

#include <cstdlib>

namespace tools {

std::string DefaultServiceSocket() {
    const char* socket = std::getenv("PELLOR_MACHINE_SOCKET");
    if (socket != nullptr && socket[0] != 0) return socket;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/pellor-p3/machine.sock";
    return "/tmp/pellor-p3-" + std::to_string(getuid()) + "/machine.sock";
}

}  // namespace tools
