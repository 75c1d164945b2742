// Who a process runs as, and the security of device objects: a token (user, groups, integrity
// level) per process, security descriptors written in the SDDL subset device objects use, and
// the access check the I/O manager makes when a device is opened.
//
// Windows rules modelled:
// - A device's descriptor is a DACL of allow ACEs; an open gets the union of the ACEs whose
//   SID the token holds, generic rights mapped to a file's specific ones. Nothing matching:
//   STATUS_ACCESS_DENIED. MAXIMUM_ALLOWED asks for whatever is granted.
// - Mandatory integrity: an object without a label is medium integrity with no-write-up, so a
//   low-integrity token gets no write rights on it.
// - The PnP manager applies a device's security setting (the INF's, or the one its driver
//   creates its device object with) to every device object of its stack; an open is checked
//   against the descriptors on the stack (io_manager.cpp).
#pragma once

#include <string>

#include "platform/nt/types.h"

inline constexpr ACCESS_MASK READ_CONTROL = 0x00020000;
inline constexpr ACCESS_MASK STANDARD_RIGHTS_REQUIRED = 0x000F0000;
inline constexpr ACCESS_MASK MAXIMUM_ALLOWED = 0x02000000;
inline constexpr ACCESS_MASK GENERIC_EXECUTE = 0x20000000;
inline constexpr ACCESS_MASK FILE_APPEND_DATA = 0x0004;
inline constexpr ACCESS_MASK FILE_READ_EA = 0x0008;
inline constexpr ACCESS_MASK FILE_WRITE_EA = 0x0010;
inline constexpr ACCESS_MASK FILE_EXECUTE = 0x0020;
inline constexpr ACCESS_MASK FILE_READ_ATTRIBUTES = 0x0080;
inline constexpr ACCESS_MASK FILE_WRITE_ATTRIBUTES = 0x0100;
inline constexpr ACCESS_MASK FILE_GENERIC_READ =
    READ_CONTROL | FILE_READ_DATA | FILE_READ_ATTRIBUTES | FILE_READ_EA | SYNCHRONIZE;
inline constexpr ACCESS_MASK FILE_GENERIC_WRITE =
    READ_CONTROL | FILE_WRITE_DATA | FILE_WRITE_ATTRIBUTES | FILE_WRITE_EA | FILE_APPEND_DATA | SYNCHRONIZE;
inline constexpr ACCESS_MASK FILE_GENERIC_EXECUTE = READ_CONTROL | FILE_READ_ATTRIBUTES | FILE_EXECUTE | SYNCHRONIZE;
inline constexpr ACCESS_MASK FILE_ALL_ACCESS = STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x1FF;

// What IRP_MJ_CREATE carries about the open (Parameters.Create.SecurityContext).
struct ACCESS_STATE {
    ACCESS_MASK RemainingDesiredAccess;
    ACCESS_MASK PreviouslyGrantedAccess;  // what the access check granted the new handle
    ACCESS_MASK OriginalDesiredAccess;
};
struct IO_SECURITY_CONTEXT {
    PVOID SecurityQos;
    ACCESS_STATE* AccessState;
    ACCESS_MASK DesiredAccess;
    ULONG FullCreateOptions;
};

namespace nt {

// The tokens the machine's programs run with.
enum class Account {
    System,          // a service as LocalSystem
    Administrator,   // the interactive user, elevated
    StandardUser,    // the interactive user, not elevated: what a program starts as
    LowIntegrity,    // the interactive user's sandboxed program (a browser's content process)
    OtherUser,       // a second user signed in at the machine
    NetworkUser,     // a user reaching the machine over the network: not interactive
};
enum class IntegrityLevel { Low = 1, Medium = 2, High = 3, System = 4 };

struct Token {
    std::string user;
    bool system = false;          // SY
    bool administrators = false;  // BA, enabled only when elevated
    bool interactive = false;     // IU
    IntegrityLevel integrity = IntegrityLevel::Medium;
};
Token TokenFor(Account account);

// The generic rights of a file or device mapped to its specific ones.
ACCESS_MASK MapGenericFileAccess(ACCESS_MASK access);

// A parsed descriptor; nullptr from ParseDeviceSddl when the text is not in the subset
// (D:P followed by (A;;rights;;;sid) ACEs; rights GA GR GW GX FA FR FW or 0x…; SIDs SY BA IU WD BU).
struct SecurityDescriptor;
SecurityDescriptor* ParseDeviceSddl(const char* sddl);
void FreeSecurityDescriptor(SecurityDescriptor* descriptor);
// The access check: STATUS_SUCCESS with the access granted, or STATUS_ACCESS_DENIED.
NTSTATUS AccessCheck(const SecurityDescriptor* descriptor, const Token& token, ACCESS_MASK desired,
                     ACCESS_MASK* granted);

}  // namespace nt
