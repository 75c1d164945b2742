// The registry of the machine as programs see it: HKEY_LOCAL_MACHINE is the machine's "Machine"
// tree (where the drivers' keys live), HKEY_CURRENT_USER the "User" tree. Key names compare
// exactly (Windows ignores case).
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

constexpr uint64_t kKeyMagic = 0x5245474B45593031;  // "REGKEY01"

struct OpenKey {
    uint64_t magic;
    std::string path;
    REGSAM access;
};

// The machine path of a predefined or opened key; empty when the key is not valid.
std::string PathOf(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE) return "Machine";
    if (key == HKEY_CURRENT_USER) return "User";
    auto value = reinterpret_cast<uintptr_t>(key);
    bool predefined = value >= 0x80000000 && value < 0x80000010;  // the other predefined keys are not modelled
    if (key == nullptr || predefined) return {};
    auto* open = reinterpret_cast<OpenKey*>(key);
    return open->magic == kKeyMagic ? open->path : std::string();
}

REGSAM AccessOf(HKEY key) {
    auto* open = reinterpret_cast<OpenKey*>(key);
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER) return KEY_ALL_ACCESS;
    return open->access;
}

std::string Join(const std::string& base, LPCSTR sub_key) {
    return sub_key == nullptr || *sub_key == 0 ? base : base + "\\" + sub_key;
}

HKEY MakeKey(std::string path, REGSAM access) { return reinterpret_cast<HKEY>(new OpenKey{kKeyMagic, std::move(path), access}); }

}  // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD, REGSAM access, PHKEY result) {
    CheckLoaderLock("RegOpenKeyEx");
    std::string base = PathOf(key);
    if (base.empty()) return ERROR_INVALID_HANDLE;
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    std::string path = Join(base, sub_key);
    if (!Sys().registryKeyExists(path)) return ERROR_FILE_NOT_FOUND;
    *result = MakeKey(path, access);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR sub_key, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES, PHKEY result,
                        LPDWORD disposition) {
    CheckLoaderLock("RegCreateKeyEx");
    std::string base = PathOf(key);
    if (base.empty()) return ERROR_INVALID_HANDLE;
    if (result == nullptr || sub_key == nullptr) return ERROR_INVALID_PARAMETER;
    std::string path = Join(base, sub_key);
    bool existed = Sys().registryKeyExists(path);
    if (!existed) Sys().registryCreateKey(path);
    if (disposition != nullptr) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = MakeKey(path, access);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD data_bytes) {
    std::string path = PathOf(key);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    if ((AccessOf(key) & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (data != nullptr && data_bytes == nullptr) return ERROR_INVALID_PARAMETER;
    std::string value;
    uint32_t value_type = 0;
    if (!Sys().registryRead(path, value_name != nullptr ? value_name : "", &value, &value_type)) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = value_type;
    if (data_bytes == nullptr) return ERROR_SUCCESS;
    DWORD room = *data_bytes;
    *data_bytes = static_cast<DWORD>(value.size());
    if (data == nullptr) return ERROR_SUCCESS;
    if (room < value.size()) return ERROR_MORE_DATA;
    std::memcpy(data, value.data(), value.size());
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD data_bytes) {
    std::string path = PathOf(key);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    if ((AccessOf(key) & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (data == nullptr && data_bytes != 0) return ERROR_NOACCESS;
    if (type == REG_DWORD && data_bytes != sizeof(DWORD)) return ERROR_INVALID_PARAMETER;
    Sys().registryWrite(path, value_name != nullptr ? value_name : "", type,
                        std::string(reinterpret_cast<const char*>(data), data_bytes));
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_chars, LPDWORD reserved, LPSTR key_class,
                      LPDWORD class_chars, PFILETIME) {
    CheckLoaderLock("RegEnumKeyEx");
    std::string path = PathOf(key);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    if ((AccessOf(key) & KEY_ENUMERATE_SUB_KEYS) == 0) return ERROR_ACCESS_DENIED;
    if (name == nullptr || name_chars == nullptr || reserved != nullptr || (key_class != nullptr && class_chars == nullptr))
        return ERROR_INVALID_PARAMETER;
    // Windows keeps no order of subkeys a caller may rely on; the machine gives them sorted.
    const std::vector<std::string> subkeys = Sys().registrySubkeys(path);
    if (index >= subkeys.size()) return ERROR_NO_MORE_ITEMS;
    const std::string& found = subkeys[index];
    if (*name_chars <= found.size() || (key_class != nullptr && *class_chars == 0)) return ERROR_MORE_DATA;
    std::memcpy(name, found.c_str(), found.size() + 1);
    *name_chars = static_cast<DWORD>(found.size());
    if (key_class != nullptr) {
        key_class[0] = '\0';
        *class_chars = 0;
    }
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    if (PathOf(key).empty()) return ERROR_INVALID_HANDLE;
    auto* open = reinterpret_cast<OpenKey*>(key);
    open->magic = 0;
    delete open;
    return ERROR_SUCCESS;
}
