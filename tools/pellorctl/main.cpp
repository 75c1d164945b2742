// pellorctl: controls the Pellor p3 on the running machine service, as the panel does.
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/common/service_socket.h"
#include "tools/common/stop_signal.h"
#include "tools/pellorctl/attach.h"
#include "tools/pellorctl/command_line.h"
#include "tools/pellorctl/pellorctl.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    pellorctl::Environment environment{std::cout, std::cerr, nullptr, &tools::StopRequested};
    pellorctl::Invocation invocation;
    std::string error;
    // Help and a bad command line need no machine: Run answers them before any Win32 call.
    if (!pellorctl::ParseCommandLine(arguments, &invocation, &error) || invocation.help || !pellorctl::IsCommand(invocation.command))
        return pellorctl::Run(arguments, environment);

    const std::string socket = invocation.attach && !invocation.attach->empty() ? *invocation.attach : tools::DefaultServiceSocket();
    std::unique_ptr<pellorctl::Attachment> machine = pellorctl::Attachment::attach(socket, &error);
    if (machine == nullptr) {
        std::cerr << "pellorctl: " << error << "\n";
        if (invocation.json) std::cout << nlohmann::json({{"error", error}, {"status", pellorctl::kFailed}}).dump(2) << "\n";
        return pellorctl::kFailed;
    }
    environment.machine = machine.get();
    tools::CatchStopSignals();
    return pellorctl::Run(arguments, environment);
}
