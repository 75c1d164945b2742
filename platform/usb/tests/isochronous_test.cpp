// Isochronous transfers through the host controller: timing, data, resubmission, cancellation,
// device faults and removal.
#include <optional>

#include "platform/device/output_recorder.h"
#include "platform/device/ramp.h"
#include "platform/usb/tests/iso_stream.h"

namespace usb::testing {
namespace {

using pellor::device::FaultSchedule;
using pellor::device::PacketFault;
using pellor::device::PellorP3;

constexpr ULONG kCaptureSlotBytes = 312;
constexpr ULONG kPlaybackPacketBytes = 72;  // 6 frames at 48000 Hz

class IsochronousTest : public ConfiguredTest {
protected:
    IsochronousTest() {
        std::vector<USBD_PIPE_INFORMATION> pipes;
        EXPECT_EQ(selectInterface(2, 2, &pipes), USBD_STATUS_SUCCESS);
        capturePipe = pipes.at(0).PipeHandle;
        EXPECT_EQ(selectInterface(3, 2, &pipes), USBD_STATUS_SUCCESS);
        playbackPipe = pipes.at(0).PipeHandle;
    }

    std::unique_ptr<IsoStream> capture(size_t transfers, ULONG packets = 8) {
        return std::make_unique<IsoStream>(pdo, capturePipe, true, transfers, packets, kCaptureSlotBytes);
    }
    std::unique_ptr<IsoStream> playback(size_t transfers) {
        return std::make_unique<IsoStream>(pdo, playbackPipe, false, transfers, 8, kPlaybackPacketBytes);
    }
    // Lets the bus run, then cancels what is left and lets the cancellations finish.
    void finish(IsoStream& stream) {
        stream.cancelAll();
        sim.runFor(machine::Milliseconds(2));
        EXPECT_EQ(stream.outstanding, 0);
    }

