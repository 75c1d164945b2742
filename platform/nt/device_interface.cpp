/*
 * Keeps the current kernel's table of device interfaces and tells listeners when one is enabled or
 * disabled. Registering builds a path from the device instance, class and reference string;
 * enabling makes that path visible to lookups and opens. Deleting the device drops its entries.
 * The table and listeners share one lock, which is released before listeners are called or a
 * device is opened.
 */
#include "platform/nt/device_interface.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/nt/io_manager.h"
#include "platform/nt/kernel.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"

namespace {

constexpr ULONG kStringTag = 'rtSU';  // "UStr"

nt::DeviceInterfaceState& State() { return nt::CurrentKernel().interfaces; }

std::string GuidText(const GUID& g) {
    // The text form takes 38 characters and a terminator, so 40 bytes suffice.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                  g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// Widens the text into a pool buffer the caller owns. The lengths are in bytes and only
// MaximumLength counts the terminator: for "abc" they cover 3 and 4 characters. On failure the
// output is left untouched.
NTSTATUS AllocateUnicode(const std::string& text, UNICODE_STRING* out) {
    size_t bytes = (text.size() + 1) * sizeof(WCHAR);
    auto* buffer = static_cast<WCHAR*>(ExAllocatePoolWithTag(PagedPool, bytes, kStringTag));
    if (buffer == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    // Going through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    for (size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<WCHAR>(static_cast<unsigned char>(text[i]));
    buffer[text.size()] = 0;
    out->Buffer = buffer;
    out->Length = static_cast<USHORT>(text.size() * sizeof(WCHAR));
    out->MaximumLength = static_cast<USHORT>(bytes);
    return STATUS_SUCCESS;
}

void Announce(const GUID& guid, const std::string& path, bool arrived) {
    // Calls a copy of the list without the lock, so a listener may itself use the functions here.
    // One removed after the copy is made still gets this call.
    std::vector<nt::InterfaceListener> listeners;
    {
        std::lock_guard lock(State().lock);
        for (auto& [token, listener] : State().listeners) listeners.push_back(listener);
    }
    for (auto& listener : listeners) listener(guid, path, arrived);
}

}  // namespace

NTSTATUS IoRegisterDeviceInterface(DEVICE_OBJECT* pdo, const GUID* guid, UNICODE_STRING* reference,
                                   UNICODE_STRING* symbolic_link) {
    std::string ref = reference != nullptr ? nt::NarrowString(*reference) : std::string();
    std::string path;
    {
        // The search and the insertion share one lock hold, so two callers registering the same
        // interface cannot both add it.
        std::lock_guard lock(State().lock);
        for (const nt::InterfaceRegistration& r : State().registrations)
            if (r.pdo == pdo && r.guid == *guid && r.reference == ref) path = r.path;
        if (path.empty()) {
            std::string instance = nt::PnpInstancePath(pdo);
            // Backslashes in the instance path become #, so an instance A\B\0 gives
            // \\?\A#B#0#{class}, and a reference string follows after a backslash of its own.
            std::replace(instance.begin(), instance.end(), '\\', '#');
            path = "\\\\?\\" + instance + "#" + GuidText(*guid);
            if (!ref.empty()) path += "\\" + ref;
            State().registrations.push_back({*guid, pdo, ref, path, false});
        }
    }
    return AllocateUnicode(path, symbolic_link);
}

NTSTATUS IoSetDeviceInterfaceState(UNICODE_STRING* symbolic_link, BOOLEAN enable) {
    std::string path = nt::NarrowString(*symbolic_link);
    GUID guid{};
    {
        std::lock_guard lock(State().lock);
        nt::InterfaceRegistration* found = nullptr;
        for (nt::InterfaceRegistration& r : State().registrations)
            if (r.path == path) found = &r;
        if (found == nullptr) return STATUS_OBJECT_NAME_NOT_FOUND;
        // Repeating the current state succeeds without an announcement, so listeners hear only
        // real changes.
        if (found->enabled == (enable != 0)) return STATUS_SUCCESS;
        found->enabled = enable != 0;
        guid = found->guid;
    }
    Announce(guid, path, enable != 0);
    return STATUS_SUCCESS;
}

void RtlFreeUnicodeString(UNICODE_STRING* string) {
    // Expects a buffer allocated under this file's pool tag, as registration returns. Clearing the
    // string afterwards makes a second call harmless.
    if (string->Buffer != nullptr) ExFreePoolWithTag(string->Buffer, kStringTag);
    *string = UNICODE_STRING{};
}

// A null source gives an empty string with both lengths 0; otherwise MaximumLength has room for
// the terminator too.
void RtlInitUnicodeString(UNICODE_STRING* string, const WCHAR* source) {
    size_t length = 0;
    while (source != nullptr && source[length] != 0) ++length;
    string->Buffer = const_cast<WCHAR*>(source);
    string->Length = static_cast<USHORT>(length * sizeof(WCHAR));
    string->MaximumLength = static_cast<USHORT>(string->Length + (source != nullptr ? sizeof(WCHAR) : 0));
}

namespace nt {

std::string NarrowString(const UNICODE_STRING& string) {
    std::string text;
    // Length is in bytes and no terminator is needed. Only the low byte of each character is kept.
    for (USHORT i = 0; i < string.Length / sizeof(WCHAR); ++i) text += static_cast<char>(string.Buffer[i]);
    return text;
}

std::vector<std::string> EnabledInterfaces(const GUID& guid) {
    std::lock_guard lock(State().lock);
    std::vector<std::string> paths;
    for (const nt::InterfaceRegistration& r : State().registrations)
        if (r.enabled && r.guid == guid) paths.push_back(r.path);
    return paths;
}

NTSTATUS OpenInterface(const std::string& path, ACCESS_MASK access, HANDLE* handle) {
    DEVICE_OBJECT* pdo = nullptr;
    std::u16string file_name;
    {
        std::lock_guard lock(State().lock);
        for (const nt::InterfaceRegistration& r : State().registrations) {
            if (!r.enabled || r.path != path) continue;
            pdo = r.pdo;
            // A reference string wave is passed to the open as the file name \wave; without one
            // the name stays empty.
            if (!r.reference.empty()) file_name = u"\\" + std::u16string(r.reference.begin(), r.reference.end());
        }
    }
    if (pdo == nullptr) return STATUS_OBJECT_NAME_NOT_FOUND;
    return OpenDevice(pdo, access, handle, file_name);
}

int AddInterfaceListener(InterfaceListener listener) {
    std::lock_guard lock(State().lock);
    State().listeners[State().nextToken] = std::move(listener);
    // Returns the token just used as the key, then advances it, so a removed listener's token is
    // not handed out again.
    return State().nextToken++;
}

void RemoveInterfaceListener(int token) {
    std::lock_guard lock(State().lock);
    State().listeners.erase(token);
}

// Removes the entries before announcing, so a listener that lists the interfaces no longer finds
// them. Interfaces that were disabled go without an announcement.
void ForgetDeviceInterfaces(DEVICE_OBJECT* pdo) {
    std::vector<nt::InterfaceRegistration> gone;
    {
        std::lock_guard lock(State().lock);
        std::erase_if(State().registrations, [&](const nt::InterfaceRegistration& r) {
            if (r.pdo != pdo) return false;
            if (r.enabled) gone.push_back(r);
            return true;
        });
    }
    for (const nt::InterfaceRegistration& r : gone) Announce(r.guid, r.path, false);
}

}  // namespace nt
