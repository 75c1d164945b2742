// pellorctl's command line: options may stand anywhere before a "--"; an argument that starts
// with '-' and a digit is a value ("-6dB"), not an option. Parsing touches nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellorctl {

struct Invocation {
    std::string command;                // empty with --help alone
    std::vector<std::string> operands;  // after the command
    bool json = false;
    bool help = false;
    bool watch = false;
    std::optional<int> device;          // --device N
    std::optional<uint32_t> intervalMs; // --interval MS
    std::optional<uint64_t> count;      // --count N
    std::optional<std::string> attach;  // --attach[=SOCKET]; "" for the default socket
};

inline constexpr uint32_t kDefaultIntervalMs = 200;
inline constexpr uint32_t kIntervalMinMs = 10;
inline constexpr uint32_t kIntervalMaxMs = 60000;

// False with a sentence for a malformed line (unknown option, missing or bad option value).
bool ParseCommandLine(const std::vector<std::string>& arguments, Invocation* invocation, std::string* error);

bool IsCommand(const std::string& word);
// The usage text of one command, or of the program when `command` is empty.
std::string HelpText(const std::string& command);

}  // namespace pellorctl
