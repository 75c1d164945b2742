// The free functions that open a short-lived handle of their own: the streaming query to the
// core and the rate-change notices to the endpoint driver.
#include <windows.h>

#include <cfgmgr32.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

#include "devaccess/core_device_set.h"
#include "devaccess/message_call.h"
#include "shared/core_codes.h"

namespace pellor {

namespace {

// Endpoint control messages (group 1): the notices around a rate change.
constexpr uint32_t kEndpointGroup = 1;
constexpr uint32_t kRateChanging = 15;
constexpr uint32_t kRateChanged = 16;
constexpr size_t kReply = 0x0C;     // u32, never written by the endpoint driver
constexpr size_t kNewRate = 0x44;   // u32 Hz
constexpr size_t kOldRate = 0x48;   // u32 Hz, 0 in the "changed" notice

constexpr uint32_t kAnyClient = 0xFFFFFFFF;
constexpr int32_t kBothDirections = -1;

uint32_t SendEndpointNotice(uint32_t command, uint32_t new_rate, uint32_t old_rate, bool report_failure) {
    HANDLE endpoint = OpenFirstInterface(std::bit_cast<GUID>(kEndpointControlGuid));
    if (endpoint == INVALID_HANDLE_VALUE) {
        if (report_failure) std::printf("Failed to open device. Error %d\n", static_cast<int>(GetLastError()));
        return 0;
    }
    ControlMessage m = ControlMessage::make(kEndpointGroup, command);
    m.setU32(kNewRate, new_rate);
    m.setU32(kOldRate, old_rate);
    SendMessageBlock(endpoint, IOCTL_ENDPOINT_MESSAGE, m);
    CloseHandle(endpoint);
    return m.u32(kReply);
}

}  // namespace

HANDLE OpenFirstInterface(const GUID& interface_class) {
    GUID guid = interface_class;
    ULONG length = 0;
    if (CM_Get_Device_Interface_List_Size_Ex(&length, &guid, nullptr, CM_GET_DEVICE_INTERFACE_LIST_PRESENT, nullptr) != CR_SUCCESS ||
        length == 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* list = static_cast<char*>(std::calloc(length, 1));
    if (list == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE device = INVALID_HANDLE_VALUE;
    if (CM_Get_Device_Interface_List_Ex(&guid, nullptr, list, length, CM_GET_DEVICE_INTERFACE_LIST_PRESENT, nullptr) != CR_SUCCESS ||
        list[0] == '\0')
        SetLastError(ERROR_FILE_NOT_FOUND);
    else
        device = CreateFile(list, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    std::free(list);
    return device;
}

uint32_t queryStreaming() {
    HANDLE core = OpenFirstInterface(std::bit_cast<GUID>(kCoreInterfaceGuid));
    if (core == INVALID_HANDLE_VALUE) return 0;
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_QUERY_STREAMING);
    m.setU32(msg::kQueryClient, kAnyClient);
    m.setU32(msg::kQueryDirection, static_cast<uint32_t>(kBothDirections));
    SendMessageBlock(core, IOCTL_CORE_MESSAGE, m);
    CloseHandle(core);
    return m.u32(msg::kQueryResult);
}

uint32_t notifyRateChanging(uint32_t old_rate, uint32_t new_rate) {
    return SendEndpointNotice(kRateChanging, new_rate, old_rate, false);
}

uint32_t notifyRateChanged(uint32_t new_rate) { return SendEndpointNotice(kRateChanged, new_rate, 0, true); }

}  // namespace pellor
