// A test client that streams on one isochronous pipe the way a function driver does: its own
// IRPs and URBs made once and reused, each transfer resubmitted from its completion routine.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/ramp.h"
#include "platform/usb/tests/usb_test_support.h"
#include "platform/usb/usbd_helpers.h"

namespace usb::testing {

struct Completion {
    int64_t timeNs;
    ULONG startFrame;
    NTSTATUS status;
    USBD_STATUS urbStatus;
    ULONG errorCount;
    KIRQL irql;
    std::vector<ULONG> lengths;
    std::vector<USBD_STATUS> statuses;
};

class IsoStream {
public:
    // `packet_bytes`: the slot of each IN packet, or the bytes of each OUT packet.
    IsoStream(DEVICE_OBJECT* pdo, USBD_PIPE_HANDLE pipe, bool in, size_t transfers, ULONG packets, ULONG packet_bytes)
        : pdo_(pdo), pipe_(pipe), in_(in), packets_(packets), packetBytes_(packet_bytes) {
        done.reserve(4096);
        for (size_t i = 0; i < transfers; ++i) {
            auto t = std::make_unique<Transfer>();
            t->stream = this;
            t->irp = IoAllocateIrp(pdo->StackSize, FALSE);
            t->urb.resize(GET_ISO_URB_SIZE(packets));
            t->buffer.resize(size_t{packets} * packet_bytes);
            transfers_.push_back(std::move(t));
        }
    }
    ~IsoStream() {
        EXPECT_EQ(outstanding, 0) << "a transfer is still in the USB stack";
        for (auto& t : transfers_) IoFreeIrp(t->irp);
    }

    void start() {
        for (auto& t : transfers_) submit(*t);
    }
    // Cancels every transfer still in the stack (they are not resubmitted).
    void cancelAll() {
        resubmit = false;
        for (auto& t : transfers_) IoCancelIrp(t->irp);
    }
    IRP* irp(size_t i) { return transfers_[i]->irp; }
    URB* urb(size_t i) { return reinterpret_cast<URB*>(transfers_[i]->urb.data()); }

    bool resubmit = true;
    int outstanding = 0;
    std::vector<Completion> done;
    // Fills an OUT transfer's buffer before it is sent; called with the buffer.
    std::function<void(std::vector<uint8_t>&)> fill;
    // Sees each IN transfer's buffer and URB as it completes.
    std::function<void(const std::vector<uint8_t>&, const _URB_ISOCH_TRANSFER&)> received;
    // Runs inside the completion routine, for tests of what it may do.
    std::function<void()> inCompletion;

private:
    struct Transfer {
        IsoStream* stream;
        IRP* irp;
        std::vector<uint8_t> urb;
        std::vector<uint8_t> buffer;
    };

    void submit(Transfer& t) {
        if (fill && !in_) fill(t.buffer);
        std::fill(t.urb.begin(), t.urb.end(), 0);
        auto* urb = reinterpret_cast<URB*>(t.urb.data());
        _URB_ISOCH_TRANSFER& r = urb->UrbIsochronousTransfer;
        r.Hdr.Length = static_cast<USHORT>(t.urb.size());
        r.Hdr.Function = URB_FUNCTION_ISOCH_TRANSFER;
        r.PipeHandle = pipe_;
        r.TransferFlags = USBD_START_ISO_TRANSFER_ASAP | USBD_SHORT_TRANSFER_OK | (in_ ? USBD_TRANSFER_DIRECTION_IN : 0);
        r.TransferBuffer = t.buffer.data();
        r.TransferBufferLength = static_cast<ULONG>(t.buffer.size());
        r.NumberOfPackets = packets_;
        for (ULONG i = 0; i < packets_; ++i) r.IsoPacket[i].Offset = i * packetBytes_;
        IoReuseIrp(t.irp, STATUS_SUCCESS);
        IO_STACK_LOCATION* s = IoGetNextIrpStackLocation(t.irp);
        s->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
        s->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_SUBMIT_URB;
        s->Parameters.Others.Argument1 = urb;
        IoSetCompletionRoutine(t.irp, Completed, &t, TRUE, TRUE, TRUE);
        ++outstanding;
        IoCallDriver(pdo_, t.irp);
    }

    static NTSTATUS Completed(DEVICE_OBJECT*, IRP* irp, PVOID context) {
        auto& t = *static_cast<Transfer*>(context);
        IsoStream& s = *t.stream;
        --s.outstanding;
        const _URB_ISOCH_TRANSFER& r = reinterpret_cast<URB*>(t.urb.data())->UrbIsochronousTransfer;
        Completion c{machine::Scheduler::current().now(), r.StartFrame, irp->IoStatus.Status, r.Hdr.Status,
                     r.ErrorCount, KeGetCurrentIrql(), {}, {}};
        for (ULONG i = 0; i < r.NumberOfPackets; ++i) {
            c.lengths.push_back(r.IsoPacket[i].Length);
            c.statuses.push_back(r.IsoPacket[i].Status);
        }
        s.done.push_back(std::move(c));
        if (s.received && s.in_) s.received(t.buffer, r);
        if (s.inCompletion) s.inCompletion();
        if (s.resubmit && NT_SUCCESS(irp->IoStatus.Status)) s.submit(t);
        return STATUS_MORE_PROCESSING_REQUIRED;
    }

    DEVICE_OBJECT* pdo_;
    USBD_PIPE_HANDLE pipe_;
    bool in_;
    ULONG packets_;
    ULONG packetBytes_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Input 1's counting ramp as IN transfers carry it: the ramp frames missing between the frames
// captured (frames converted before the ramp began are 0 and skipped), counted below `limit` (a
// ramp frame index: what the device had converted when its loss counters were read). Fed on the
// frame thread; a run shorter than the ramp's period.
struct CapturedRampGaps {
    void feed(const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER& r) {
        for (ULONG i = 0; i < r.NumberOfPackets; ++i)
            for (ULONG at = 0; at + 12 <= r.IsoPacket[i].Length; at += 12) {
                const int32_t sample = pellor::device::unpackFrame(&buffer[r.IsoPacket[i].Offset + at])[0];
                if (sample == 0) continue;
                const uint64_t frame = static_cast<uint32_t>(sample) & pellor::device::kRampFrameMask;
                const uint64_t end = std::min(frame, limit.load());
                if (last && end > *last + 1) skipped += end - *last - 1;
                last = frame;
            }
    }
    std::atomic<uint64_t> skipped{0};  // read once streaming has ended
    std::atomic<uint64_t> limit{UINT64_MAX};
    std::optional<uint64_t> last;
};

// The playback ramp, frame after frame, into OUT transfers' buffers.
struct PlaybackRamp {
    void fill(std::vector<uint8_t>& buffer) {
        for (size_t at = 0; at < buffer.size(); at += 12, ++next) {
            pellor::device::Frame frame;
            for (uint32_t ch = 0; ch < 4; ++ch) frame[ch] = pellor::device::rampSample(next, ch);
            pellor::device::packFrame(frame, &buffer[at]);
        }
    }
    uint64_t next = 0;
};

}  // namespace usb::testing
