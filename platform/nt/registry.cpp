#include "platform/nt/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/nt/device_interface.h"
#include "platform/nt/io.h"
#include "platform/nt/kernel.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_manager.h"

namespace {

nt::RegistryState& State() { return nt::CurrentKernel().registry; }

// What a key handle refers to. It holds the path and no pointer into the map, so each call looks
// the key up again and a handle survives RegistryAttachFile clearing the map.
struct KeyObject {
    char path[256];
};

OBJECT_TYPE g_key_type{"nt::RegistryKey", ' yeK', nullptr};

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Reverses Hex two digits at a time: "0AFF" gives the bytes 0x0A and 0xFF. After a failure
// part-way, *bytes holds what was read so far.
bool Unhex(const std::string& text, std::string* bytes) {
    if (text.size() % 2 != 0) return false;
    bytes->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value;
        if (std::sscanf(text.c_str() + i, "%2X", &value) != 1) return false;
        *bytes += static_cast<char>(value);
    }
    return true;
}

// One line per value: key path, tab, value name, tab, type, tab, data in hex.
void SaveLocked() {
    // Without an attached file the registry lives in memory only.
    if (State().file.empty()) return;
    std::string temporary = State().file + ".new";
    {
        // The inner block closes the stream, and so flushes it, before the rename puts the new
        // file in place of the old one. Until then the old file stays as it was. A key without
        // values produces no line.
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [path, key] : State().keys)
            for (const auto& [name, value] : key) out << path << '\t' << name << '\t' << value.type << '\t' << Hex(value.data) << '\n';
    }
    std::rename(temporary.c_str(), State().file.c_str());
}

// Sets a value and saves the file, unless the key already holds that value: the file would come
// out the same, and replacing it makes the file system write it out.
void StoreLocked(const std::string& key_path, const std::string& name, nt::RegistryValue value) {
    // try_emplace leaves an existing value alone, so the slot still holds the old one for the
    // comparison. A new value would compare equal to itself, hence the test of `added`, without
    // which it would not be saved.
    auto [slot, added] = State().keys[key_path].try_emplace(name, value);
    if (!added && slot->second.type == value.type && slot->second.data == value.data) return;
    slot->second = std::move(value);
    SaveLocked();
}

KeyObject* KeyFromHandle(HANDLE handle) {
    PVOID object;
    if (!NT_SUCCESS(ObReferenceObjectByHandle(handle, 0, &g_key_type, KernelMode, &object, nullptr))) return nullptr;
    ObDereferenceObject(object);  // the handle keeps it alive while the caller uses it
    return static_cast<KeyObject*>(object);
}

}  // namespace

NTSTATUS IoOpenDeviceRegistryKey(DEVICE_OBJECT* pdo, ULONG which, ACCESS_MASK access, HANDLE* key) {
    if (which != PLUGPLAY_REGKEY_DEVICE && which != PLUGPLAY_REGKEY_DRIVER) return STATUS_INVALID_PARAMETER;
    std::string path = nt::DeviceRegistryPath(pdo, which);
    auto* object = static_cast<KeyObject*>(nt::ObCreateObject(&g_key_type, sizeof(KeyObject)));
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::snprintf(object->path, sizeof object->path, "%s", path.c_str());
    {
        std::lock_guard lock(State().lock);
        // Indexing creates the key if it is not there yet, so opening also works for a device that
        // has stored nothing.
        State().keys[path];
    }
    *key = nt::SystemProcess().insertHandle(object, access);
    // Drops the reference from creation; from here on the handle keeps the object alive.
    ObDereferenceObject(object);
    return STATUS_SUCCESS;
}

NTSTATUS ZwQueryValueKey(HANDLE handle, UNICODE_STRING* name, KEY_VALUE_INFORMATION_CLASS kind, PVOID buffer,
                         ULONG length, ULONG* result_length) {
    KeyObject* key = KeyFromHandle(handle);
    if (key == nullptr) return STATUS_INVALID_HANDLE;
    if (kind != KeyValueFullInformation) return STATUS_NOT_IMPLEMENTED;
    nt::RegistryValue value;
    {
        std::lock_guard lock(State().lock);
        const nt::RegistryKey& values = State().keys[key->path];
        auto it = values.find(nt::NarrowString(*name));
        if (it == values.end()) return STATUS_OBJECT_NAME_NOT_FOUND;
        // Copied so that the buffer can be filled after the lock is released.
        value = it->second;
    }
    ULONG fixed = offsetof(KEY_VALUE_FULL_INFORMATION, Name);
    // Rounds the data's start up to a multiple of 8. With `fixed` at 20, a name of 5 characters
    // (10 bytes) ends at 30 and the data starts at 32; 4 bytes of data make a total of 36.
    ULONG data_offset = (fixed + name->Length + 7) / 8 * 8;
    ULONG total = data_offset + static_cast<ULONG>(value.data.size());
    *result_length = total;
    // The needed length is already reported, so a caller can retry with a larger buffer. Below
    // `fixed` nothing is written; from there up to `total` only the header fields are, which still
    // tells the caller the type and data length.
    if (length < fixed) return STATUS_BUFFER_TOO_SMALL;
    auto* info = static_cast<KEY_VALUE_FULL_INFORMATION*>(buffer);
    info->TitleIndex = 0;
    info->Type = value.type;
    info->DataOffset = data_offset;
    info->DataLength = static_cast<ULONG>(value.data.size());
    info->NameLength = name->Length;
    if (length < total) return STATUS_BUFFER_OVERFLOW;
    std::memcpy(info->Name, name->Buffer, name->Length);
    std::memcpy(static_cast<char*>(buffer) + data_offset, value.data.data(), value.data.size());
    return STATUS_SUCCESS;
}

