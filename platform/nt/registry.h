// The registry: keys with named values, reached through kernel handles. The machine keeps it in
// a file of its folder, written after every change, so settings survive a reboot.
#pragma once

#include <string>
#include <vector>

#include "platform/nt/types.h"

struct DEVICE_OBJECT;

inline constexpr ULONG REG_SZ = 1;
inline constexpr ULONG REG_BINARY = 3;
inline constexpr ULONG REG_DWORD = 4;
inline constexpr ULONG PLUGPLAY_REGKEY_DEVICE = 1;
inline constexpr ULONG PLUGPLAY_REGKEY_DRIVER = 2;

enum KEY_VALUE_INFORMATION_CLASS : uint32_t { KeyValueBasicInformation = 0, KeyValueFullInformation = 1, KeyValuePartialInformation = 2 };

struct KEY_VALUE_FULL_INFORMATION {
    ULONG TitleIndex;
    ULONG Type;
    ULONG DataOffset;  // from the start of this structure
    ULONG DataLength;
    ULONG NameLength;  // bytes
    WCHAR Name[1];
};

// Opens the device's (PLUGPLAY_REGKEY_DEVICE) or its driver's (PLUGPLAY_REGKEY_DRIVER) key,
// creating it; a kernel handle to close with ZwClose.
NTSTATUS IoOpenDeviceRegistryKey(DEVICE_OBJECT* pdo, ULONG which, ACCESS_MASK access, HANDLE* key);
// Reads a value. A buffer too small for the whole answer gives STATUS_BUFFER_OVERFLOW when the
// fixed part fits and STATUS_BUFFER_TOO_SMALL otherwise; a missing value
// STATUS_OBJECT_NAME_NOT_FOUND. *result_length is what the whole answer needs.
NTSTATUS ZwQueryValueKey(HANDLE key, UNICODE_STRING* name, KEY_VALUE_INFORMATION_CLASS kind, PVOID buffer,
                         ULONG length, ULONG* result_length);
NTSTATUS ZwSetValueKey(HANDLE key, UNICODE_STRING* name, ULONG title_index, ULONG type, PVOID data, ULONG size);

namespace nt {

// Where the registry lives: loads it from the file (a missing file is an empty registry) and
// writes it there after every change. An empty path keeps it in memory only.
void RegistryAttachFile(const std::string& path);
// The data of a value, for tests and tools; false when the key or value is missing.
bool RegistryReadValue(const std::string& key_path, const std::string& name, std::string* data, ULONG* type);
void RegistryWriteValue(const std::string& key_path, const std::string& name, ULONG type, const std::string& data);
// Whether a key exists: it, or a key below it, was created or holds values (a key's parents
// exist with it); creating one that exists changes nothing. A key without values is kept in
// memory only (the file holds values).
bool RegistryKeyExists(const std::string& key_path);
void RegistryCreateKey(const std::string& key_path);
// The names of the keys directly below `key_path` that hold values or keys, sorted.
std::vector<std::string> RegistrySubkeys(const std::string& key_path);
// The key IoOpenDeviceRegistryKey opens for a PDO.
std::string DeviceRegistryPath(DEVICE_OBJECT* pdo, ULONG which);

}  // namespace nt
