// Property and event handlers of the wave filters' automation tables, and the reading of a
// stream format's signal-processing mode.
#pragma once

#include "platform/portcls/pc_descriptors.h"

namespace wavert {

NTSTATUS PropertyProposedFormat(PCPROPERTY_REQUEST* request);
NTSTATUS PropertyProposedFormat2(PCPROPERTY_REQUEST* request);
NTSTATUS PropertyComponentId(PCPROPERTY_REQUEST* request);
NTSTATUS EventFormatChange(PCEVENT_REQUEST* request);

NTSTATUS ReadSignalProcessingMode(const KSDATAFORMAT* format, GUID* mode);

}  // namespace wavert
