#include "USBCoreDrv/settings/settings.h"
#include "USBCoreDrv/core/pool_tags.h"

#include <cstring>

#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/core/core_object.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/registry.h"
#include "platform/nt/rtl_string.h"
#include "platform/nt/windows_seam.h"

namespace core {

namespace {

constexpr ULONG kQueryBufferBytes = 880;
constexpr size_t kValueNameCharacters = 32;

// "MixerPellorp3110": the record's name with its version digits.
void BuildValueName(WCHAR (&name)[kValueNameCharacters], UNICODE_STRING* string) {
    RtlStringCchPrintfW(name, kValueNameCharacters, WIDE("%ls%d%d%d"), WIDE("MixerPellorp3"), 1, 1, 0);
    RtlInitUnicodeString(string, name);
}

NTSTATUS OpenDriverKey(CoreObject* core, HANDLE* key) {
    return IoOpenDeviceRegistryKey(core->fdo->physicalDevice, PLUGPLAY_REGKEY_DRIVER, STANDARD_RIGHTS_ALL, key);
}

}  // namespace

NTSTATUS LoadMixerState(CoreObject* core, pellor::MixerState* state) {
    HANDLE key;
    NTSTATUS status = OpenDriverKey(core, &key);
    if (!NT_SUCCESS(status)) {
        CORE_LOG("IoOpenDeviceRegistryKey failed %X\n", static_cast<unsigned>(status));
        return status;
    }
    WCHAR name_buffer[kValueNameCharacters];
    UNICODE_STRING name;
    BuildValueName(name_buffer, &name);
    auto* info = static_cast<KEY_VALUE_FULL_INFORMATION*>(ExAllocatePoolWithTag(PagedPool, kQueryBufferBytes, kQueryTag));
    if (info == nullptr) {
        status = STATUS_INSUFFICIENT_RESOURCES;
    } else {
        ULONG needed = 0;
        status = ZwQueryValueKey(key, &name, KeyValueFullInformation, info, kQueryBufferBytes, &needed);
        if (!NT_SUCCESS(status)) {
            CORE_LOG("ZwQueryValueKey - %X\n", static_cast<unsigned>(status));
        } else if (info->DataLength > sizeof *state) {
            CORE_LOG("LoadRegistry - STATUS_BUFFER_TOO_SMALL\n");
            status = STATUS_BUFFER_TOO_SMALL;
        } else {
            std::memcpy(state, reinterpret_cast<const char*>(info) + info->DataOffset, info->DataLength);
        }
        ExFreePoolWithTag(info, kQueryTag);
    }
    ZwClose(key);
    CORE_LOG("LoadRegistry returns %X\n", static_cast<unsigned>(status));
    return status;
}

NTSTATUS SaveMixerState(CoreObject* core, const pellor::MixerState& state) {
    HANDLE key;
    NTSTATUS status = OpenDriverKey(core, &key);
    if (NT_SUCCESS(status)) {
        WCHAR name_buffer[kValueNameCharacters];
        UNICODE_STRING name;
        BuildValueName(name_buffer, &name);
        pellor::MixerState copy = state;
        status = ZwSetValueKey(key, &name, 0, REG_BINARY, &copy, sizeof copy);
        ZwClose(key);
    }
    if (!NT_SUCCESS(status)) CORE_LOG("SaveRegistry %X\n", static_cast<unsigned>(status));
    return status;
}

}  // namespace core
