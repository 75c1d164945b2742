// What the driver is called and how hosts find it.
#pragma once

#include "platform/asio/com.h"

namespace asiodrv {

// {90FF1FE9-EB34-413A-AC9E-0A173D1A2145}: the driver's class, and the interface identifier
// under which the driver object hands out IASIO.
inline constexpr CLSID kDriverClassId = {0x90FF1FE9, 0xEB34, 0x413A, {0xAC, 0x9E, 0x0A, 0x17, 0x3D, 0x1A, 0x21, 0x45}};

inline constexpr char kDriverName[] = "Zarv Pellor p3 ASIO DRIVER";
inline constexpr long kDriverVersion = 2;
inline constexpr char kClockSourceName[] = "Zarv Pellor p3 Clock";
inline constexpr char kChannelNamePrefix[] = "Zarv Pellor p3 ";
inline constexpr char kLibraryFileName[] = "Pellorp3Asio";  // .dll on Windows, .so here

// Where the panel's installation folder is kept (current user).
inline constexpr char kPanelKey[] = "Software\\Zarv\\Pellorp3_USB";
inline constexpr char kPanelPathValue[] = "InstallationPath";
inline constexpr char kPanelProgram[] = "\\Pellorp3Pan.exe";

}  // namespace asiodrv
