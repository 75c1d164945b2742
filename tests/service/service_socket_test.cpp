// Where the service listens and its clients attach when neither names the socket: each
// environment in turn, as the programs read it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tools/common/service_socket.h"

namespace {

TEST(DefaultServiceSocketTest, TheEnvironmentDecidesInOrder) {
    struct Case {
        std::optional<std::string> socket, runtime;  // nullopt: unset
        std::string expected;
    };
    const std::string fallback = "/tmp/pellor-p3-" + std::to_string(getuid()) + "/machine.sock";
    const Case cases[] = {
        {"/run/here.sock", "/run/user/7", "/run/here.sock"},
        {"relative.sock", std::nullopt, "relative.sock"},
        {"", "/run/user/7", "/run/user/7/pellor-p3/machine.sock"},
        {std::nullopt, "/run/user/7", "/run/user/7/pellor-p3/machine.sock"},
        {std::nullopt, "run/user/7", fallback},  // a relative runtime folder is ignored
        {std::nullopt, "", fallback},
        {std::nullopt, std::nullopt, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("PELLOR_MACHINE_SOCKET=" + c.socket.value_or("(unset)") + " XDG_RUNTIME_DIR=" + c.runtime.value_or("(unset)"));
        c.socket ? setenv("PELLOR_MACHINE_SOCKET", c.socket->c_str(), 1) : unsetenv("PELLOR_MACHINE_SOCKET");
        c.runtime ? setenv("XDG_RUNTIME_DIR", c.runtime->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(tools::DefaultServiceSocket(), c.expected);
    }
}

}  // namespace
