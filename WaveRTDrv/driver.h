// Pellorp3WdmRt: the audio endpoint driver's entry point.
#pragma once

#include "platform/nt/io.h"

namespace wavert {

NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);

// The reference string under which the control interface is opened.
inline constexpr char16_t kControlReference[] = u"ZARVPEllorP3PortClassRefName";

}  // namespace wavert
