// The HID class driver's user-mode calls on an open HID collection. Requires windows.h.
#pragma once

#include <windows.h>

#include <hidpi.h>

struct HIDD_ATTRIBUTES {
    ULONG Size;  // sizeof(HIDD_ATTRIBUTES)
    USHORT VendorID;
    USHORT ProductID;
    USHORT VersionNumber;
};
using PHIDD_ATTRIBUTES = HIDD_ATTRIBUTES*;

void HidD_GetHidGuid(LPGUID hid_guid);
BOOLEAN HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes);
BOOLEAN HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* preparsed);
BOOLEAN HidD_FreePreparsedData(PHIDP_PREPARSED_DATA preparsed);
// The device's strings into `buffer` of `buffer_length` bytes: 16-bit WCHARs ending in a null,
// whole or nothing. FALSE with GetLastError: ERROR_INSUFFICIENT_BUFFER when the string does not
// fit, ERROR_INVALID_PARAMETER when the device has no such string, ERROR_GEN_FAILURE for a
// buffer over 4093 bytes.
BOOLEAN HidD_GetManufacturerString(HANDLE device, PVOID buffer, ULONG buffer_length);
BOOLEAN HidD_GetProductString(HANDLE device, PVOID buffer, ULONG buffer_length);
BOOLEAN HidD_GetSerialNumberString(HANDLE device, PVOID buffer, ULONG buffer_length);
