// Control transfers the device NAKs: on the bus the host retries every stage for as long as the
// device NAKs it, so the transfer has no end of its own. The request waits here, pending and
// cancellable, until its driver cancels it or the device goes.
#include <algorithm>

#include "platform/usb/host_controller.h"
#include "platform/usb/usbd_status.h"

namespace usb {

bool HostController::parkIfControlNaked(uint64_t connection, IRP* irp, URB* urb) {
    {
        std::lock_guard hold(lock_);
        if (device_ == nullptr || connection != connection_ || !device_->faults().naksControl()) return false;
        ++counters_.controlTransfers;
        urb->UrbHeader.Status = USBD_STATUS_PENDING;
        IoMarkIrpPending(irp);
        irp->Tail.Overlay.DriverContext[3] = this;
        IoSetCancelRoutine(irp, CancelParkedControl);
        if (!irp->Cancel || IoSetCancelRoutine(irp, nullptr) == nullptr) {
            parkedControl_.push_back(irp);
            return true;
        }
    }
    Complete(irp, USBD_STATUS_CANCELED, STATUS_CANCELLED);  // cancelled before it was parked
    return true;
}

void HostController::CancelParkedControl(DEVICE_OBJECT*, IRP* irp) {
    IoReleaseCancelSpinLock(irp->CancelIrql);
    static_cast<HostController*>(irp->Tail.Overlay.DriverContext[3])->cancelParked(irp);
}

void HostController::cancelParked(IRP* irp) {
    {
        std::lock_guard hold(lock_);
        std::erase(parkedControl_, irp);
    }
    Complete(irp, USBD_STATUS_CANCELED, STATUS_CANCELLED);
}

// The parked requests whose cancel routine is not already running (that routine completes its
// own), for the caller to complete as gone.
std::vector<IRP*> HostController::takeParkedForRemovalLocked() {
    std::vector<IRP*> gone;
    std::erase_if(parkedControl_, [&](IRP* irp) {
        if (IoSetCancelRoutine(irp, nullptr) == nullptr) return false;
        gone.push_back(irp);
        return true;
    });
    return gone;
}

}  // namespace usb
