// A kernel-streaming property request as it arrives in an IOCTL_KS_PROPERTY IRP, and the size
// rules of its answer: Information is the size written, or after a zero-length query
// (STATUS_BUFFER_OVERFLOW) the size needed, and nothing after a failure; a handler that reports
// more than the buffer holds on success has written past it, a verifier stop.
#pragma once

#include "platform/portcls/portcls.h"

namespace pcl {

struct KsPropertyRequest {
    const KSPROPERTY* property;  // the identifier, then `instance`
    void* instance;              // what follows the KSPROPERTY in the input buffer
    ULONG instanceBytes;
    void* value;                 // the output buffer: the value got, or the value to set
    ULONG valueBytes;
    ULONG verb() const { return property->Flags; }
};

// Reads the request of a METHOD_NEITHER property IRP; STATUS_INVALID_BUFFER_SIZE when the input
// is shorter than a KSPROPERTY.
NTSTATUS ReadPropertyRequest(IRP* irp, KsPropertyRequest* request);
// Completes a property IRP by the size rules; `reported` is the handler's size.
NTSTATUS CompleteProperty(IRP* irp, NTSTATUS status, ULONG reported, const char* who);
// The size check of a fixed-size value of `bytes`: STATUS_BUFFER_OVERFLOW for a zero-length
// size query, STATUS_BUFFER_TOO_SMALL for a short buffer, else success. `*reported` is `bytes`
// except after a short buffer.
NTSTATUS CheckValueSize(const KsPropertyRequest& request, ULONG bytes, ULONG* reported);
// Completes any IRP with a status and size.
NTSTATUS CompleteKsIrp(IRP* irp, NTSTATUS status, ULONG_PTR information = 0);

}  // namespace pcl
