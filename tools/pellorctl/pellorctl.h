// pellorctl's commands as a library: one call runs one command line against the machine the
// calling thread's Win32 calls reach, writing what it prints to the given streams. main()
// attaches to the machine service first; tests run it in a process of a machine of their own.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pellorctl {

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;     // the request was refused or failed
inline constexpr int kUsageError = 2;  // the command line was wrong

// Requests about the machine rather than the device: plug, unplug, sleep, resume.
class MachineRequests {
public:
    virtual ~MachineRequests() = default;
    // True with the machine's reply text, or false with its error sentence.
    virtual bool request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply,
                         std::string* error) = 0;
};

struct Environment {
    std::ostream& out;
    std::ostream& err;
    MachineRequests* machine = nullptr;   // null: machine requests fail with a sentence
    std::function<bool()> stopRequested;  // ends `meters --watch` (Ctrl-C); null: never
    // Called once, after the command line was found good and before the first Win32 call or
    // machine request: connects this program to the machine and gives its requests (nullptr
    // and a sentence when it cannot). Null: the calling thread reaches the machine already.
    std::function<MachineRequests*(std::string* error)> attach;
};

// Runs `arguments` (without the program name); returns the exit status.
int Run(const std::vector<std::string>& arguments, const Environment& environment);

}  // namespace pellorctl
