#include "platform/usb/host_controller.h"

#include "platform/nt/sync.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace usb {

using pellor::device::ControlOutcome;

HostController::HostController(ULONG port_number) : portNumber_(port_number) {
    machine::Scheduler& scheduler = machine::Scheduler::current();
    frame_ = static_cast<uint64_t>(scheduler.now() / kFrameNs);
    busMicroframe_ = frame_ * kMicroframesPerFrame;
    thread_ = scheduler.spawn("usb host controller", [this] { runFrames(); });
}

HostController::~HostController() { stop(); }

void HostController::stop() {
    {
        std::lock_guard hold(lock_);
        if (stopping_) return;
        stopping_ = true;
    }
    // Joined with the lock released, because the frame thread must take it to see stopping_ and
    // return.
    machine::Scheduler::current().join(thread_);
}

void HostController::runFrames() {
    machine::Scheduler& scheduler = machine::Scheduler::current();
    for (;;) {
        machine::TimeNs frame_end_ns;
        machine::TimeNs oversleep_ns;
        {
            std::lock_guard hold(lock_);
            if (stopping_) return;
            frame_end_ns = static_cast<machine::TimeNs>(frame_ + 1) * kFrameNs;
            oversleep_ns = std::exchange(oversleepNs_, 0);
        }
        scheduler.sleepUntil(frame_end_ns + oversleep_ns);
        void (*observer)(void*, machine::TimeNs);
        void* observer_context;
        {
            std::lock_guard hold(lock_);
            observer = wakeObserver_;
            observer_context = wakeObserverContext_;
        }
        if (observer != nullptr) observer(observer_context, scheduler.now() - frame_end_ns);
        // The frame's interrupt work and its completions are one DPC: KeFlushQueuedDpcs
        // waits for it.
        nt::DpcScope dpc;
        // The device's clock does not wait for this thread: every frame that ended while it
        // slept is played out on the bus before any completion runs, so packets that no queued
        // transfer carried are missed, as on hardware (the device's FIFOs count the loss).
        IRP* finished;
        {
            std::lock_guard hold(lock_);
            const uint64_t ended = std::max<uint64_t>(frame_ + 1, static_cast<uint64_t>(scheduler.now() / kFrameNs));
            while (frame_ < ended) runFrameLocked();
            finished = takeFinishedLocked();
        }
        CompleteFinished(finished);
    }
}

void HostController::setFrameWakeObserver(void (*observer)(void* context, machine::TimeNs late_ns), void* context) {
    std::lock_guard hold(lock_);
    wakeObserver_ = observer;
    wakeObserverContext_ = context;
}

void HostController::oversleepNextWakeForTest(machine::TimeNs late_ns) {
    std::lock_guard hold(lock_);
    oversleepNs_ = late_ns;
}

void HostController::plug(pellor::device::PellorP3& device) {
    {
        std::lock_guard hold(lock_);
        if (device_ != nullptr) throw std::logic_error("usb::HostController::plug: the port is not empty");
        device_ = &device;
        // Numbers are not reused: after a plug (1), an unplug (0) and another plug (2), requests
        // still holding 1 fail as gone instead of reaching the new device.
        connection_ = ++lastConnection_;
    }
    notifyPortChange();
}

void HostController::unplug() {
    IRP* gone;
    std::vector<IRP*> parked;
    {
        std::lock_guard hold(lock_);
        if (device_ == nullptr) return;
        device_ = nullptr;
        connection_ = 0;
        gone = takeAllForRemovalLocked();
        parked = takeParkedForRemovalLocked();
    }
    CompleteFinished(gone);
    for (IRP* irp : parked) Complete(irp, USBD_STATUS_DEVICE_GONE, NtStatusFromUsbd(USBD_STATUS_DEVICE_GONE));
    notifyPortChange();
}

uint64_t HostController::connection() const {
    std::lock_guard hold(lock_);
    return connection_;
}

void HostController::setPortChangeHandler(void (*handler)(void*), void* context) {
    std::lock_guard hold(lock_);
    portChange_ = handler;
    portChangeContext_ = context;
}

