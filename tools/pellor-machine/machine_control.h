// What the machine service answers besides the Win32 calls of its programs: plug and unplug a
// device, sleep and resume the machine, its status, shutting it down, and, given a bench, the
// requests of device 1's bench (bench_requests.h). Requests come from the machine's programs on
// machine threads, any number at once; changes are made one at a time. Only the interactive
// user's own programs may change the machine or the bench; any program may read the status and
// the xruns.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/security_descriptor.h"
#include "tools/pellor-machine/bench_requests.h"

namespace pellor {
class PellorSystem;
}

namespace tools {

class MachineControl {
public:
    // The machine's verbs, for error sentences and usage texts (the bench's follow them).
    static constexpr const char* kVerbs = "plug, unplug, sleep, resume, status, shutdown";

    struct Hooks {
        // The machine's programs, as status lists them (a JSON array); null: an empty list.
        std::function<nlohmann::json()> processes;
        // Asked to shut the machine down; called once, on the asking thread, before the reply.
        std::function<void()> shutdown;
        // Device 1's bench; null: the bench's verbs are unknown.
        asio_tool::DeviceBench* bench = nullptr;
    };

    // Whether `verb` would change the machine or the bench (the others only read).
    static bool Changes(const std::string& verb);

    // `system` runs in real time beside every caller, or in simulated time on the caller's
    // thread. With `plug_in`, every device is plugged in now.
    MachineControl(pellor::PellorSystem& system, bool plug_in, Hooks hooks);

    // One request of a program running as `account`. True with the reply text (JSON for status,
    // a sentence otherwise); false with a sentence in *error that names the allowed verbs or
    // values when the request is unknown, malformed, refused or does not apply now.
    bool request(const win32::Account& account, const std::string& verb, const std::vector<std::string>& arguments,
                 std::string* reply, std::string* error);

    // The status document: the devices (instance, plugged, state, sample rate), whether the
    // machine sleeps, the programs, the uptime.
    nlohmann::json status();

private:
    bool changeDevice(bool plug, const std::vector<std::string>& arguments, std::string* reply, std::string* error);
    bool changePower(bool sleep, std::string* reply, std::string* error);

    pellor::PellorSystem& system_;
    Hooks hooks_;
    std::optional<BenchRequests> bench_;  // guarded by lock_
    std::mutex lock_;            // held while a change is made; guards the fields below
    std::vector<bool> plugged_;  // by port (instance - 1)
    bool asleep_ = false;
    bool shuttingDown_ = false;
};

}  // namespace tools
