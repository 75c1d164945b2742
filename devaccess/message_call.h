// One control message as one synchronous DeviceIoControl whose input and output are the same
// 128-byte block.
#pragma once

#include <windows.h>

#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace pellor {

inline BOOL SendMessageBlock(HANDLE device, DWORD code, ControlMessage& message) {
    DWORD returned = 0;
    return DeviceIoControl(device, code, message.bytes, ControlMessage::kSize, message.bytes, ControlMessage::kSize,
                           &returned, nullptr);
}

// A state command: the message and the state after it, one block in and out.
inline BOOL SendStateBlock(HANDLE device, StateMessage& block) {
    DWORD returned = 0;
    return DeviceIoControl(device, IOCTL_CORE_MESSAGE, &block, sizeof block, &block, sizeof block, &returned, nullptr);
}

// Opens the first interface of a class from the configuration manager's list, for one
// message; INVALID_HANDLE_VALUE when there is none or it cannot be opened (see GetLastError).
HANDLE OpenFirstInterface(const GUID& interface_class);

}  // namespace pellor
