// Friendly names of pin name GUIDs. The installation file registers a name for each GUID a
// driver publishes as a pin name (platform/pc writes it from the INF); the audio system reads it
// to name the endpoint. The machine keeps them in its registry under
// "Machine\Control\MediaCategories\{GUID}", value "Name" (REG_SZ, UTF-16LE with its terminator).
#pragma once

#include <string>

#include "platform/nt/types.h"

namespace pcl {

// The registered name as UTF-8; empty when none is registered.
std::string MediaCategoryName(const GUID& name_guid);
// "{AB8B89A4-7BCF-413A-8939-2E6A6895D105}"
std::string GuidText(const GUID& guid);

}  // namespace pcl
