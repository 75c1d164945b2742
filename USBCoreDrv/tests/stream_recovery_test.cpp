// How the streams come through what a real bus and real clients do to them: packets lost to CRC
// errors, a rate change while an endpoint client streams, and a client starting on a device
// whose streams already run.
#include <cstdio>
#include <cstdlib>

#include "USBCoreDrv/tests/stream_fixture.h"
#include "platform/usb/host_controller.h"

namespace core {
namespace {

using pellor::device::FaultSchedule;
using pellor::device::PacketFault;

int64_t SecondsFromEnv(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoll(text) : fallback;
}

// Watches one output channel through a rate change: the longest run of frames that do not
// continue the client's ramp, in device time.
struct OutputGapMeter {
    explicit OutputGapMeter(pc::Machine& m) : machine(m) {}
    void feed(std::span<const pellor::device::Frame> frames) {
        for (const auto& frame : frames) {
            checker.feed(frame[0]);
            bool broken = checker.errors() != errorsSeen;
            errorsSeen = checker.errors();
            machine::TimeNs now = machine.scheduler().now();
            if (broken && gapStart < 0) gapStart = now;
            if (!broken && gapStart >= 0) {
                longestGap = std::max(longestGap, now - gapStart);
                lastGapEnd = now;
                gapStart = -1;
            }
        }
    }
    pc::Machine& machine;
    pellor::device::RampChecker checker{0};
    uint64_t errorsSeen = 0;
    machine::TimeNs gapStart = -1;
    machine::TimeNs longestGap = 0;
    machine::TimeNs lastGapEnd = 0;
};

class StreamRecovery : public StreamFixture {
protected:
    StreamRecovery() : StreamFixture(TestSeed(1)), seed_(TestSeed(1)) {}
    uint64_t seed_;
};

// A bus with CRC errors on one packet in a thousand, both directions: every transfer stays in
// flight for the whole run, and each lost packet costs a short gap only: on capture a jump over
// its frames; on the outputs (and the loopback inputs 3/4) its frames, and the DAC's refill to its
// start level (12 frames) once the losses have run its FIFO dry. A transfer retired on a CRC
// error would leave capture dead within two seconds.
TEST_F(StreamRecovery, CrcErrorsCostOnlyTheirPacketsAndEveryTransferStaysInFlight) {
    SCOPED_TRACE("seed " + std::to_string(seed_) + " (PELLOR_SEED replays it)");
    const int64_t seconds = SecondsFromEnv("PELLOR_BUS_ERROR_SECONDS", 10);
    auto& faults = machine().device().faults();
    faults.failPackets(0x82, PacketFault::CrcError, FaultSchedule::random(0.001, seed_ * 2));
    faults.failPackets(0x03, PacketFault::CrcError, FaultSchedule::random(0.001, seed_ * 2 + 1));
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Seconds(seconds));

    EXPECT_EQ(LoadShared(engine()->captureStream->outstanding), 10);
    EXPECT_EQ(LoadShared(engine()->playbackStream->outstanding), 4);
    SwitchChannel(engine(), pellor::CLIENT_ENDPOINT, pellor::DIR_CAPTURE, 0, true);  // the health check
    EXPECT_TRUE(engine()->streaming);
    stopClient();

    const uint64_t packet_errors = machine().hostController().counters().isoPacketErrors;
    std::printf("[ crc      ] %lld s: %llu packets lost, capture breaks %llu %llu %llu %llu, output breaks %llu %llu\n",
                static_cast<long long>(seconds), static_cast<unsigned long long>(packet_errors),
                static_cast<unsigned long long>(report.capture[0].errors()),
                static_cast<unsigned long long>(report.capture[1].errors()),
                static_cast<unsigned long long>(report.capture[2].errors()),
                static_cast<unsigned long long>(report.capture[3].errors()),
                static_cast<unsigned long long>(report.output[0].errors()),
                static_cast<unsigned long long>(report.output[1].errors()));
    EXPECT_GT(packet_errors, static_cast<uint64_t>(seconds) * 8);  // the faults did strike
    EXPECT_EQ(report.wrongChannel, 0u);
    constexpr uint64_t kSamplesPerLoss = 1 + 12;  // a jump, then at most a refill of silence
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_GT(report.capture[ch].checked(), static_cast<uint64_t>(seconds) * 48000 * 9 / 10) << "capture " << ch;
        EXPECT_LE(report.capture[ch].errors(), (ch < 2 ? 1 : kSamplesPerLoss) * packet_errors) << "capture " << ch;
        EXPECT_LE(report.output[ch].errors(), kSamplesPerLoss * packet_errors) << "output " << ch;
    }
    machine().unplug();
}

// An endpoint client streams while the rate changes under it: the outputs fall silent only for
// as long as the streams need to stop, the device to take the new rate and the streams to start
// again, and carry the ramp unbroken from then on.
TEST_F(StreamRecovery, ARateChangeWhileStreamingLeavesOnlyAShortGapOnTheOutputs) {
    SCOPED_TRACE("seed " + std::to_string(seed_) + " (PELLOR_SEED replays it)");
    startClient(48000, 256);
    machine().scheduler().runFor(machine::Milliseconds(300));
    OutputGapMeter meter(machine());
    machine().device().setOutputTap([&](std::span<const pellor::device::Frame> frames) { meter.feed(frames); });
    machine().scheduler().runFor(machine::Milliseconds(20));
    const machine::TimeNs changed = machine().scheduler().now();
    ASSERT_EQ(SetSampleRate(engine(), 96000, false), STATUS_SUCCESS);
    machine().scheduler().runFor(machine::Milliseconds(500));
    stopClient();
    std::printf("[ rate gap ] 48000 -> 96000 Hz: longest gap %.2f ms, settled %.2f ms after the change\n",
                static_cast<double>(meter.longestGap) / 1e6, static_cast<double>(meter.lastGapEnd - changed) / 1e6);
    EXPECT_LE(meter.longestGap, machine::Milliseconds(10));
    EXPECT_LE(meter.lastGapEnd - changed, machine::Milliseconds(15));
    machine().unplug();
}

// A client attaches the moment the device has started, as the demo's does: at 48 kHz the first
// capture packet drains the converter FIFO before it fills (48 frames a frame, 52 held), start-up
// included, and nothing is lost after. A pipe reset that flushed the FIFO as of the last frame
// boundary instead of the moment it ran once cost a whole frame here.
TEST_F(StreamRecovery, AClientStartingAtPlugLosesNoInputFrame) {
    SCOPED_TRACE("seed " + std::to_string(seed_) + " (PELLOR_SEED replays it)");
    machine().plug();
    ASSERT_NE(fdo(), nullptr);
    const auto before = machine().device().counters();
    attachClient();
    machine().scheduler().runFor(machine::Seconds(2));
    stopClient();
    const auto after = machine().device().counters();
    EXPECT_EQ(after.adc_overruns.events, before.adc_overruns.events);
    EXPECT_EQ(after.dac_underruns.events, before.dac_underruns.events);
    for (uint32_t ch = 0; ch < 4; ++ch) EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError();
    machine().unplug();
}

}  // namespace
}  // namespace core
