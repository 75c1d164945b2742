// The direct-call interface handed to the endpoint driver through the child device.
#pragma once

#include "USBCoreDrv/core/core_object.h"
#include "shared/core_link.h"

namespace core {

// Fills the caller's interface and counts one reference on the caller's behalf (the link is open
// from here on).
void FillCoreLink(FdoExtension* fdo, ULONG child_index, pellor::CoreLinkInterface* link);
// The child's removal: every reference still held is given back once, and until the next query
// the holders' own releases (and references) change nothing, so no reference is released twice.
void CloseCoreLink(FdoExtension* fdo);
// Whether anyone holds the link: query-remove and query-stop are refused while someone does.
bool CoreLinkHeld(FdoExtension* fdo);
// The one entry point: `core` is the core object the interface named. The rate, period and
// constant queries are answered at any IRQL up to DISPATCH_LEVEL without waiting; every other
// message needs PASSIVE_LEVEL.
void MessageDisPatch(void* core, uint32_t type, pellor::CoreMessage* message);

}  // namespace core
