// The machine's high-speed USB host controller with its one root port: the hardware under the
// root hub driver. A frame thread on the machine's scheduler wakes at the end of every 1 ms bus
// frame, runs that frame's eight 125 us microframes on the attached device (its microframe
// clock, then each isochronous packet due in that microframe) and completes, at DISPATCH_LEVEL
// and where no allocation is allowed, every isochronous transfer whose last packet has run. A
// wake-up after several frames' ends (real time on a busy machine) runs all of them before
// completing anything: the device's clock is the machine's, not the thread's.
// Control transfers run at once in the caller's thread (one the device NAKs stays pending
// until it is cancelled or the device goes). Plugging and unplugging the device
// tells the root hub driver through the port-change handler.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "platform/machine/scheduler.h"
#include "platform/usb/urb.h"

namespace usb {

inline constexpr uint32_t kMicroframesPerFrame = 8;
inline constexpr machine::TimeNs kFrameNs = machine::Milliseconds(1);
inline constexpr machine::TimeNs kMicroframeNs = machine::Microseconds(125);
inline constexpr ULONG kIsoPacketsPerTransferMax = 1024;

// An isochronous endpoint of the attached device as a transfer runs on it.
struct IsoEndpoint {
    UCHAR address;              // bEndpointAddress; bit 7 set for IN
    USHORT maxPacketBytes;      // room of one transaction
    uint32_t periodMicroframes; // one packet every this many microframes: 2^(bInterval-1)
};

struct ControlTransferResult {
    USBD_STATUS status;  // SUCCESS, STALL_PID, DEV_NOT_RESPONDING or DEVICE_GONE
    ULONG bytes;         // data-stage bytes moved
};

// What the controller did since it was made, for tests and tools.
struct HostControllerCounters {
    uint64_t frames = 0;
    uint64_t isoPackets = 0;         // packets run on the bus
    uint64_t isoPacketErrors = 0;    // of those, packets that failed
    uint64_t transfersCompleted = 0; // after their last packet ran
    uint64_t transfersCancelled = 0;
    uint64_t transfersGone = 0;      // completed because the device was unplugged
    uint64_t controlTransfers = 0;
};

class HostController {
public:
    // Starts the frame thread on the current machine scheduler; the bus starts at the frame in
    // progress. `port_number` tells this controller's root port from the machine's others (it is
    // the instance ID of the device plugged into it).
    explicit HostController(ULONG port_number = 1);
    ~HostController();  // stop()
    HostController(const HostController&) = delete;
    HostController& operator=(const HostController&) = delete;

    // Ends and joins the frame thread (at most one frame of machine time later). Transfers
    // still queued then are never completed: stop the controller after its drivers are gone.
    void stop();

    // --- the root port ---
    // Attaches a device (none may be attached). The device must outlive its attachment.
    void plug(pellor::device::PellorP3& device);
    // Surprise removal: the device vanishes at once. Queued isochronous transfers complete with
    // STATUS_DEVICE_NOT_CONNECTED, URB status USBD_STATUS_DEVICE_GONE and USBD_STATUS_DEVICE_GONE
    // in every packet that had not run; later requests for it fail the same way.
    void unplug();
    // Identifies the present attachment: 0 while the port is empty, a new value at each plug.
    uint64_t connection() const;
    // Called after every plug and unplug, outside the controller's lock, in the caller's thread.
    void setPortChangeHandler(void (*handler)(void* context), void* context);

    // --- requests, for the attachment `connection` ---
    // A control transfer on the default pipe; `data` holds the data stage (wLength bytes). At
    // PASSIVE_LEVEL the caller waits until the microframe boundary after it ran.
    ControlTransferResult control(uint64_t connection, const pellor::device::SetupPacket& setup,
                                  std::span<uint8_t> data);
    // Queues an isochronous transfer whose IRP's current stack location belongs to the caller.
    // Returns STATUS_PENDING once it is queued (the IRP is marked pending and cancellable);
    // a malformed request or a device that is gone completes the IRP at once with its status.
    NTSTATUS submitIsochronous(uint64_t connection, IRP* irp, URB* urb, const IsoEndpoint& endpoint);
    // A request for the default pipe while the device NAKs control transfers: the transfer never
    // ends by itself, so the IRP is parked, marked pending and cancellable, and true is returned
    // (the dispatch routine returns STATUS_PENDING). It completes with USBD_STATUS_CANCELED when
    // cancelled and USBD_STATUS_DEVICE_GONE at unplug. False, with nothing done, otherwise.
    bool parkIfControlNaked(uint64_t connection, IRP* irp, URB* urb);

