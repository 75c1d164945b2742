// The configuration manager's interface lists, on the local machine only.
#include <cfgmgr32.h>

#include <cstring>
#include <string>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

// Every path with its NUL, then one more NUL (a lone NUL when there is none).
std::string InterfaceList(const GUID& interface_class) {
    std::string list;
    for (const std::string& path : Sys().enabledInterfaces(ToSys(interface_class))) list += path + '\0';
    return list + '\0';
}

}  // namespace

CONFIGRET CM_Get_Device_Interface_List_Size_ExA(PULONG length, LPGUID interface_class, DEVINSTID_A device, ULONG flags,
                                                HMACHINE machine) {
    if (length == nullptr || interface_class == nullptr) return CR_INVALID_POINTER;
    if (device != nullptr || machine != nullptr || flags > CM_GET_DEVICE_INTERFACE_LIST_ALL_DEVICES) return CR_INVALID_FLAG;
    *length = static_cast<ULONG>(InterfaceList(*interface_class).size());
    return CR_SUCCESS;
}

CONFIGRET CM_Get_Device_Interface_List_ExA(LPGUID interface_class, DEVINSTID_A device, PCHAR buffer, ULONG length,
                                           ULONG flags, HMACHINE machine) {
    if (interface_class == nullptr || buffer == nullptr || length == 0) return CR_INVALID_POINTER;
    if (device != nullptr || machine != nullptr || flags > CM_GET_DEVICE_INTERFACE_LIST_ALL_DEVICES) return CR_INVALID_FLAG;
    std::string list = InterfaceList(*interface_class);
    if (list.size() > length) return CR_BUFFER_SMALL;
    std::memcpy(buffer, list.data(), list.size());
    return CR_SUCCESS;
}