// Copies the handler and its context together under the lock, then calls without it, so that the
// handler may ask for connection().
void HostController::notifyPortChange() {
    void (*handler)(void*);
    void* context;
    {
        std::lock_guard hold(lock_);
        handler = portChange_;
        context = portChangeContext_;
    }
    if (handler != nullptr) handler(context);
}

ControlTransferResult HostController::control(uint64_t connection, const pellor::device::SetupPacket& setup,
                                              std::span<uint8_t> data) {
    ControlTransferResult result = runControl(connection, setup, data);
    // The transfer's stages take bus time: a caller that may wait finds it done at the next
    // microframe boundary (and the machine may run others meanwhile).
    if (KeGetCurrentIrql() == PASSIVE_LEVEL) {
        machine::Scheduler& scheduler = machine::Scheduler::current();
        // Rounds up to the next boundary, past the present one: at 300 us the caller sleeps until
        // 375 us, and at exactly 250 us also until 375 us. runControl has released the lock by
        // now, so frames can run during the wait.
        scheduler.sleepUntil((scheduler.now() / kMicroframeNs + 1) * kMicroframeNs);
    }
    return result;
}

ControlTransferResult HostController::runControl(uint64_t connection, const pellor::device::SetupPacket& setup,
                                                 std::span<uint8_t> data) {
    std::lock_guard hold(lock_);
    if (device_ == nullptr || connection != connection_) return {USBD_STATUS_DEVICE_GONE, 0};
    ++counters_.controlTransfers;
    // The device's converters run in bus time: bring the bus up to now first, so that what the
    // request changes (a level, a FIFO flushed by a pipe reset or a new alternate setting)
    // takes effect between the frames converted before it and those after. The periodic
    // packets of every microframe begun so far go first, this one's included, as a host
    // controller schedules them ahead of control transfers: a device advanced past packets
    // still to come would play and record those microframes without them.
    runMicroframesLocked(static_cast<uint64_t>(machine::Scheduler::current().now() / kMicroframeNs) + 1);
    const pellor::device::ControlResult result = device_->control(setup, data);
    switch (result.outcome) {
        case ControlOutcome::Ack: return {USBD_STATUS_SUCCESS, result.length};
        case ControlOutcome::Stall: return {USBD_STATUS_STALL_PID, 0};
        case ControlOutcome::NoResponse: break;
        case ControlOutcome::Nak: break;  // the stack's own requests give up as a time-out would
    }
    return {USBD_STATUS_DEV_NOT_RESPONDING, 0};
}

USBD_STATUS HostController::hidWrite(uint64_t connection, std::span<const uint8_t, 65> report) {
    std::lock_guard hold(lock_);
    if (device_ == nullptr || connection != connection_) return USBD_STATUS_DEVICE_GONE;
    const auto result = device_->writeHidOutputReport(report);
    // Only a missing answer is an error here; whatever else the device makes of the report counts
    // as written.
    return result == pellor::device::HidWriteResult::NoResponse ? USBD_STATUS_DEV_NOT_RESPONDING : USBD_STATUS_SUCCESS;
}

USBD_STATUS HostController::hidRead(uint64_t connection, std::span<uint8_t, 65> report, bool* got) {
    std::lock_guard hold(lock_);
    *got = false;
    if (device_ == nullptr || connection != connection_) return USBD_STATUS_DEVICE_GONE;
    *got = device_->readHidInputReport(report);
    return USBD_STATUS_SUCCESS;
}

void HostController::betweenMicroframes(const std::function<void()>& use) const {
    std::lock_guard hold(lock_);
    use();
}

ULONG HostController::currentFrame() const {
    std::lock_guard hold(lock_);
    // Keeps the low 32 bits of the frame number, which therefore wraps after 2^32 frames, about
    // 49.7 days of bus time.
    return static_cast<ULONG>(frame_);
}

HostControllerCounters HostController::counters() const {
    std::lock_guard hold(lock_);
    return counters_;
}

}  // namespace usb