NTSTATUS ZwSetValueKey(HANDLE handle, UNICODE_STRING* name, ULONG, ULONG type, PVOID data, ULONG size) {
    KeyObject* key = KeyFromHandle(handle);
    if (key == nullptr) return STATUS_INVALID_HANDLE;
    std::lock_guard lock(State().lock);
    StoreLocked(key->path, nt::NarrowString(*name), {type, std::string(static_cast<const char*>(data), size)});
    return STATUS_SUCCESS;
}

namespace nt {

void RegistryAttachFile(const std::string& path) {
    std::lock_guard lock(State().lock);
    // Whatever was in memory is dropped, even when the new path is empty. If the file cannot be
    // opened, the loop below reads nothing and the registry starts empty.
    State().keys.clear();
    State().file = path;
    if (path.empty()) return;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key_path, name, type, hex, data;
        if (!std::getline(fields, key_path, '\t') || !std::getline(fields, name, '\t') ||
            !std::getline(fields, type, '\t') || !std::getline(fields, hex) || !Unhex(hex, &data))
            continue;  // a damaged line loses that value only
        // Goes into the map directly: StoreLocked would replace the file once per line while it is
        // still being read.
        State().keys[key_path][name] = {static_cast<ULONG>(std::strtoul(type.c_str(), nullptr, 10)), data};
    }
}

// When the key or value is missing, returns false and leaves both outputs untouched. `type` may be
// null, `data` may not.
bool RegistryReadValue(const std::string& key_path, const std::string& name, std::string* data, ULONG* type) {
    std::lock_guard lock(State().lock);
    auto key = State().keys.find(key_path);
    if (key == State().keys.end()) return false;
    auto value = key->second.find(name);
    if (value == key->second.end()) return false;
    *data = value->second.data;
    if (type != nullptr) *type = value->second.type;
    return true;
}

void RegistryWriteValue(const std::string& key_path, const std::string& name, ULONG type, const std::string& data) {
    std::lock_guard lock(State().lock);
    StoreLocked(key_path, name, {type, data});
}

bool RegistryKeyExists(const std::string& key_path) {
    std::lock_guard lock(State().lock);
    if (State().keys.contains(key_path)) return true;
    // A key's parents exist with it, as creating a key on Windows creates the keys on its path.
    const std::string prefix = key_path + "\\";
    auto below = State().keys.lower_bound(prefix);
    return below != State().keys.end() && below->first.starts_with(prefix);
}

void RegistryCreateKey(const std::string& key_path) {
    std::lock_guard lock(State().lock);
    State().keys[key_path];
}

std::vector<std::string> RegistrySubkeys(const std::string& key_path) {
    std::lock_guard lock(State().lock);
    const std::string prefix = key_path + "\\";
    std::vector<std::string> names;
    // The map is sorted, so the paths sharing the prefix lie together. The prefix ends in a
    // backslash, which keeps "Machine\DevicesX" out of the subkeys of "Machine\Devices".
    for (auto key = State().keys.lower_bound(prefix); key != State().keys.end() && key->first.starts_with(prefix); ++key) {
        std::string name = key->first.substr(prefix.size());
        name = name.substr(0, name.find('\\'));
        // Searches the whole list because equal names need not be neighbours: the paths "A", "A!"
        // and "A\1" sort in that order and yield "A", "A!" and "A" again. The same ordering is why
        // the names are sorted afterwards.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The instance path contains backslashes itself, so a device's key lies several levels below the
// base, and RegistrySubkeys on the base gives only the first part of each path.
std::string DeviceRegistryPath(DEVICE_OBJECT* pdo, ULONG which) {
    std::string base = which == PLUGPLAY_REGKEY_DRIVER ? "Machine\\Drivers\\" : "Machine\\Devices\\";
    return base + PnpInstancePath(pdo);
}

}  // namespace nt
