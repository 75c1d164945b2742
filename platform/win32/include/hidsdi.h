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
