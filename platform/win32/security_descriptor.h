// Who a process is, and the part of a security descriptor the machine checks: the DACL of a
// named pipe, written in the system's descriptor language (SDDL) as the Win32 calls take it.
// Only what the machine's programs use: "D:" with an optional "P", then access entries
// "(A|D;;rights;;;sid)" with rights GA, GR, GW (or FA, FR, FW) and a SID string or one of the
// aliases WD (everyone), NU (network logons), IU (interactive logons), SY, BA. Entries are
// checked in order, as the system does: a deny entry that matches any requested right refuses,
// and every requested right must be granted by some allow entry before it. Before the DACL, the
// integrity check: a low-integrity account is refused write access to every object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

// The machine's one interactive user, the user of every process unless it says otherwise.
inline constexpr char kInteractiveUserSid[] = "S-1-5-21-1004336348-1177238915-682003330-1001";

struct Account {
    std::string sid = kInteractiveUserSid;
    bool network = false;       // logged on over the network: a remote client of this machine's pipes
    bool lowIntegrity = false;  // a sandboxed program: it may write to no object (none carries a
                                // label, so each is medium, and a low token may not write up)
};

inline constexpr uint32_t kReadRight = 0x80000000;   // GENERIC_READ
inline constexpr uint32_t kWriteRight = 0x40000000;  // GENERIC_WRITE

struct AccessEntry {
    bool allow;
    uint32_t rights;  // kReadRight | kWriteRight
    std::string sid;  // aliases resolved
};

// False when `text` is not in the subset above.
bool ParseSddl(const std::string& text, std::vector<AccessEntry>* entries);
bool AccessAllowed(const std::vector<AccessEntry>& dacl, const Account& account, uint32_t requested);
// What a pipe created without a descriptor gets: full access for the system, administrators
// and its creator, read access for everyone.
std::vector<AccessEntry> DefaultPipeDacl(const std::string& creator_sid);

}  // namespace win32
