// The configuration manager's interface lists. Requires windows.h.
#pragma once

#include <windows.h>

using CONFIGRET = DWORD;
using HMACHINE = HANDLE;
using DEVINSTID_A = CHAR*;

inline constexpr CONFIGRET CR_SUCCESS = 0x00;
inline constexpr CONFIGRET CR_OUT_OF_MEMORY = 0x02;
inline constexpr CONFIGRET CR_INVALID_POINTER = 0x03;
inline constexpr CONFIGRET CR_INVALID_FLAG = 0x04;
inline constexpr CONFIGRET CR_FAILURE = 0x13;
inline constexpr CONFIGRET CR_BUFFER_SMALL = 0x1A;
inline constexpr ULONG CM_GET_DEVICE_INTERFACE_LIST_PRESENT = 0x0;
inline constexpr ULONG CM_GET_DEVICE_INTERFACE_LIST_ALL_DEVICES = 0x1;

// The size in characters of the list below: every path with its NUL, then one more NUL.
CONFIGRET CM_Get_Device_Interface_List_Size_ExA(PULONG length, LPGUID interface_class, DEVINSTID_A device, ULONG flags,
                                                HMACHINE machine);
// The paths as a double-NUL-terminated list; CR_BUFFER_SMALL when it does not fit.
CONFIGRET CM_Get_Device_Interface_List_ExA(LPGUID interface_class, DEVINSTID_A device, PCHAR buffer, ULONG length,
                                           ULONG flags, HMACHINE machine);
#define CM_Get_Device_Interface_List_Size_Ex CM_Get_Device_Interface_List_Size_ExA
#define CM_Get_Device_Interface_List_Ex CM_Get_Device_Interface_List_ExA
