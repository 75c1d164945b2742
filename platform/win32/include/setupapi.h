// Device enumeration through SetupAPI: the device-interface members of an information set and
// their paths. Requires windows.h.
#pragma once

#include <windows.h>

using HDEVINFO = PVOID;

inline constexpr DWORD DIGCF_DEFAULT = 0x01;
inline constexpr DWORD DIGCF_PRESENT = 0x02;
inline constexpr DWORD DIGCF_ALLCLASSES = 0x04;
inline constexpr DWORD DIGCF_PROFILE = 0x08;
inline constexpr DWORD DIGCF_DEVICEINTERFACE = 0x10;

struct SP_DEVINFO_DATA {
    DWORD cbSize;
    GUID ClassGuid;
    DWORD DevInst;
    ULONG_PTR Reserved;
};
using PSP_DEVINFO_DATA = SP_DEVINFO_DATA*;

struct SP_DEVICE_INTERFACE_DATA {
    DWORD cbSize;  // sizeof(SP_DEVICE_INTERFACE_DATA)
    GUID InterfaceClassGuid;
    DWORD Flags;
    ULONG_PTR Reserved;
};
using PSP_DEVICE_INTERFACE_DATA = SP_DEVICE_INTERFACE_DATA*;

// cbSize is the size of the fixed part: 8 on 64-bit Windows.
struct SP_DEVICE_INTERFACE_DETAIL_DATA_A {
    DWORD cbSize;
    CHAR DevicePath[1];
};
using PSP_DEVICE_INTERFACE_DETAIL_DATA_A = SP_DEVICE_INTERFACE_DETAIL_DATA_A*;
using SP_DEVICE_INTERFACE_DETAIL_DATA = SP_DEVICE_INTERFACE_DETAIL_DATA_A;
using PSP_DEVICE_INTERFACE_DETAIL_DATA = PSP_DEVICE_INTERFACE_DETAIL_DATA_A;

// INVALID_HANDLE_VALUE when it fails.
HDEVINFO SetupDiGetClassDevsA(const GUID* class_guid, PCSTR enumerator, HWND parent, DWORD flags);
#define SetupDiGetClassDevs SetupDiGetClassDevsA
// FALSE with ERROR_NO_MORE_ITEMS past the last member.
BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, PSP_DEVINFO_DATA device, const GUID* interface_class, DWORD member_index,
                                 PSP_DEVICE_INTERFACE_DATA interface_data);
// With no buffer or too small a buffer: FALSE, ERROR_INSUFFICIENT_BUFFER and the required size.
BOOL SetupDiGetDeviceInterfaceDetailA(HDEVINFO set, PSP_DEVICE_INTERFACE_DATA interface_data,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail, DWORD detail_bytes,
                                      PDWORD required_bytes, PSP_DEVINFO_DATA device);
#define SetupDiGetDeviceInterfaceDetail SetupDiGetDeviceInterfaceDetailA
BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set);
