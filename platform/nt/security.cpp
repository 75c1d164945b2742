#include "platform/nt/security.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/nt/ntstatus.h"

namespace nt {

namespace {

enum class Sid { System, Administrators, Interactive, Everyone, Users };

struct Ace {
    Sid sid;
    ACCESS_MASK mask;
};

bool TokenHolds(const Token& token, Sid sid) {
    switch (sid) {
    case Sid::System: return token.system;
    case Sid::Administrators: return token.administrators;
    case Sid::Interactive: return token.interactive;
    case Sid::Everyone: return true;
    case Sid::Users: return token.interactive || token.administrators || !token.system;
    }
    return false;
}

bool ParseSid(const char* text, Sid* sid) {
    static constexpr struct {
        const char* name;
        Sid sid;
    } kSids[] = {{"SY", Sid::System}, {"BA", Sid::Administrators}, {"IU", Sid::Interactive}, {"WD", Sid::Everyone},
                 {"BU", Sid::Users}};
    for (const auto& known : kSids)
        if (std::strcmp(text, known.name) == 0) {
            *sid = known.sid;
            return true;
        }
    return false;
}

bool ParseRights(const char* text, ACCESS_MASK* mask) {
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        char* end;
        *mask = static_cast<ACCESS_MASK>(std::strtoul(text + 2, &end, 16));
        return *end == '\0' && end != text + 2;
    }
    static constexpr struct {
        const char* name;
        ACCESS_MASK mask;
    } kRights[] = {{"GA", GENERIC_ALL},      {"GR", GENERIC_READ},      {"GW", GENERIC_WRITE},
                   {"GX", GENERIC_EXECUTE},  {"FA", FILE_ALL_ACCESS},   {"FR", FILE_GENERIC_READ},
                   {"FW", FILE_GENERIC_WRITE}};
    *mask = 0;
    size_t length = std::strlen(text);
    if (length == 0 || length % 2 != 0) return false;
    for (size_t i = 0; i < length; i += 2) {
        bool found = false;
        for (const auto& right : kRights)
            if (text[i] == right.name[0] && text[i + 1] == right.name[1]) {
                *mask |= right.mask;
                found = true;
            }
        if (!found) return false;
    }
    return true;
}

// What a token below an object's integrity level keeps of its rights (no-write-up).
constexpr ACCESS_MASK kNoWriteUpKeeps = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;

}  // namespace

struct SecurityDescriptor {
    std::vector<Ace> dacl;
};

Token TokenFor(Account account) {
    switch (account) {
    case Account::System: return {"SYSTEM", true, true, false, IntegrityLevel::System};
    case Account::Administrator: return {"musician", false, true, true, IntegrityLevel::High};
    case Account::StandardUser: return {"musician", false, false, true, IntegrityLevel::Medium};
    case Account::LowIntegrity: return {"musician", false, false, true, IntegrityLevel::Low};
    case Account::OtherUser: return {"guest", false, false, true, IntegrityLevel::Medium};
    case Account::NetworkUser: return {"remote", false, false, false, IntegrityLevel::Medium};
    }
    return {};
}

ACCESS_MASK MapGenericFileAccess(ACCESS_MASK access) {
    ACCESS_MASK mapped = access & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
    if (access & GENERIC_READ) mapped |= FILE_GENERIC_READ;
    if (access & GENERIC_WRITE) mapped |= FILE_GENERIC_WRITE;
    if (access & GENERIC_EXECUTE) mapped |= FILE_GENERIC_EXECUTE;
    if (access & GENERIC_ALL) mapped |= FILE_ALL_ACCESS;
    return mapped;
}

SecurityDescriptor* ParseDeviceSddl(const char* sddl) {
    if (std::strncmp(sddl, "D:P", 3) != 0) return nullptr;
    std::vector<Ace> dacl;
    for (const char* at = sddl + 3; *at != '\0';) {
        if (*at != '(') return nullptr;
        const char* close = std::strchr(at, ')');
        if (close == nullptr) return nullptr;
        std::string ace(at + 1, close);
        // type;flags;rights;object;inherited object;sid
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            size_t semicolon = ace.find(';', start);
            fields.push_back(ace.substr(start, semicolon - start));
            if (semicolon == std::string::npos) break;
            start = semicolon + 1;
        }
        Ace parsed{};
        if (fields.size() != 6 || fields[0] != "A" || !fields[1].empty() || !fields[3].empty() || !fields[4].empty() ||
            !ParseRights(fields[2].c_str(), &parsed.mask) || !ParseSid(fields[5].c_str(), &parsed.sid))
            return nullptr;
        parsed.mask = MapGenericFileAccess(parsed.mask);
        dacl.push_back(parsed);
        at = close + 1;
    }
    return new (std::nothrow) SecurityDescriptor{std::move(dacl)};
}

void FreeSecurityDescriptor(SecurityDescriptor* descriptor) { delete descriptor; }

NTSTATUS AccessCheck(const SecurityDescriptor* descriptor, const Token& token, ACCESS_MASK desired,
                     ACCESS_MASK* granted) {
    ACCESS_MASK allowed = 0;
    for (const Ace& ace : descriptor->dacl)
        if (TokenHolds(token, ace.sid)) allowed |= ace.mask;
    if (token.integrity < IntegrityLevel::Medium) allowed &= kNoWriteUpKeeps;
    ACCESS_MASK wanted = MapGenericFileAccess(desired & ~MAXIMUM_ALLOWED);
    if ((wanted & ~allowed) != 0 || ((desired & MAXIMUM_ALLOWED) && allowed == 0)) return STATUS_ACCESS_DENIED;
    *granted = (desired & MAXIMUM_ALLOWED) ? allowed : wanted;
    return STATUS_SUCCESS;
}

}  // namespace nt
