// What the driver is called and how hosts find it.
#pragma once

namespace asiodrv {

// The driver's class, and the interface identifier under which the driver object hands out
// IASIO (as a GUID in driver_class.h).
inline constexpr char kDriverClassIdText[] = "{90FF1FE9-EB34-413A-AC9E-0A173D1A2145}";

inline constexpr char kDriverName[] = "Zarv Pellor p3 ASIO DRIVER";
inline constexpr int kDriverVersion = 2;
inline constexpr char kClockSourceName[] = "Zarv Pellor p3 Clock";
inline constexpr char kChannelNamePrefix[] = "Zarv Pellor p3 ";
inline constexpr char kLibraryFileName[] = "Pellorp3Asio";  // .dll on Windows, .so here

// Where the panel's installation folder is kept (current user).
inline constexpr char kPanelKey[] = "Software\\Zarv\\Pellorp3_USB";
inline constexpr char kPanelPathValue[] = "InstallationPath";
inline constexpr char kPanelProgram[] = "\\Pellorp3Pan.exe";

}  // namespace asiodrv
