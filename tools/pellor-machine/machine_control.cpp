#include "tools/pellor-machine/machine_control.h"

#include <unistd.h>

#include <charconv>

#include "platform/nt/pnp_manager.h"
#include "platform/pc/machine.h"
#include "system/pellor_system.h"

namespace tools {

namespace {

// Whether the program runs as the machine's interactive user logged on at the machine, and not
// sandboxed: the one who may change it.
bool InteractiveUser(const win32::Account& account) {
    return account.sid == win32::kInteractiveUserSid && !account.network && !account.lowIntegrity;
}

std::string Who(const win32::Account& account) {
    if (account.network) return "a network logon";
    if (account.sid != win32::kInteractiveUserSid) return "another user (" + account.sid + ")";
    return "a low-integrity program";
}

std::string Devices(size_t count) { return count == 1 ? "the device is 1" : "devices are 1.." + std::to_string(count); }

}  // namespace

MachineControl::MachineControl(pellor::PellorSystem& system, bool plug_in, Hooks hooks)
    : system_(system), hooks_(std::move(hooks)), plugged_(system.deviceCount(), false) {
    if (hooks_.bench != nullptr) bench_.emplace(*hooks_.bench);
    if (!plug_in) return;
    for (size_t port = 0; port < plugged_.size(); ++port) {
        system_.plug(port);
        plugged_[port] = true;
    }
}

bool MachineControl::Changes(const std::string& verb) {
    return verb == "plug" || verb == "unplug" || verb == "sleep" || verb == "resume" || verb == "shutdown" ||
           (BenchRequests::Knows(verb) && BenchRequests::Changes(verb));
}

bool MachineControl::request(const win32::Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                             std::string* reply, std::string* error) {
    const bool bench = bench_.has_value() && BenchRequests::Knows(verb);
    const bool changes = Changes(verb) && (bench || !BenchRequests::Knows(verb));
    if (!changes && !bench && verb != "status") {
        *error = (verb.empty() ? std::string("an empty request") : verb) + " is not a request; requests are " + kVerbs +
                 (bench_ ? std::string(", ") + BenchRequests::kVerbs : std::string());
        return false;
    }
    if (changes && !InteractiveUser(account)) {
        *error = verb + " is refused: only the interactive user's programs may change the machine (plug, unplug, sleep, "
                        "resume, shutdown) or its bench (input, cable, watch), and this program runs as " +
                 Who(account);
        return false;
    }
    if (bench) {
        std::lock_guard hold(lock_);
        return bench_->request(verb, arguments, reply, error);
    }
    if (verb == "plug" || verb == "unplug") return changeDevice(verb == "plug", arguments, reply, error);
    if (!arguments.empty()) {
        *error = verb + " takes no arguments";
        return false;
    }
    if (verb == "status") {
        *reply = status().dump();
        return true;
    }
    if (verb == "sleep" || verb == "resume") return changePower(verb == "sleep", reply, error);
    {
        std::lock_guard hold(lock_);
        if (shuttingDown_) {
            *error = "the machine is already shutting down";
            return false;
        }
        shuttingDown_ = true;
    }
    if (hooks_.shutdown) hooks_.shutdown();
    *reply = "the machine is shutting down";
    return true;
}

bool MachineControl::changeDevice(bool plug, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    const char* verb = plug ? "plug" : "unplug";
    size_t instance = 1;
    if (arguments.size() > 1) {
        *error = std::string(verb) + " takes at most one device number; " + Devices(plugged_.size());
        return false;
    }
    if (arguments.size() == 1) {
        const std::string& text = arguments[0];
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), instance);
        if (failure != std::errc() || end != text.data() + text.size() || instance < 1 || instance > plugged_.size()) {
            *error = std::string(verb) + " " + text + ": no such device; " + Devices(plugged_.size());
            return false;
        }
    }
    std::lock_guard hold(lock_);
    const std::string which = "device " + std::to_string(instance);
    if (shuttingDown_) {
        *error = std::string(verb) + ": the machine is shutting down";
        return false;
    }
    if (asleep_) {
        *error = std::string(verb) + " " + std::to_string(instance) + ": the machine is asleep; resume it first";
        return false;
    }
    if (plugged_[instance - 1] == plug) {
        *error = which + (plug ? " is already plugged in" : " is not plugged in");
        return false;
    }
    if (plug) system_.plug(instance - 1);
    else system_.unplug(instance - 1);
    plugged_[instance - 1] = plug;
    *reply = which + (plug ? " plugged in" : " unplugged");
    return true;
}

bool MachineControl::changePower(bool sleep, std::string* reply, std::string* error) {
    std::lock_guard hold(lock_);
    if (shuttingDown_) {
        *error = std::string(sleep ? "sleep" : "resume") + ": the machine is shutting down";
        return false;
    }
    if (asleep_ == sleep) {
        *error = sleep ? "the machine is already asleep" : "the machine is awake; resume follows sleep";
        return false;
    }
    if (sleep) system_.sleep();
    else system_.resume();
    asleep_ = sleep;
    *reply = sleep ? "the machine is asleep" : "the machine is awake";
    return true;
}

nlohmann::json MachineControl::status() {
    std::vector<bool> plugged;
    bool asleep = false;
    {
        std::lock_guard hold(lock_);
        plugged = plugged_;
        asleep = asleep_;
    }
    const std::vector<nt::DeviceNodeInfo> tree = nt::PnpDeviceTree();
    nlohmann::json devices = nlohmann::json::array();
    for (size_t port = 0; port < plugged.size(); ++port) {
        const std::string instance = std::to_string(port + 1);
        nlohmann::json device = {{"instance", port + 1}, {"plugged", plugged[port]}};
        std::string state = "unplugged";
        if (plugged[port]) {
            state = "no driver";
            for (const nt::DeviceNodeInfo& node : tree)
                if (node.deviceId.rfind("USB\\", 0) == 0 && node.instanceId == instance)
                    state = asleep ? "asleep" : node.started ? "started" : "not started";
            uint32_t rate = 0;
            system_.withDevice([&](pellor::device::PellorP3& p3) { rate = p3.sampleRateHz(); }, port);
            device["sampleRateHz"] = rate;
        }
        device["state"] = state;
        devices.push_back(device);
    }
    return {{"pid", getpid()},
            {"uptimeSeconds", static_cast<double>(system_.scheduler().now()) / 1e9},
            {"asleep", asleep},
            {"devices", devices},
            {"processes", hooks_.processes ? hooks_.processes() : nlohmann::json::array()}};
}

}  // namespace tools