    USBD_PIPE_HANDLE capturePipe = nullptr;
    USBD_PIPE_HANDLE playbackPipe = nullptr;
};

// Ten transfers in flight, each resubmitted from its completion: one completion per
// millisecond, at DISPATCH_LEVEL, frames back to back, 72-byte packets in 312-byte slots, and the
// input's counting ramp arrives without a sample lost or doubled.
TEST_F(IsochronousTest, CaptureStreamsOneTransferPerMillisecondWithoutGaps) {
    device.setInputGenerator(0, pellor::device::InputGenerator::ramp());
    pellor::device::RampChecker ramp(0);
    auto stream = capture(10);
    stream->received = [&](const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER& r) {
        for (ULONG i = 0; i < r.NumberOfPackets; ++i)
            for (ULONG at = 0; at + 12 <= r.IsoPacket[i].Length; at += 12)
                ramp.feed(pellor::device::unpackFrame(&buffer[r.IsoPacket[i].Offset + at])[0]);
    };
    stream->start();
    sim.runFor(machine::Seconds(1));

    const std::vector<Completion>& done = stream->done;
    ASSERT_GE(done.size(), 995u);
    for (size_t i = 0; i < done.size(); ++i) {
        SCOPED_TRACE(i);
        const Completion& c = done[i];
        ASSERT_EQ(c.status, STATUS_SUCCESS);
        ASSERT_EQ(c.urbStatus, USBD_STATUS_SUCCESS);
        ASSERT_EQ(c.irql, DISPATCH_LEVEL);
        ASSERT_EQ(c.timeNs, (int64_t{c.startFrame} + 1) * kFrameNs);  // at the end of its frame
        if (i > 0) {
            ASSERT_EQ(c.startFrame, done[i - 1].startFrame + 1);
        }
        if (i >= 2) {
            ASSERT_EQ(c.lengths, std::vector<ULONG>(8, 72));  // once the ADC FIFO is drained
        }
    }
    EXPECT_TRUE(ramp.ok()) << ramp.firstError();
    EXPECT_GE(ramp.checked(), 47000u);
    const HostControllerCounters counters = controller.counters();
    EXPECT_EQ(counters.transfersCompleted, done.size());
    EXPECT_EQ(counters.isoPackets, 8 * done.size());
    EXPECT_EQ(counters.isoPacketErrors, 0u);
    finish(*stream);
}

TEST_F(IsochronousTest, PlaybackPacketsReachTheDeviceOutputs) {
    pellor::device::OutputRecorder recorder(48000);
    device.setOutputTap([&](std::span<const pellor::device::Frame> frames) { recorder.append(frames); });
    PlaybackRamp played;
    auto stream = playback(4);
    stream->fill = [&](std::vector<uint8_t>& buffer) { played.fill(buffer); };
    stream->start();
    sim.runFor(machine::Milliseconds(200));
    for (const Completion& c : stream->done) ASSERT_EQ(c.lengths, std::vector<ULONG>(8, 72));

    pellor::device::RampChecker left(0), right(1);
    for (const auto& frame : recorder.frames()) {
        left.feed(frame[0]);
        right.feed(frame[1]);
    }
    EXPECT_TRUE(left.ok()) << left.firstError();
    EXPECT_TRUE(right.ok()) << right.firstError();
    EXPECT_GE(left.checked(), 9000u);
    finish(*stream);
}

// The device's clock does not wait for the controller's thread. A wake-up 10 ms late plays out
// the eleven frames that ended meanwhile before any completion: the four frames queued are
// carried, the seven after them and the frame in progress at the late completions (where the
// resubmitted transfers cannot start any more) are not. The missed packets are lost at the
// device, as its FIFO counters say: the capture ramp skips exactly the frames the ADC counts as
// overrun, and the outputs play silence for exactly the frames the DAC counts as underrun.
TEST_F(IsochronousTest, ALateWakeUpLosesThePacketsNoTransferCarried) {
    constexpr ULONG kQueued = 4;
    constexpr ULONG kLateFrames = 10;
    device.setInputGenerator(0, pellor::device::InputGenerator::ramp());
    CapturedRampGaps captured;
    auto in = capture(kQueued);
    in->received = [&](const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER& r) { captured.feed(buffer, r); };
    PlaybackRamp played;
    auto out = playback(kQueued);
    out->fill = [&](std::vector<uint8_t>& buffer) { played.fill(buffer); };
    uint64_t silent_after_sound = 0;  // output frames of silence once the stream played
    bool sounded = false;
    device.setOutputTap([&](std::span<const pellor::device::Frame> frames) {
        for (const pellor::device::Frame& f : frames) {
            sounded = sounded || f[0] != 0;
            silent_after_sound += sounded && f[0] == 0;
        }
    });
    in->start();
    out->start();
    sim.runFor(machine::Milliseconds(20));
    ASSERT_EQ(device.counters().adc_overruns.events, 0u);
    ASSERT_EQ(device.counters().dac_underruns.events, 0u);
    const size_t before = out->done.size();

    controller.oversleepNextWakeForTest(kLateFrames * kFrameNs);
    sim.runFor(machine::Milliseconds(30));

    // The queued transfers completed together at the late wake-up, every packet carried.
    for (IsoStream* stream : {in.get(), out.get()}) {
        SCOPED_TRACE(stream == in.get() ? "capture" : "playback");
        const std::vector<Completion>& done = stream->done;
        ASSERT_GT(done.size(), before + kQueued);
        size_t gaps = 0;
        for (size_t i = 1; i < done.size(); ++i) {
            EXPECT_EQ(done[i].errorCount, 0u) << i;
            const ULONG missed = done[i].startFrame - done[i - 1].startFrame - 1;
            if (missed == 0) continue;
            ++gaps;
            EXPECT_EQ(missed, kLateFrames + 2 - kQueued);
            for (size_t late = i - kQueued; late < i; ++late) EXPECT_EQ(done[late].timeNs, done[i - 1].timeNs);
        }
        EXPECT_EQ(gaps, 1u);
    }
    const pellor::device::StreamCounters counters = device.counters();
    EXPECT_EQ(counters.adc_overruns.events, 1u);
    EXPECT_EQ(counters.adc_overruns.frames, captured.skipped.load());
    // 8 missed frames of 48 samples, less what the 52-frame FIFO kept.
    EXPECT_GE(captured.skipped.load(), (kLateFrames + 2 - kQueued) * 48u - pellor::device::Adc::kFifoFrames);
    EXPECT_EQ(counters.dac_underruns.events, 1u);
    EXPECT_EQ(counters.dac_underruns.frames, silent_after_sound);
    EXPECT_GE(silent_after_sound, (kLateFrames + 2 - kQueued) * 48u - kQueued * 48u);
    finish(*in);
    finish(*out);
}

// A control transfer in the middle of a frame finds the periodic packets of the microframes
// begun before it already on the bus, as a host controller schedules them: the device takes the
// request between two microframes of both streams and neither loses a frame. A bus that ran
// the frame's packets only at its end would let the device play and record those microframes
// without them (the DAC runs dry, its loopback records silence).
TEST_F(IsochronousTest, AControlTransferInMidFrameCostsTheStreamsNoFrame) {
    device.setInputGenerator(0, pellor::device::InputGenerator::ramp());
    CapturedRampGaps captured;
    auto in = capture(2);
    in->received = [&](const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER& r) { captured.feed(buffer, r); };
    pellor::device::OutputRecorder recorder(48000);
    device.setOutputTap([&](std::span<const pellor::device::Frame> frames) { recorder.append(frames); });
    PlaybackRamp played;
    auto out = playback(2);
    out->fill = [&](std::vector<uint8_t>& buffer) { played.fill(buffer); };
    in->start();
    out->start();
    sim.runFor(machine::Milliseconds(20));
    // A volume request in each microframe of a frame, 60 µs into it, in frames of their own.
    for (int microframe = 0; microframe < 8; ++microframe) {
        sim.runFor(kFrameNs - sim.now() % kFrameNs + microframe * kMicroframeNs + machine::Microseconds(60));
        const auto db = static_cast<int16_t>(-1 - microframe);
        ASSERT_EQ(classRequest(URB_FUNCTION_CLASS_INTERFACE, 0x01, static_cast<USHORT>(0x0201),
                               0x0A01, {static_cast<uint8_t>(db >> 8), static_cast<uint8_t>(db)}),
                  USBD_STATUS_SUCCESS);
    }
    sim.runFor(machine::Milliseconds(20));
    // Read before the streams end (and the FIFOs run dry with them).
    device.setOutputTap(nullptr);
    const pellor::device::StreamCounters counters = device.counters();
    finish(*in);
    finish(*out);

    EXPECT_EQ(device.outputLevels().volumeDb(1), -8);
    EXPECT_EQ(counters.dac_underruns.events, 0u);
    EXPECT_EQ(counters.adc_overruns.events, 0u);
    EXPECT_EQ(captured.skipped.load(), 0u);
    // Channel 2 plays at unity whatever channel 1's level: its ramp shows every frame.
    pellor::device::RampChecker right(1);
    for (const auto& frame : recorder.frames()) right.feed(frame[1]);
    EXPECT_TRUE(right.ok()) << right.firstError();
    EXPECT_GE(right.checked(), 2000u);
}

TEST_F(IsochronousTest, CancelledTransfersComeBackWithTheirUnrunPacketsNotAccessed) {
    auto stream = capture(2, 16);  // two frames each
    stream->resubmit = false;
    stream->start();
    const ULONG first_frame = stream->urb(0)->UrbIsochronousTransfer.StartFrame;
    sim.sleepUntil((first_frame + 1) * kFrameNs + machine::Microseconds(500));  // its first frame has run

    IoCancelIrp(stream->irp(1));  // still waiting for its turn
    IoCancelIrp(stream->irp(0));  // half done
    ASSERT_EQ(stream->done.size(), 2u);
    for (const Completion& c : stream->done) {
        EXPECT_EQ(c.status, STATUS_CANCELLED);
        EXPECT_EQ(c.urbStatus, USBD_STATUS_CANCELED);
        EXPECT_EQ(c.irql, DISPATCH_LEVEL);
    }
    const Completion& waiting = stream->done[0];
    EXPECT_EQ(waiting.statuses, std::vector<USBD_STATUS>(16, USBD_STATUS_ISO_NOT_ACCESSED_BY_HW));
    EXPECT_EQ(waiting.errorCount, 16u);
    const Completion& half = stream->done[1];
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(half.statuses[i], i < 8 ? USBD_STATUS_SUCCESS : USBD_STATUS_ISO_NOT_ACCESSED_BY_HW) << i;
    EXPECT_EQ(half.errorCount, 8u);
    EXPECT_EQ(controller.counters().transfersCancelled, 2u);
    EXPECT_EQ(stream->outstanding, 0);

    // Nothing more completes: the cancelled transfers left the schedule.
    sim.runFor(machine::Milliseconds(3));
    EXPECT_EQ(stream->done.size(), 2u);
}

// Each device fault and the statuses it gives: a transfer whose every packet failed fails; one
// with some failed packets succeeds and counts them.
TEST_F(IsochronousTest, DeviceFaultsMapToUsbdStatuses) {
    struct Case {
        const char* what;
        bool onCapture;
        std::function<void(PellorP3&)> fault;
        USBD_STATUS packet;
        ULONG failed;  // packets of the first transfer that fail
    } cases[] = {
        {"no response", true, [](PellorP3& d) { d.faults().failPackets(0x82, PacketFault::NoResponse, FaultSchedule::always()); },
         USBD_STATUS_DEV_NOT_RESPONDING, 8},
        {"crc error", true, [](PellorP3& d) { d.faults().failPackets(0x82, PacketFault::CrcError, FaultSchedule::always()); },
         USBD_STATUS_XACT_ERROR, 8},
        {"not accessed", true, [](PellorP3& d) { d.faults().failPackets(0x82, PacketFault::NotAccessed, FaultSchedule::always()); },
         USBD_STATUS_ISO_NOT_ACCESSED_BY_HW, 8},
        {"device stops answering", true, [](PellorP3& d) { d.faults().stopAnswering(); }, USBD_STATUS_DEV_NOT_RESPONDING, 8},
        {"playback crc error", false, [](PellorP3& d) { d.faults().failPackets(0x03, PacketFault::CrcError, FaultSchedule::always()); },
         USBD_STATUS_XACT_ERROR, 8},
        {"one packet", true, [](PellorP3& d) { d.faults().failPackets(0x82, PacketFault::NoResponse, FaultSchedule::nextPackets(1)); },
         USBD_STATUS_DEV_NOT_RESPONDING, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fault(device);
        auto stream = c.onCapture ? capture(1) : playback(1);
        stream->resubmit = false;
        stream->start();
        sim.runFor(machine::Milliseconds(3));
        ASSERT_EQ(stream->done.size(), 1u);
        const Completion& done = stream->done[0];
        const bool all = c.failed == 8;
        EXPECT_EQ(done.urbStatus, all ? USBD_STATUS_ISOCH_REQUEST_FAILED : USBD_STATUS_SUCCESS);
        EXPECT_EQ(done.status, all ? STATUS_UNSUCCESSFUL : STATUS_SUCCESS);
        EXPECT_EQ(done.errorCount, c.failed);
        EXPECT_EQ(done.statuses[0], c.packet);
        EXPECT_EQ(done.lengths[0], 0u);
        device.faults().clearPacketFaults(0x82);
        device.faults().clearPacketFaults(0x03);
        device.faults().resumeAnswering();
    }
}

// A device packet longer than the room the driver gave (72 bytes into 48) is not truncated:
// it comes back as an overrun with no data, and the slot beyond the room is untouched.
TEST_F(IsochronousTest, AnInPacketLongerThanItsRoomIsAnOverrunAndLost) {
    auto stream = std::make_unique<IsoStream>(pdo, capturePipe, true, 1, 8, 48);
    stream->resubmit = false;
    std::vector<uint8_t> seen;
    stream->received = [&](const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER&) { seen = buffer; };
    sim.runFor(machine::Milliseconds(5));  // the ADC FIFO fills: every packet has 6 frames to send
    stream->start();
    sim.runFor(machine::Milliseconds(3));
    ASSERT_EQ(stream->done.size(), 1u);
    const Completion& done = stream->done[0];
    EXPECT_EQ(done.statuses, std::vector<USBD_STATUS>(8, USBD_STATUS_DATA_OVERRUN));
    EXPECT_EQ(done.lengths, std::vector<ULONG>(8, 0u));
    EXPECT_EQ(done.errorCount, 8u);
    EXPECT_EQ(seen, std::vector<uint8_t>(8 * 48, 0));
}

TEST_F(IsochronousTest, UnplugCompletesEveryTransferInFlightAndFailsLaterRequests) {
    auto in = capture(4);
    auto out = playback(2);
    in->start();
    out->start();
    sim.runFor(machine::Microseconds(2500));
    const size_t completed = in->done.size();

    controller.unplug();
    EXPECT_EQ(in->outstanding, 0);
    EXPECT_EQ(out->outstanding, 0);
    ASSERT_EQ(in->done.size(), completed + 4);
    for (size_t i = completed; i < in->done.size(); ++i) {
        const Completion& c = in->done[i];
        EXPECT_EQ(c.status, STATUS_DEVICE_NOT_CONNECTED);
        EXPECT_EQ(c.urbStatus, USBD_STATUS_DEVICE_GONE);
        EXPECT_EQ(c.irql, DISPATCH_LEVEL);
        EXPECT_EQ(c.statuses, std::vector<USBD_STATUS>(8, USBD_STATUS_DEVICE_GONE));
    }
    EXPECT_EQ(controller.counters().transfersGone, 6u);

    // Later requests find no device (the isochronous one first: a control transfer lets the
    // machine run on, and the Plug and Play manager then removes the device's PDO).
    auto late = capture(1);
    late->start();
    EXPECT_EQ(late->outstanding, 0);
    ASSERT_EQ(late->done.size(), 1u);
    EXPECT_EQ(late->done[0].status, STATUS_DEVICE_NOT_CONNECTED);
    EXPECT_EQ(late->done[0].urbStatus, USBD_STATUS_DEVICE_GONE);
    NTSTATUS irp_status;
    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_INTERFACE, 0x01, 0x0100, 0x0A01, {1}, &irp_status), USBD_STATUS_DEVICE_GONE);
    EXPECT_EQ(irp_status, STATUS_DEVICE_NOT_CONNECTED);
    EXPECT_FALSE(deviceNode().has_value());  // the hub told the Plug and Play manager
}

TEST_F(IsochronousTest, MalformedTransfersAreRefusedAtOnce) {
    auto stream = capture(1, 7);  // a high-speed pipe of interval 1 takes whole frames only
    stream->start();
    ASSERT_EQ(stream->done.size(), 1u);
    EXPECT_EQ(stream->done[0].status, STATUS_INVALID_PARAMETER);
    EXPECT_EQ(stream->done[0].urbStatus, USBD_STATUS_INVALID_PARAMETER);

    auto wrong_pipe = std::make_unique<IsoStream>(pdo, reinterpret_cast<USBD_PIPE_HANDLE>(0x82), true, 1, 8, 312);
    wrong_pipe->start();
    ASSERT_EQ(wrong_pipe->done.size(), 1u);
    EXPECT_EQ(wrong_pipe->done[0].urbStatus, USBD_STATUS_INVALID_PIPE_HANDLE);
}

TEST_F(IsochronousTest, AllocationInACompletionRoutineIsAViolation) {
    auto stream = capture(1);
    stream->resubmit = false;
    PVOID block = nullptr;
    stream->inCompletion = [&] { block = ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'tseT'); };
    stream->start();
    sim.runFor(machine::Milliseconds(3));
    ASSERT_EQ(stream->done.size(), 1u);
    EXPECT_TRUE(violated("inside a USB completion routine"));
    if (block != nullptr) ExFreePool(block);
    violations.clear();
}

}  // namespace
}  // namespace usb::testing
