// The driver's class identifier as a GUID: the class hosts create, and the interface identifier
// under which the driver object hands out IASIO.
#pragma once

#include "AsioDrv/driver_identity.h"
#include "platform/asio/com.h"

namespace asiodrv {

// {90FF1FE9-EB34-413A-AC9E-0A173D1A2145}, kDriverClassIdText.
inline constexpr CLSID kDriverClassId = {0x90FF1FE9, 0xEB34, 0x413A, {0xAC, 0x9E, 0x0A, 0x17, 0x3D, 0x1A, 0x21, 0x45}};

}  // namespace asiodrv
