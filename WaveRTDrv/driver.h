// Pellorp3WdmRt: the audio endpoint driver's entry point.
#pragma once

#include "platform/nt/io.h"
#include "platform/nt/windows_seam.h"

namespace wavert {

NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);

// The reference string under which the control interface is opened, and the file name its
// creates carry.
inline constexpr WCHAR kControlReference[] = WIDE("ZARVPEllorP3PortClassRefName");
inline constexpr WCHAR kControlFileName[] = WIDE("\\ZARVPEllorP3PortClassRefName");

}  // namespace wavert
