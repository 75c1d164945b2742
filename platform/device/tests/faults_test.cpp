// Each fault switch: what the host sees and what happens to the data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/device/ramp.h"
#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

class FaultsTest : public BusFixture {
protected:
    void SetUp() override {
        startStreaming();
        device.setInputGenerator(0, InputGenerator::ramp());
    }

    std::vector<uint8_t> readDescriptor(uint8_t type, uint8_t index, uint16_t length,
                                        ControlOutcome expected = ControlOutcome::Ack) {
        std::vector<uint8_t> data(length);
        const ControlResult result = request(0x80, kGetDescriptor, static_cast<uint16_t>(type << 8 | index), 0, data);
        EXPECT_EQ(result.outcome, expected);
        data.resize(result.length);
        return data;
    }
};

struct InFaultCase {
    PacketFault fault;
    PacketOutcome outcome;
    uint16_t bytes;      // of the struck packet
    bool frames_kept;    // the struck packet's frames reach the next packet
};

class CapturePacketFaultTest : public FaultsTest, public ::testing::WithParamInterface<InFaultCase> {};

TEST_P(CapturePacketFaultTest, StruckPacketAndWhatBecomesOfItsFrames) {
    const InFaultCase& c = GetParam();
    device.faults().failPackets(kCaptureEndpoint, c.fault, FaultSchedule::nextPackets(1));
    std::vector<Frame> captured;
    step();
    const IsoInResult struck = captureOne(captured);
    EXPECT_EQ(struck.outcome, c.outcome);
    EXPECT_EQ(struck.bytes, c.bytes);
    if (c.outcome != PacketOutcome::Ok) captured.clear();  // a host drops failed packets

    step();
    const IsoInResult next = captureOne(captured);
    EXPECT_EQ(next.outcome, PacketOutcome::Ok);
    EXPECT_EQ(next.bytes, c.frames_kept ? 144 : 72);
    RampChecker checker(0);
    for (const Frame& f : captured) checker.feed(f[0]);
    EXPECT_TRUE(checker.ok()) << checker.firstError();
    EXPECT_EQ(captured.front()[0], rampSample(c.frames_kept ? 0 : 6, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CapturePacketFaultTest,
    ::testing::Values(InFaultCase{PacketFault::NoResponse, PacketOutcome::NoResponse, 0, true},
                      InFaultCase{PacketFault::NotAccessed, PacketOutcome::NotAccessed, 0, true},
                      InFaultCase{PacketFault::EmptyPacket, PacketOutcome::Ok, 0, true},
                      InFaultCase{PacketFault::CrcError, PacketOutcome::CrcError, 72, false}));

TEST_F(FaultsTest, CrcErrorCorruptsTheDataAHostMightStillRead) {
    device.faults().failPackets(kCaptureEndpoint, PacketFault::CrcError, FaultSchedule::always());
    std::vector<Frame> captured;
    step();
    captureOne(captured);
    EXPECT_NE(captured.front()[0], rampSample(0, 0));
}

TEST_F(FaultsTest, SchedulesStrikeAlwaysCountedOrBySeed) {
    auto struck = [&](uint64_t packets) {
        uint64_t n = 0;
        uint8_t packet[kIsoPacketBytesMax];
        for (uint64_t i = 0; i < packets; ++i) {
            step();
            n += device.isoIn(kCaptureEndpoint, microframe, packet).outcome != PacketOutcome::Ok;
        }
        return n;
    };
    device.faults().failPackets(kCaptureEndpoint, PacketFault::NoResponse, FaultSchedule::nextPackets(3));
    EXPECT_EQ(struck(10), 3u);
    device.faults().failPackets(kCaptureEndpoint, PacketFault::NoResponse, FaultSchedule::always());
    EXPECT_EQ(struck(10), 10u);
    device.faults().clearPacketFaults(kCaptureEndpoint);
    EXPECT_EQ(struck(10), 0u);

    device.faults().failPackets(kCaptureEndpoint, PacketFault::NoResponse, FaultSchedule::random(0.1, 5));
    const uint64_t first = struck(4000);
    EXPECT_NEAR(static_cast<double>(first), 400.0, 80.0);
    device.faults().failPackets(kCaptureEndpoint, PacketFault::NoResponse, FaultSchedule::random(0.1, 5));
    EXPECT_EQ(struck(4000), first) << "the same seed strikes the same packets";
}

TEST_F(FaultsTest, OutPacketFaultsLoseTheDataAndTheDacStarves) {
    device.faults().failPackets(kPlaybackEndpoint, PacketFault::CrcError, FaultSchedule::always());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(playOne(std::vector<Frame>(6, Frame{1, 1, 1, 1})), PacketOutcome::CrcError);
        step();
    }
    EXPECT_EQ(device.dacFifoFrames(), 0u);
    EXPECT_THROW(device.faults().failPackets(kPlaybackEndpoint, PacketFault::EmptyPacket, FaultSchedule::always()),
                 std::invalid_argument);
    EXPECT_THROW(device.faults().failPackets(0x85, PacketFault::CrcError, FaultSchedule::always()),
                 std::invalid_argument);
    EXPECT_THROW(device.faults().failPackets(kCaptureEndpoint, PacketFault::CrcError, FaultSchedule::random(1.5, 0)),
                 std::invalid_argument);
}

TEST_F(FaultsTest, ADeviceThatStopsAnsweringAnswersNothingWhileItsConvertersRun) {
    device.faults().stopAnswering();
    EXPECT_EQ(request(0x00, kSetConfiguration, 1, 0).outcome, ControlOutcome::NoResponse);
    readDescriptor(kDescriptorDevice, 0, 18, ControlOutcome::NoResponse);
    std::vector<Frame> captured;
    step();
    EXPECT_EQ(captureOne(captured).outcome, PacketOutcome::NoResponse);
    EXPECT_EQ(playOne({Frame{}}), PacketOutcome::NoResponse);
    std::array<uint8_t, kHidReportBytes> query{0, 0, 0x51};
    EXPECT_EQ(device.writeHidOutputReport(query), HidWriteResult::NoResponse);
    idle(20);
    EXPECT_GT(device.counters().adc_overruns.frames, 0u);

    device.faults().resumeAnswering();
    EXPECT_EQ(captureOne(captured).bytes, 26 * 12);
    EXPECT_EQ(device.writeHidOutputReport(query), HidWriteResult::Accepted);
    EXPECT_EQ(device.hid().pendingInputReports(), 1u);
}

TEST_F(FaultsTest, FailingControlRequestsStallThenRecover) {
    device.faults().failControlRequests(2);
    EXPECT_EQ(setVolume(1, -10).outcome, ControlOutcome::Stall);
    readDescriptor(kDescriptorDevice, 0, 18, ControlOutcome::Stall);
    EXPECT_EQ(setVolume(1, -10).outcome, ControlOutcome::Ack);
    EXPECT_EQ(device.outputLevels().volumeDb(1), -10);

    // Descriptor reads fail on their own count; other requests pass meanwhile.
    device.faults().failDescriptorReads(2);
    EXPECT_EQ(setMute(true).outcome, ControlOutcome::Ack);
    readDescriptor(kDescriptorDevice, 0, 18, ControlOutcome::Stall);
    readDescriptor(kDescriptorDevice, 0, 18, ControlOutcome::Stall);
    EXPECT_EQ(readDescriptor(kDescriptorDevice, 0, 18).size(), 18u);
}

TEST_F(FaultsTest, LyingDescriptorsClaimLengthsTheirBytesDoNotHave) {
    const std::vector<uint8_t> truth = device.descriptors().configuration;
    const auto total = static_cast<uint16_t>(truth.size());
    DescriptorLies lies;
    lies.total_length = static_cast<uint16_t>(total + 40);
    lies.configuration_length = 12;
    lies.capture_endpoint_length = 0;
    lies.string_length = 2;
    device.faults().setDescriptorLies(lies);

    const std::vector<uint8_t> head = readDescriptor(kDescriptorConfiguration, 0, 9);
    EXPECT_EQ(head[0], 12);
    EXPECT_EQ(head[2] | head[3] << 8, total + 40);
    const std::vector<uint8_t> all = readDescriptor(kDescriptorConfiguration, 0, total + 40);
    EXPECT_EQ(all.size(), total) << "the claimed bytes never come";
    EXPECT_EQ(all[device.descriptors().capture_endpoint_offset], 0);
    EXPECT_EQ(readDescriptor(kDescriptorString, kProductStringIndex, 4)[0], 2);

    device.faults().setDescriptorLies({});
    EXPECT_EQ(readDescriptor(kDescriptorConfiguration, 0, total), truth);
}

TEST_F(FaultsTest, ConfigurationHeaderAndFullReadCanDisagreeOnTheTotalLength) {
    const auto total = static_cast<uint16_t>(device.descriptors().configuration.size());
    DescriptorLies lies;
    lies.total_length = static_cast<uint16_t>(total + 200);
    lies.full_read_total_length = static_cast<uint16_t>(total - 20);
    device.faults().setDescriptorLies(lies);

    const std::vector<uint8_t> head = readDescriptor(kDescriptorConfiguration, 0, 9);
    EXPECT_EQ(head[2] | head[3] << 8, total + 200);
    const std::vector<uint8_t> all = readDescriptor(kDescriptorConfiguration, 0, total + 200);
    EXPECT_EQ(all.size(), total);
    EXPECT_EQ(all[2] | all[3] << 8, total - 20);
}

TEST_F(FaultsTest, HidAnswersOnlyWhileConfigured) {
    std::array<uint8_t, kHidReportBytes> query{0, 0, 0x51};
    ASSERT_EQ(request(0x00, kSetConfiguration, 0, 0).outcome, ControlOutcome::Ack);
    EXPECT_EQ(device.writeHidOutputReport(query), HidWriteResult::NoResponse);
}

}  // namespace
}  // namespace pellor::device::testing
