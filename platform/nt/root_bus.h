// The root bus: physical device objects that nothing drives, as the Plug and Play manager
// creates for root-enumerated devices. A function driver attaches on top of one; requests that
// reach it succeed for create, cleanup and close and keep their status otherwise.
#pragma once

#include "platform/nt/io.h"

namespace nt {

DEVICE_OBJECT* CreateRootPdo(const char* name);
void DeleteRootPdo(DEVICE_OBJECT* pdo);

}  // namespace nt
