#include "platform/portcls/ks_request.h"

#include "platform/nt/verifier.h"

namespace pcl {

NTSTATUS ReadPropertyRequest(IRP* irp, KsPropertyRequest* request) {
    const auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    if (params.InputBufferLength < sizeof(KSPROPERTY) || params.Type3InputBuffer == nullptr)
        return STATUS_INVALID_BUFFER_SIZE;
    auto* input = static_cast<uint8_t*>(params.Type3InputBuffer);
    *request = KsPropertyRequest{reinterpret_cast<const KSPROPERTY*>(input), input + sizeof(KSPROPERTY),
                                 static_cast<ULONG>(params.InputBufferLength - sizeof(KSPROPERTY)), irp->UserBuffer,
                                 params.OutputBufferLength};
    if (request->valueBytes != 0 && request->value == nullptr) return STATUS_INVALID_PARAMETER;
    return STATUS_SUCCESS;
}

NTSTATUS CompleteProperty(IRP* irp, NTSTATUS status, ULONG reported, const char* who) {
    ULONG given = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl.OutputBufferLength;
    if (NT_SUCCESS(status) && reported > given)
        nt::VerifierViolation("property handler of %s reported %u bytes in a %u-byte buffer", who, reported, given);
    return CompleteKsIrp(irp, status, NT_ERROR(status) ? 0 : reported);
}

NTSTATUS CheckValueSize(const KsPropertyRequest& request, ULONG bytes, ULONG* reported) {
    *reported = bytes;
    if (request.valueBytes == 0) return STATUS_BUFFER_OVERFLOW;
    if (request.valueBytes < bytes) {
        *reported = 0;
        return STATUS_BUFFER_TOO_SMALL;
    }
    return STATUS_SUCCESS;
}

NTSTATUS CompleteKsIrp(IRP* irp, NTSTATUS status, ULONG_PTR information) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

}  // namespace pcl
