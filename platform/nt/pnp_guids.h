// The GUIDs that name the interfaces a bus driver hands out for IRP_MN_QUERY_INTERFACE.
#pragma once

#include "platform/nt/types.h"

// {496B8280-6F25-11D0-BEAF-08002BE2092F}: BUS_INTERFACE_STANDARD (dma.h).
inline constexpr GUID GUID_BUS_INTERFACE_STANDARD = {0x496B8280, 0x6F25, 0x11D0, {0xBE, 0xAF, 0x08, 0x00, 0x2B, 0xE2, 0x09, 0x2F}};
