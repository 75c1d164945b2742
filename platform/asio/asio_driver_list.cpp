// The drivers a host finds, read through the Win32 registry calls as a host on Windows reads
// them, so a host in its own process (attached to the machine over the socket) finds the same.
#include <windows.h>

#include "platform/asio/asio_registry.h"

namespace asio_host {

namespace {

constexpr DWORD kMaxKeyNameChars = 256;  // a key name's limit, 255 characters, and its null

// A REG_SZ value of `key` under HKEY_LOCAL_MACHINE; empty when missing or of another type.
std::string ReadSz(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
    std::string data(512, '\0');
    DWORD bytes = static_cast<DWORD>(data.size());
    DWORD type = 0;
    LSTATUS read = RegQueryValueEx(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    if (read == ERROR_MORE_DATA) {
        data.resize(bytes);
        read = RegQueryValueEx(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    }
    RegCloseKey(opened);
    if (read != ERROR_SUCCESS || type != REG_SZ) return {};
    data.resize(bytes);
    return data.substr(0, data.find('\0'));
}

}  // namespace

std::vector<AsioDriverEntry> FindAsioDrivers() {
    std::vector<AsioDriverEntry> drivers;
    HKEY asio = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\ASIO", 0, KEY_READ, &asio) != ERROR_SUCCESS) return drivers;
    for (DWORD index = 0;; ++index) {
        char name[kMaxKeyNameChars];
        DWORD name_chars = kMaxKeyNameChars;
        const LSTATUS listed = RegEnumKeyEx(asio, index, name, &name_chars, nullptr, nullptr, nullptr, nullptr);
        if (listed != ERROR_SUCCESS) break;  // ERROR_NO_MORE_ITEMS after the last
        const std::string key = std::string("SOFTWARE\\ASIO\\") + name;
        const std::string clsid = ReadSz(key, "CLSID");
        if (clsid.empty()) continue;
        const std::string description = ReadSz(key, "Description");
        drivers.push_back({name, description.empty() ? name : description, clsid,
                           ReadSz("SOFTWARE\\Classes\\CLSID\\" + clsid + "\\InprocServer32", "")});
    }
    RegCloseKey(asio);
    return drivers;
}

}  // namespace asio_host
