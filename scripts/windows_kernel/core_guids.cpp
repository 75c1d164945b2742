// The one unit of the core image that defines the GUIDs of wdmguid.h the driver compares with
// (GUID_BUS_INTERFACE_STANDARD); every other unit only declares them.
#include <ntddk.h>
#include <initguid.h>
#include <wdmguid.h>
