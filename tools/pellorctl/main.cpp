// pellorctl: controls the Pellor p3 on the running machine service, as the panel does.
#include <iostream>
#include <memory>

#include "tools/common/service_socket.h"
#include "tools/common/stop_signal.h"
#include "tools/pellorctl/attach.h"
#include "tools/pellorctl/command_line.h"
#include "tools/pellorctl/pellorctl.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // --attach[=SOCKET] names the socket; without it the default one is used, since every
    // command but --help needs the running machine.
    pellorctl::Invocation invocation;
    std::string ignored;
    pellorctl::ParseCommandLine(arguments, &invocation, &ignored);
    const std::string socket = invocation.attach && !invocation.attach->empty() ? *invocation.attach : tools::DefaultServiceSocket();

    std::unique_ptr<pellorctl::Attachment> machine;  // outlives the commands: their handles close first
    pellorctl::Environment environment{std::cout, std::cerr, nullptr, &tools::StopRequested,
                                       [&](std::string* error) -> pellorctl::MachineRequests* {
                                           machine = pellorctl::Attachment::attach(socket, error);
                                           return machine.get();
                                       }};
    tools::CatchStopSignals();
    return pellorctl::Run(arguments, environment);
}
