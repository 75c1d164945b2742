// IoCreateDeviceSecure for the core image. Windows provides it in a static library of the
// driver kit (wdmsec.lib), not as a kernel export, and mingw-w64 has only its declaration
// (wdmsec.h names it WdmlibIoCreateDeviceSecure). This is that routine as its page describes it
// ("IoCreateDeviceSecure function (wdmsec.h)"): the device object is created with
// IoCreateDevice and given the DACL of the default SDDL string before anyone can open it (the
// caller clears DO_DEVICE_INITIALIZING later). The string may use the subset of SDDL that page
// and "SDDL for Device Objects" allow: "D:P" and access-allowed ACEs "(A;;rights;;;trustee)"
// with rights GA, GR, GW, GX and the trustees the kernel exports (SeExports); anything else
// fails with STATUS_INVALID_PARAMETER and creates nothing. The class GUID's security override in
// the registry is not consulted: the INF installs the same descriptor for the device's stack.
#include <ntifs.h>
#include <wdmsec.h>

namespace {

constexpr ULONG kMaxAces = 8;
constexpr ULONG kPoolTag = 'cSeP';  // "PeSc"

struct Ace {
    ACCESS_MASK mask;
    PSID sid;
};

bool Next(const WCHAR*& at, const WCHAR* end, const char* text) {
    const WCHAR* p = at;
    for (; *text != 0; ++text, ++p)
        if (p == end || *p != static_cast<WCHAR>(*text)) return false;
    at = p;
    return true;
}

PSID Trustee(const WCHAR*& at, const WCHAR* end) {
    struct Alias {
        const char* name;
        PSID SE_EXPORTS::*sid;
    };
    static const Alias kAliases[] = {
        {"SY", &SE_EXPORTS::SeLocalSystemSid}, {"BA", &SE_EXPORTS::SeAliasAdminsSid},
        {"IU", &SE_EXPORTS::SeInteractiveSid}, {"BU", &SE_EXPORTS::SeAliasUsersSid},
        {"WD", &SE_EXPORTS::SeWorldSid},       {"LS", &SE_EXPORTS::SeLocalServiceSid},
        {"NS", &SE_EXPORTS::SeNetworkServiceSid}, {"RC", &SE_EXPORTS::SeRestrictedSid},
        {"AN", &SE_EXPORTS::SeAnonymousLogonSid},
    };
    for (const Alias& alias : kAliases)
        if (Next(at, end, alias.name)) return SeExports->*alias.sid;
    return nullptr;
}

// "(A;;rights;;;trustee)" → one ACE.
bool ParseAce(const WCHAR*& at, const WCHAR* end, Ace* ace) {
    if (!Next(at, end, "(A;;")) return false;
    ace->mask = 0;
    for (;;) {
        if (Next(at, end, "GA")) ace->mask |= GENERIC_ALL;
        else if (Next(at, end, "GR")) ace->mask |= GENERIC_READ;
        else if (Next(at, end, "GW")) ace->mask |= GENERIC_WRITE;
        else if (Next(at, end, "GX")) ace->mask |= GENERIC_EXECUTE;
        else break;
    }
    if (ace->mask == 0 || !Next(at, end, ";;;")) return false;
    ace->sid = Trustee(at, end);
    return ace->sid != nullptr && Next(at, end, ")");
}

NTSTATUS ParseSddl(PCUNICODE_STRING sddl, Ace* aces, ULONG* count) {
    if (sddl == nullptr || sddl->Buffer == nullptr) return STATUS_INVALID_PARAMETER;
    const WCHAR* at = sddl->Buffer;
    const WCHAR* end = at + sddl->Length / sizeof(WCHAR);
    if (!Next(at, end, "D:P")) return STATUS_INVALID_PARAMETER;
    *count = 0;
    while (at != end) {
        if (*count == kMaxAces || !ParseAce(at, end, &aces[*count])) return STATUS_INVALID_PARAMETER;
        ++*count;
    }
    return STATUS_SUCCESS;
}

NTSTATUS ApplyDacl(PDEVICE_OBJECT device, const Ace* aces, ULONG count) {
    ULONG acl_bytes = sizeof(ACL);
    for (ULONG i = 0; i < count; ++i) acl_bytes += sizeof(ACCESS_ALLOWED_ACE) - sizeof(ULONG) + RtlLengthSid(aces[i].sid);
    auto* acl = static_cast<PACL>(ExAllocatePoolWithTag(PagedPool, acl_bytes, kPoolTag));
    if (acl == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    NTSTATUS status = RtlCreateAcl(acl, acl_bytes, ACL_REVISION);
    for (ULONG i = 0; NT_SUCCESS(status) && i < count; ++i)
        status = RtlAddAccessAllowedAce(acl, ACL_REVISION, aces[i].mask, aces[i].sid);
    SECURITY_DESCRIPTOR descriptor;
    if (NT_SUCCESS(status)) status = RtlCreateSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    if (NT_SUCCESS(status)) status = RtlSetDaclSecurityDescriptor(&descriptor, TRUE, acl, FALSE);
    if (NT_SUCCESS(status)) descriptor.Control |= SE_DACL_PROTECTED;  // "P": nothing inherited
    HANDLE handle = nullptr;
    if (NT_SUCCESS(status))
        status = ObOpenObjectByPointer(device, OBJ_KERNEL_HANDLE, nullptr, WRITE_DAC, nullptr, KernelMode, &handle);
    if (NT_SUCCESS(status)) {
        status = ZwSetSecurityObject(handle, DACL_SECURITY_INFORMATION, &descriptor);
        ZwClose(handle);
    }
    ExFreePoolWithTag(acl, kPoolTag);
    return status;
}

}  // namespace

extern "C" NTSTATUS WdmlibIoCreateDeviceSecure(PDRIVER_OBJECT driver, ULONG extension_bytes, PUNICODE_STRING name,
                                               DEVICE_TYPE type, ULONG characteristics, BOOLEAN exclusive,
                                               PCUNICODE_STRING sddl, LPCGUID, PDEVICE_OBJECT* device) {
    Ace aces[kMaxAces];
    ULONG count = 0;
    NTSTATUS status = ParseSddl(sddl, aces, &count);
    if (!NT_SUCCESS(status)) return status;
    status = IoCreateDevice(driver, extension_bytes, name, type, characteristics, exclusive, device);
    if (!NT_SUCCESS(status)) return status;
    status = ApplyDacl(*device, aces, count);
    if (!NT_SUCCESS(status)) {
        IoDeleteDevice(*device);
        *device = nullptr;
    }
    return status;
}
