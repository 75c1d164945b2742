#include "platform/win32/security_descriptor.h"

namespace win32 {

namespace {

constexpr uint32_t kAllRights = kReadRight | kWriteRight;

bool Rights(const std::string& text, uint32_t* rights) {
    *rights = 0;
    if (text.size() % 2 != 0 || text.empty()) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const std::string right = text.substr(i, 2);
        if (right == "GA" || right == "FA") *rights |= kAllRights;
        else if (right == "GR" || right == "FR") *rights |= kReadRight;
        else if (right == "GW" || right == "FW") *rights |= kWriteRight;
        else return false;
    }
    return true;
}

bool Sid(const std::string& text, std::string* sid) {
    static const struct { const char* alias; const char* sid; } kAliases[] = {
        {"WD", "S-1-1-0"}, {"NU", "S-1-5-2"}, {"IU", "S-1-5-4"}, {"SY", "S-1-5-18"}, {"BA", "S-1-5-32-544"}};
    for (const auto& alias : kAliases)
        if (text == alias.alias) return *sid = alias.sid, true;
    if (text.rfind("S-1-", 0) != 0 || text.size() < 5) return false;
    for (char c : text.substr(4))
        if (c != '-' && (c < '0' || c > '9')) return false;
    *sid = text;
    return true;
}

// The SIDs a process's token holds: its user, everyone, and how it logged on.
bool Holds(const Account& account, const std::string& sid) {
    return sid == account.sid || sid == "S-1-1-0" || sid == (account.network ? "S-1-5-2" : "S-1-5-4");
}

}  // namespace

bool ParseSddl(const std::string& text, std::vector<AccessEntry>* entries) {
    entries->clear();
    if (text.rfind("D:", 0) != 0) return false;
    size_t at = 2;
    if (at < text.size() && text[at] == 'P') ++at;
    while (at < text.size()) {
        if (text[at] != '(') return false;
        const size_t end = text.find(')', at);
        if (end == std::string::npos) return false;
        std::vector<std::string> fields;
        size_t from = at + 1;
        for (size_t semicolon; (semicolon = text.find(';', from)) < end; from = semicolon + 1)
            fields.push_back(text.substr(from, semicolon - from));
        fields.push_back(text.substr(from, end - from));
        AccessEntry entry{};
        if (fields.size() != 6 || (fields[0] != "A" && fields[0] != "D") || !fields[1].empty() || !fields[3].empty() ||
            !fields[4].empty() || !Rights(fields[2], &entry.rights) || !Sid(fields[5], &entry.sid))
            return false;
        entry.allow = fields[0] == "A";
        entries->push_back(entry);
        at = end + 1;
    }
    return true;
}

bool AccessAllowed(const std::vector<AccessEntry>& dacl, const Account& account, uint32_t requested) {
    if (account.lowIntegrity && (requested & kWriteRight) != 0) return false;  // no write up
    uint32_t granted = 0;
    for (const AccessEntry& entry : dacl) {
        if (!Holds(account, entry.sid)) continue;
        if (!entry.allow && (entry.rights & requested & ~granted) != 0) return false;
        if (entry.allow) granted |= entry.rights;
        if ((granted & requested) == requested) return true;
    }
    return (granted & requested) == requested;
}

std::vector<AccessEntry> DefaultPipeDacl(const std::string& creator_sid) {
    return {{true, kAllRights, "S-1-5-18"}, {true, kAllRights, "S-1-5-32-544"}, {true, kAllRights, creator_sid},
            {true, kReadRight, "S-1-1-0"}};
}

}  // namespace win32
