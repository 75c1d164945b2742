// Isochronous transfers on the host controller: queueing with ASAP start, running each packet in
// its microframe, completion at the end of the frame, cancellation and removal.
//
// A queued transfer's bookkeeping lives in its IRP's DriverContext, which belongs to the driver
// that holds the IRP, so queueing allocates nothing (transfers are resubmitted from completion
// routines, where allocation is forbidden):
//   [0] the next IRP of the endpoint's queue     [1] the first packet's microframe
//   [2] the endpoint (packed IsoEndpoint)        [3] the HostController
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/nt/verifier.h"
#include "platform/usb/host_controller.h"

namespace usb {

using pellor::device::PacketOutcome;

namespace {

// The most one microframe carries on a high-bandwidth isochronous endpoint: 3 × 1024 bytes.
constexpr size_t kIsoTransactionBytesMax = 3072;

IRP*& NextOf(IRP* irp) { return reinterpret_cast<IRP*&>(irp->Tail.Overlay.DriverContext[0]); }
uint64_t StartOf(IRP* irp) { return reinterpret_cast<uintptr_t>(irp->Tail.Overlay.DriverContext[1]); }
URB* UrbOf(IRP* irp) { return static_cast<URB*>(IoGetCurrentIrpStackLocation(irp)->Parameters.Others.Argument1); }

IsoEndpoint EndpointOf(IRP* irp) {
    auto packed = reinterpret_cast<uintptr_t>(irp->Tail.Overlay.DriverContext[2]);
    return {static_cast<UCHAR>(packed), static_cast<USHORT>(packed >> 8), static_cast<uint32_t>(packed >> 24)};
}

void Remember(IRP* irp, uint64_t start_microframe, const IsoEndpoint& e, HostController* controller) {
    irp->Tail.Overlay.DriverContext[0] = nullptr;
    irp->Tail.Overlay.DriverContext[1] = reinterpret_cast<PVOID>(static_cast<uintptr_t>(start_microframe));
    irp->Tail.Overlay.DriverContext[2] = reinterpret_cast<PVOID>(
        e.address | uintptr_t{e.maxPacketBytes} << 8 | uintptr_t{e.periodMicroframes} << 24);
    irp->Tail.Overlay.DriverContext[3] = controller;
}

// The microframe of packet `packet`.
uint64_t MicroframeOf(IRP* irp, ULONG packet) { return StartOf(irp) + uint64_t{packet} * EndpointOf(irp).periodMicroframes; }
// The first microframe after the transfer's last packet: where the next transfer goes.
uint64_t EndOf(IRP* irp) { return MicroframeOf(irp, UrbOf(irp)->UrbIsochronousTransfer.NumberOfPackets); }

// Bytes between a packet's offset and the next packet's (or the end of the buffer).
ULONG RoomOf(const _URB_ISOCH_TRANSFER& t, ULONG packet) {
    ULONG end = packet + 1 < t.NumberOfPackets ? t.IsoPacket[packet + 1].Offset : t.TransferBufferLength;
    return end - t.IsoPacket[packet].Offset;
}

// Checks what the client set: the packet count, the buffer, and offsets that rise within it.
bool WellFormed(const _URB_ISOCH_TRANSFER& t, const IsoEndpoint& e) {
    if (t.NumberOfPackets == 0 || t.NumberOfPackets > kIsoPacketsPerTransferMax) return false;
    if (t.Hdr.Length < offsetof(_URB_ISOCH_TRANSFER, IsoPacket) + t.NumberOfPackets * sizeof(USBD_ISO_PACKET_DESCRIPTOR))
        return false;
    if (t.TransferBuffer == nullptr || t.TransferBufferLength == 0) return false;
    // At one packet per microframe the stack takes whole frames only.
    if (e.periodMicroframes == 1 && t.NumberOfPackets % kMicroframesPerFrame != 0) return false;
    for (ULONG i = 0; i < t.NumberOfPackets; ++i) {
        ULONG end = i + 1 < t.NumberOfPackets ? t.IsoPacket[i + 1].Offset : t.TransferBufferLength;
        if (t.IsoPacket[i].Offset > end) return false;
        if (USB_ENDPOINT_DIRECTION_OUT(e.address) && end - t.IsoPacket[i].Offset > e.maxPacketBytes) return false;
    }
    return true;
}

void CountErrors(_URB_ISOCH_TRANSFER& t) {
    t.ErrorCount = 0;
    for (ULONG i = 0; i < t.NumberOfPackets; ++i) t.ErrorCount += USBD_ERROR(t.IsoPacket[i].Status) ? 1u : 0u;
}

USBD_STATUS PacketStatus(PacketOutcome outcome) {
    switch (outcome) {
        case PacketOutcome::Ok: return USBD_STATUS_SUCCESS;
        case PacketOutcome::NoResponse: return USBD_STATUS_DEV_NOT_RESPONDING;
        case PacketOutcome::CrcError: return USBD_STATUS_XACT_ERROR;
        case PacketOutcome::NotAccessed: break;
    }
    return USBD_STATUS_ISO_NOT_ACCESSED_BY_HW;
}

}  // namespace

NTSTATUS HostController::submitIsochronous(uint64_t connection, IRP* irp, URB* urb, const IsoEndpoint& endpoint) {
    _URB_ISOCH_TRANSFER& t = urb->UrbIsochronousTransfer;
    if (!WellFormed(t, endpoint)) {
        Complete(irp, USBD_STATUS_INVALID_PARAMETER, STATUS_INVALID_PARAMETER);
        return STATUS_INVALID_PARAMETER;
    }
    for (ULONG i = 0; i < t.NumberOfPackets; ++i) {
        t.IsoPacket[i].Length = 0;
        t.IsoPacket[i].Status = USBD_STATUS_ISO_NOT_ACCESSED_BY_HW;  // until the packet runs
    }
    t.ErrorCount = 0;
    t.Hdr.Status = USBD_STATUS_PENDING;
    IoMarkIrpPending(irp);
    USBD_STATUS refused = USBD_STATUS_SUCCESS;
    {
        std::lock_guard hold(lock_);
        EndpointQueue& queue = queueOf(endpoint.address);
        // ASAP: right after the endpoint's last queued transfer, else at the next frame boundary.
        uint64_t start = queue.tail != nullptr ? EndOf(queue.tail) : nextStartLocked();
        if ((t.TransferFlags & USBD_START_ISO_TRANSFER_ASAP) == 0) {
            uint64_t asked = uint64_t{t.StartFrame} * kMicroframesPerFrame;
            if (asked < start || t.StartFrame > frame_ + kIsoPacketsPerTransferMax) refused = USBD_STATUS_BAD_START_FRAME;
            start = asked;
        }
        if (device_ == nullptr || connection != connection_) refused = USBD_STATUS_DEVICE_GONE;
        if (refused == USBD_STATUS_SUCCESS) {
            t.StartFrame = static_cast<ULONG>(start / kMicroframesPerFrame);
            Remember(irp, start, endpoint, this);
            IoSetCancelRoutine(irp, CancelIsochronous);
            if (irp->Cancel && IoSetCancelRoutine(irp, nullptr) != nullptr) {
                refused = USBD_STATUS_CANCELED;  // cancelled before it was queued
            } else {
                if (queue.tail != nullptr) NextOf(queue.tail) = irp;
                else queue.head = irp;
                queue.tail = irp;
                busyQueues_ |= uint32_t{1} << queueIndexOf(endpoint.address);
            }
        }
    }
    if (refused != USBD_STATUS_SUCCESS) Complete(irp, refused, NtStatusFromUsbd(refused));
    return STATUS_PENDING;
}

void HostController::runFrameLocked() {
    runMicroframesLocked((frame_ + 1) * kMicroframesPerFrame);
    ++frame_;
    ++counters_.frames;
}

void HostController::runMicroframesLocked(uint64_t end) {
    // No transfer is queued or unlinked meanwhile (the lock is held throughout), so the queues
    // with transfers are found once for all the microframes.
    EndpointQueue* busy[kEndpointQueues];
    size_t busy_count = 0;
    for (uint32_t bits = busyQueues_; bits != 0; bits &= bits - 1) busy[busy_count++] = &queues_[std::countr_zero(bits)];
    for (; busMicroframe_ < end; ++busMicroframe_) {
        if (device_ == nullptr) continue;
        device_->onMicroframe(busMicroframe_);
        runPacketsLocked(std::span(busy, busy_count), busMicroframe_);
    }
}

uint64_t HostController::nextStartLocked() const {
    const uint64_t next_frame = std::max(frame_ + 1, (busMicroframe_ + kMicroframesPerFrame - 1) / kMicroframesPerFrame);
    return next_frame * kMicroframesPerFrame;
}

void HostController::runPacketsLocked(std::span<EndpointQueue* const> queues, uint64_t microframe) {
    for (const EndpointQueue* queue : queues) {
        for (IRP* irp = queue->head; irp != nullptr; irp = NextOf(irp)) {
            if (StartOf(irp) > microframe) break;  // queues are in start order
            const uint64_t since = microframe - StartOf(irp);
            const uint32_t period = EndpointOf(irp).periodMicroframes;  // a power of two
            const uint64_t packet = since >> std::countr_zero(period);
            if ((since & (period - 1)) == 0 && packet < UrbOf(irp)->UrbIsochronousTransfer.NumberOfPackets)
                runPacketLocked(irp, static_cast<ULONG>(packet), microframe);
        }
    }
}

void HostController::runPacketLocked(IRP* irp, ULONG packet, uint64_t microframe) {
    _URB_ISOCH_TRANSFER& t = UrbOf(irp)->UrbIsochronousTransfer;
    const IsoEndpoint e = EndpointOf(irp);
    USBD_ISO_PACKET_DESCRIPTOR& p = t.IsoPacket[packet];
    auto* data = static_cast<uint8_t*>(t.TransferBuffer) + p.Offset;
    const ULONG room = RoomOf(t, packet);
    if (USB_ENDPOINT_DIRECTION_IN(e.address)) {
        // The device sends what it has, up to what the endpoint carries, whatever room the
        // driver gave: a longer packet than the room is an overrun and lost, as on Windows.
        std::array<uint8_t, kIsoTransactionBytesMax> wire;
        const ULONG carried = std::min<ULONG>(e.maxPacketBytes, wire.size());
        const pellor::device::IsoInResult in = device_->isoIn(e.address, microframe, {wire.data(), carried});
        p.Status = PacketStatus(in.outcome);
        p.Length = in.outcome == PacketOutcome::Ok ? in.bytes : 0;
        if (p.Length > room) {
            p.Status = USBD_STATUS_DATA_OVERRUN;
            p.Length = 0;
        }
        std::memcpy(data, wire.data(), p.Length);
    } else {
        const PacketOutcome out = device_->isoOut(e.address, microframe, {data, room});
        p.Status = PacketStatus(out);
        p.Length = out == PacketOutcome::Ok ? room : 0;
    }
    ++counters_.isoPackets;
    if (USBD_ERROR(p.Status)) ++counters_.isoPacketErrors;
}

void HostController::unlinkLocked(IRP* irp) {
    const size_t index = queueIndexOf(EndpointOf(irp).address);
    EndpointQueue& queue = queues_[index];
    IRP* previous = nullptr;
    for (IRP* at = queue.head; at != nullptr; previous = at, at = NextOf(at)) {
        if (at != irp) continue;
        (previous != nullptr ? NextOf(previous) : queue.head) = NextOf(at);
        if (queue.tail == at) queue.tail = previous;
        if (queue.head == nullptr) busyQueues_ &= ~(uint32_t{1} << index);
        NextOf(at) = nullptr;
        return;
    }
}

// Transfers whose last packet has run, as a list through DriverContext[0]. One whose cancel
// routine is already running stays queued: the routine takes and completes it.
IRP* HostController::takeFinishedLocked() {
    const uint64_t run_until = frame_ * kMicroframesPerFrame;
    IRP* finished = nullptr;
    IRP** last = &finished;
    for (uint32_t bits = busyQueues_; bits != 0; bits &= bits - 1) {
        EndpointQueue& queue = queues_[std::countr_zero(bits)];
        for (IRP* irp = queue.head; irp != nullptr && EndOf(irp) <= run_until;) {
            IRP* next = NextOf(irp);
            if (IoSetCancelRoutine(irp, nullptr) != nullptr) {
                unlinkLocked(irp);
                *last = irp;
                last = &NextOf(irp);
                ++counters_.transfersCompleted;
            }
            irp = next;
        }
    }
    return finished;
}

IRP* HostController::takeAllForRemovalLocked() {
    const uint64_t run_until = busMicroframe_;
    IRP* gone = nullptr;
    for (uint32_t bits = busyQueues_; bits != 0; bits &= bits - 1) {
        EndpointQueue& queue = queues_[std::countr_zero(bits)];
        for (IRP* irp = queue.head; irp != nullptr;) {
            IRP* next = NextOf(irp);
            if (IoSetCancelRoutine(irp, nullptr) != nullptr) {
                unlinkLocked(irp);
                _URB_ISOCH_TRANSFER& t = UrbOf(irp)->UrbIsochronousTransfer;
                for (ULONG i = 0; i < t.NumberOfPackets; ++i)
                    if (MicroframeOf(irp, i) >= run_until) t.IsoPacket[i].Status = USBD_STATUS_DEVICE_GONE;
                t.Hdr.Status = USBD_STATUS_DEVICE_GONE;
                NextOf(irp) = gone;
                gone = irp;
                ++counters_.transfersGone;
            }
            irp = next;
        }
    }
    return gone;
}

void HostController::CancelIsochronous(DEVICE_OBJECT*, IRP* irp) {
    IoReleaseCancelSpinLock(irp->CancelIrql);
    static_cast<HostController*>(irp->Tail.Overlay.DriverContext[3])->cancel(irp);
}

void HostController::cancel(IRP* irp) {
    {
        std::lock_guard hold(lock_);
        unlinkLocked(irp);
        ++counters_.transfersCancelled;
    }
    CountErrors(UrbOf(irp)->UrbIsochronousTransfer);  // packets not run count as not accessed
    Complete(irp, USBD_STATUS_CANCELED, STATUS_CANCELLED);
}

// Completes each transfer of a list: failed when every packet failed, else successful with
// ErrorCount telling how many did. A URB status already set (removal) is kept.
void HostController::CompleteFinished(IRP* list) {
    while (list != nullptr) {
        IRP* irp = list;
        list = NextOf(irp);
        _URB_ISOCH_TRANSFER& t = UrbOf(irp)->UrbIsochronousTransfer;
        CountErrors(t);
        USBD_STATUS status = t.Hdr.Status;
        if (status == USBD_STATUS_PENDING)
            status = t.ErrorCount == t.NumberOfPackets ? USBD_STATUS_ISOCH_REQUEST_FAILED : USBD_STATUS_SUCCESS;
        Complete(irp, status, NtStatusFromUsbd(status));
    }
}

// Completion of an isochronous IRP: at DISPATCH_LEVEL, where the client's routine may not
// allocate, as from the controller's interrupt.
void HostController::Complete(IRP* irp, USBD_STATUS urb_status, NTSTATUS irp_status) {
    UrbOf(irp)->UrbHeader.Status = urb_status;
    irp->IoStatus.Status = irp_status;
    irp->IoStatus.Information = 0;
    NextOf(irp) = nullptr;
    KIRQL irql;
    KeRaiseIrql(DISPATCH_LEVEL, &irql);
    {
        nt::NoAllocationScope scope("a USB completion routine");
        IoCompleteRequest(irp, IO_NO_INCREMENT);
    }
    KeLowerIrql(irql);
}

}  // namespace usb
