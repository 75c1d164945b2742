// SetupAPI device enumeration over the machine's enabled device interfaces. An information set
// is a snapshot of the interface paths of one class taken when it was made.
#include <setupapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

constexpr DWORD kDetailFixedBytes = 8;  // cbSize of SP_DEVICE_INTERFACE_DETAIL_DATA_A on 64-bit Windows
constexpr uint64_t kSetMagic = 0x5345544449494E46;  // "SETDIINF"

struct InfoSet {
    uint64_t magic;
    GUID interfaceClass;
    std::vector<std::string> paths;
};

InfoSet* SetOf(HDEVINFO set) {
    auto* info = static_cast<InfoSet*>(set);
    return info != nullptr && set != INVALID_HANDLE_VALUE && info->magic == kSetMagic ? info : nullptr;
}

}  // namespace

HDEVINFO SetupDiGetClassDevsA(const GUID* class_guid, PCSTR, HWND, DWORD flags) {
    // Only the form that lists present interfaces of one class is modelled.
    if (class_guid == nullptr || (flags & DIGCF_DEVICEINTERFACE) == 0 || (flags & DIGCF_ALLCLASSES) != 0)
        return FailWithError(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    auto* set = new InfoSet{kSetMagic, *class_guid, Sys().enabledInterfaces(ToSys(*class_guid))};
    Sys().setLastError(ERROR_SUCCESS);
    return set;
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, PSP_DEVINFO_DATA, const GUID* interface_class, DWORD member_index,
                                 PSP_DEVICE_INTERFACE_DATA data) {
    InfoSet* info = SetOf(set);
    if (info == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    if (interface_class == nullptr || data == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    if (data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) return FailWithError(ERROR_INVALID_USER_BUFFER, FALSE);
    if (!(*interface_class == info->interfaceClass) || member_index >= info->paths.size())
        return FailWithError(ERROR_NO_MORE_ITEMS, FALSE);
    data->InterfaceClassGuid = info->interfaceClass;
    data->Flags = 0x1;  // SPINT_ACTIVE
    data->Reserved = member_index + 1;
    return TRUE;
}

BOOL SetupDiGetDeviceInterfaceDetailA(HDEVINFO set, PSP_DEVICE_INTERFACE_DATA data,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail, DWORD detail_bytes,
                                      PDWORD required_bytes, PSP_DEVINFO_DATA) {
    InfoSet* info = SetOf(set);
    if (info == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    if (data == nullptr || data->Reserved == 0 || data->Reserved > info->paths.size())
        return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    const std::string& path = info->paths[data->Reserved - 1];
    DWORD required = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + path.size() + 1);
    if (required_bytes != nullptr) *required_bytes = required;
    if (detail == nullptr && detail_bytes != 0) return FailWithError(ERROR_INVALID_USER_BUFFER, FALSE);
    if (detail == nullptr || detail_bytes < required) return FailWithError(ERROR_INSUFFICIENT_BUFFER, FALSE);
    if (detail->cbSize != kDetailFixedBytes) return FailWithError(ERROR_INVALID_USER_BUFFER, FALSE);
    std::memcpy(detail->DevicePath, path.c_str(), path.size() + 1);
    return TRUE;
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set) {
    InfoSet* info = SetOf(set);
    if (info == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    info->magic = 0;
    delete info;
    return TRUE;
}
