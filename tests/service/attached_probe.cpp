// attached-probe: a small program of the running machine for the cross-process tests. It
// attaches as the panel would (or as another account), does one thing through the panel's own
// link code, the device access library or an ASIO host session, and prints what it saw as one
// JSON object. Exit status 0 when it ran (the outcome is in the JSON), 1 when it could not
// attach, 2 on a bad command line.
//
//   attached-probe [--account interactive|low|other|network] COMMAND
//     status                 the machine's status request, as it replied
//     meters SECONDS         the panel link's meters: the peak of each USB input and output seen
//     pipe TEXT              one record on the ASIO driver's command pipe, as the panel sends it
//     level CHANNEL DB       the panel link sets output CHANNEL's (1-4) attenuation, reads it back
//     refusals               tries what a lesser account may not do: open the core for writing,
//                            set a setting, take the ASIO channels, write the command pipe
#include <windows.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "devaccess/core_device_set.h"
#include "devaccess/message_call.h"
#include "panel/link/device_link.h"
#include "panel/link/pipe_command.h"
#include "platform/win32/remote_session.h"
#include "shared/core_codes.h"
#include "tests/asio-host/host_session.h"
#include "tools/common/service_socket.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr char kOtherUserSid[] = "S-1-5-21-1004336348-1177238915-682003330-1002";

int Usage(const std::string& why) {
    std::fprintf(stderr, "attached-probe: %s\nusage: attached-probe [--account interactive|low|other|network] "
                         "status | meters SECONDS | pipe TEXT | level CHANNEL DB | refusals\n",
                 why.c_str());
    return 2;
}

bool AccountNamed(const std::string& name, win32::Account* account) {
    if (name == "interactive") *account = {};
    else if (name == "other") *account = {.sid = kOtherUserSid};
    else if (name == "network") *account = {.sid = win32::kInteractiveUserSid, .network = true};
    else if (name == "low") *account = {.sid = win32::kInteractiveUserSid, .lowIntegrity = true};
    else return false;
    return true;
}

json Meters(double seconds) {
    pellor::panel::PanelDeviceLink link;
    link.startDeviceLink([](void*, pellor::CoreDeviceSet*, int) {}, nullptr);
    std::array<int, 4> in{}, out{};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        pellor::panel::PumpWindowMessages();
        if (link.statusAttached())
            for (int c = 0; c < 4; ++c) {
                in[static_cast<size_t>(c)] = std::max<int>(in[static_cast<size_t>(c)], *link.inputMeterSource(c));
                out[static_cast<size_t>(c)] = std::max<int>(out[static_cast<size_t>(c)], *link.outputMeterSource(c));
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const json result = {{"attached", link.statusAttached()}, {"rate", link.currentSampleRate()}, {"inputPeak", in}, {"outputPeak", out}};
    link.stopDeviceLink();
    return result;
}

json Level(int channel, double db) {
    pellor::panel::PanelDeviceLink link;
    link.startDeviceLink([](void*, pellor::CoreDeviceSet*, int) {}, nullptr);
    pellor::panel::PumpWindowMessages();
    const double before = link.getAttenuation(channel - 1);
    const bool set = link.setAttenuation(channel - 1, db);
    const json result = {{"before", before}, {"set", set}, {"after", link.getAttenuation(channel - 1)}};
    link.stopDeviceLink();
    return result;
}

json Refusals() {
    json result;
    HANDLE core = pellor::OpenFirstInterface(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    result["openForWrite"] = {{"opened", core != INVALID_HANDLE_VALUE}, {"error", core == INVALID_HANDLE_VALUE ? GetLastError() : 0}};
    if (core != INVALID_HANDLE_VALUE) CloseHandle(core);

    pellor::CoreDeviceSet devices;
    const int32_t opened = devices.openAll();
    bool set = false;
    if (opened > 0) {
        devices.select(0);
        pellor::MixerState state{};
        set = devices.getMixerState(&state) && devices.setMixerState(state);
    }
    result["setSetting"] = {{"devicesOpened", opened}, {"set", set}, {"error", set ? 0 : GetLastError()}};
    devices.closeAll();

    // Before the driver is tried: a driver this program loaded serves the pipe itself.
    result["pipe"] = {{"written", pellor::panel::sendPipeCommand("sr48000")}};

    std::string error;
    asio_host::AsioDriverEntry entry;
    bool initialised = false;
    if (asio_tool::findDriver("", &entry)) {
        asio_tool::HostSession host{asio_tool::HostOptions{}};
        initialised = host.open(entry, &error) && host.init(&error);
    } else {
        error = "no ASIO driver is registered";
    }
    result["asioChannels"] = {{"initialised", initialised}, {"error", error}};
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    win32::remote::AttachOptions options{.name = "attached-probe"};
    if (args.size() >= 2 && args[0] == "--account") {
        if (!AccountNamed(args[1], &options.account)) return Usage("--account " + args[1] + ": interactive, low, other or network");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage("a command is needed");
    const std::string& command = args[0];
    const bool known = (command == "status" && args.size() == 1) || (command == "meters" && args.size() == 2) ||
                       (command == "pipe" && args.size() == 2) || (command == "level" && args.size() == 3) ||
                       (command == "refusals" && args.size() == 1);
    if (!known) return Usage("unknown command or wrong arguments: " + command);

    std::string error;
    auto session = win32::remote::Session::attach(tools::DefaultServiceSocket(), options, &error);
    if (!session) {
        std::fprintf(stderr, "attached-probe: %s\n", error.c_str());
        return 1;
    }
    json result;
    if (command == "status") {
        std::string reply;
        const bool ok = session->request("status", {}, &reply, &error);
        result = {{"ok", ok}, {"error", error}, {"status", ok ? json::parse(reply, nullptr, false) : json()}};
    } else if (command == "meters") {
        result = Meters(std::atof(args[1].c_str()));
    } else if (command == "pipe") {
        result = {{"written", pellor::panel::sendPipeCommand(args[1])}};
    } else if (command == "level") {
        result = Level(std::atoi(args[1].c_str()), std::atof(args[2].c_str()));
    } else {
        result = Refusals();
    }
    std::printf("%s\n", result.dump().c_str());
    return 0;
}
