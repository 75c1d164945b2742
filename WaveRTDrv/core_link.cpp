#include "WaveRTDrv/core_link.h"

#include <bit>

#include "WaveRTDrv/device_context.h"
#include "platform/nt/pnp.h"
#include "shared/core_codes.h"

namespace wavert {

using namespace pellor;

uint32_t CoreRoute::sampleRate(uint32_t fallback) const {
    if (!present()) return fallback;
    CoreMessage m{};
    send(MSG_GET_FORMAT, &m);
    return m.count;
}

uint32_t CoreRoute::bufferFrames() const {
    CoreMessage m{};
    send(MSG_GET_BUFFER_FRAMES, &m);
    return m.a;
}

NTSTATUS QueryCoreLink(DEVICE_OBJECT* device) {
    static const GUID kCoreLinkType = std::bit_cast<GUID>(kCoreInterfaceGuid);
    CoreLinkInterface* link = CoreLinkOf(device);
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IO_STATUS_BLOCK result{};
    IRP* irp = IoBuildSynchronousFsdRequest(IRP_MJ_PNP, device, nullptr, 0, nullptr, &done, &result);
    if (irp == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    irp->IoStatus.Status = STATUS_NOT_SUPPORTED;
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MinorFunction = IRP_MN_QUERY_INTERFACE;
    next->Parameters.QueryInterface.InterfaceType = &kCoreLinkType;
    next->Parameters.QueryInterface.Size = sizeof(CoreLinkInterface);
    next->Parameters.QueryInterface.Version = 1;
    next->Parameters.QueryInterface.Interface = reinterpret_cast<INTERFACE*>(link);
    next->Parameters.QueryInterface.InterfaceSpecificData = nullptr;
    IoCallDriver(device, irp);
    KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    link->reserved30 = 0;
    return result.Status;
}

}  // namespace wavert