    // HID reports in the host API's 65-byte form, carried to the device's HID function as the
    // interrupt pipes would (without their timing). A read with no report queued sets *got
    // false. DEVICE_GONE when `connection` is not the present attachment.
    USBD_STATUS hidWrite(uint64_t connection, std::span<const uint8_t, 65> report);
    USBD_STATUS hidRead(uint64_t connection, std::span<uint8_t, 65> report, bool* got);
    // Called on the frame thread each time it wakes to run a frame, before the frame runs, with
    // how late it woke after the frame's end (ns). For measurements; nullptr removes it.
    void setFrameWakeObserver(void (*observer)(void* context, machine::TimeNs late_ns), void* context);

    // The next wake-up of the frame thread comes `late_ns` after its frame's end, as when the
    // system runs the thread late. For tests of what a late wake-up costs.
    void oversleepNextWakeForTest(machine::TimeNs late_ns);

    // Runs `use` under the lock every access to the attached device holds (the frame thread's
    // microframes, control transfers, plugging): how another thread reads or changes the device
    // between microframes while the machine runs in real time. `use` must not call into the
    // controller.
    void betweenMicroframes(const std::function<void()>& use) const;

    ULONG currentFrame() const;  // the bus frame in progress
    ULONG portNumber() const { return portNumber_; }
    HostControllerCounters counters() const;

private:
    struct EndpointQueue {
        IRP* head = nullptr;
        IRP* tail = nullptr;
    };
    static constexpr size_t kEndpointQueues = 32;  // 16 endpoint numbers x 2 directions

    ControlTransferResult runControl(uint64_t connection, const pellor::device::SetupPacket& setup,
                                     std::span<uint8_t> data);
    void runFrames();
    void runFrameLocked();
    // Runs every microframe from busMicroframe_ up to (not including) `end`, with its packets.
    void runMicroframesLocked(uint64_t end);
    // Where an ASAP transfer on an idle endpoint starts: the first frame boundary the bus has
    // not passed, after the frame in progress.
    uint64_t nextStartLocked() const;
    // Runs the packets due in `microframe` on the given queues.
    void runPacketsLocked(std::span<EndpointQueue* const> queues, uint64_t microframe);
    void runPacketLocked(IRP* irp, ULONG packet, uint64_t microframe);
    IRP* takeFinishedLocked();
    IRP* takeAllForRemovalLocked();
    void unlinkLocked(IRP* irp);
    void cancel(IRP* irp);
    static void CancelParkedControl(DEVICE_OBJECT* device, IRP* irp);
    void cancelParked(IRP* irp);
    std::vector<IRP*> takeParkedForRemovalLocked();
    static void CancelIsochronous(DEVICE_OBJECT* device, IRP* irp);
    static void Complete(IRP* irp, USBD_STATUS urb_status, NTSTATUS irp_status);
    static void CompleteFinished(IRP* list);
    void notifyPortChange();
    static size_t queueIndexOf(UCHAR address) { return (address & 0x0F) | ((address & 0x80) >> 3); }
    EndpointQueue& queueOf(UCHAR address) { return queues_[queueIndexOf(address)]; }

    const ULONG portNumber_;
    mutable std::mutex lock_;
    pellor::device::PellorP3* device_ = nullptr;
    uint64_t connection_ = 0;
    uint64_t lastConnection_ = 0;
    uint64_t frame_ = 0;  // the frame in progress; its microframes run at its end
    // The next microframe the bus runs: frame_'s first, or later once a control transfer in
    // frame_ has run the microframes begun before it (so the bus never lags the device's clock).
    uint64_t busMicroframe_ = 0;
    EndpointQueue queues_[kEndpointQueues];
    uint32_t busyQueues_ = 0;  // bit i set: queues_[i] holds a transfer; spares a scan of all 32
    static_assert(kEndpointQueues <= 32);
    HostControllerCounters counters_;
    std::vector<IRP*> parkedControl_;  // default-pipe requests the device NAKs, in arrival order
    bool stopping_ = false;
    void (*portChange_)(void*) = nullptr;
    void* portChangeContext_ = nullptr;
    void (*wakeObserver_)(void*, machine::TimeNs) = nullptr;
    void* wakeObserverContext_ = nullptr;
    machine::TimeNs oversleepNs_ = 0;  // added to the next wake-up, then cleared
    machine::ThreadHandle thread_;
};

}  // namespace usb
