// The engine's arithmetic and data steps on an engine of its own, without a device.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/sample_format.h"
#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/usb/usbd_helpers.h"

namespace core {
namespace {

using namespace pellor;

// An engine on a core object with no device below it.
class EngineUnitTest : public ::testing::Test {
protected:
    EngineUnitTest() {
        fdo.lowerDevice = nullptr;
        core.fdo = &fdo;
        core.status = &status;
        EXPECT_EQ(CreateStreamEngine(&core, &engine), STATUS_SUCCESS);
        core.engine = engine;
    }
    ~EngineUnitTest() override { DestroyStreamEngine(engine); }

    void configure(uint32_t rate_hz, uint32_t frames) {
        engine->sampleRate = rate_hz;
        engine->periodFrames = frames;
        ASSERT_EQ(ConfigureEngine(engine), STATUS_SUCCESS);
    }

    machine::SimulatedScheduler sim{machine::testing::Seed(5)};
    FdoExtension fdo{};
    CoreObject core{};
    SharedStatus status{};
    StreamEngine* engine = nullptr;
};

TEST_F(EngineUnitTest, NominalStepsFollowTheRateExactly) {
    struct Case {
        uint32_t rate;
        std::vector<ULONG> first;
    };
    const Case cases[] = {
        {44100, {5, 5, 6, 5, 6, 5, 6, 5}}, {48000, {6, 6, 6, 6}}, {96000, {12, 12, 12}},
        {192000, {24, 24}}, {88200, {11, 11, 11}}, {176400, {22, 22}},
    };
    for (const Case& c : cases) {
        configure(c.rate, 256);
        engine->nominalAccumulator = 0;
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(NominalStep(engine), c.first[i]) << c.rate << " step " << i;
        // Over ten seconds the count is the rate's, within the one frame still accumulating.
        engine->nominalAccumulator = 0;
        uint64_t frames = 0;
        ULONG extra = 0;
        for (int i = 0; i < 80000; ++i) {
            ULONG step = NominalStep(engine);
            frames += step;
            extra += step > engine->nominalFrames;
        }
        EXPECT_NEAR(static_cast<double>(frames), 10.0 * c.rate, 1.0) << c.rate;
        if (c.rate == 88200) { EXPECT_NEAR(extra, 2000, 1); }   // one extra frame every 40 microframes
        if (c.rate == 176400) { EXPECT_NEAR(extra, 4000, 1); }  // every 20
        // The first playback transfer is planned from the prefilled FIFO.
        configure(c.rate, 256);
        EXPECT_EQ(engine->plannedTransferFrames, std::accumulate(engine->plannedPacketFrames, engine->plannedPacketFrames + 8, 0u));
    }
}

TEST_F(EngineUnitTest, PeriodRingsAreDeeperForPeriodsShorterThanAMillisecond) {
    struct Case {
        uint32_t rate, frames, periods;
    };
    const Case cases[] = {{44100, 44, 8}, {44100, 45, 4}, {48000, 47, 8}, {48000, 48, 4}, {48000, 2048, 4}, {192000, 191, 8}};
    for (const Case& c : cases) {
        configure(c.rate, c.frames);
        EXPECT_EQ(engine->capturePeriods.ring.capacity, c.periods) << c.rate << "/" << c.frames;
        EXPECT_EQ(engine->playbackPeriods.ring.capacity, c.periods);
        EXPECT_EQ(engine->capturePeriods.ring.elementBytes, c.frames * 16);
    }
    configure(48000, 2048);
    EXPECT_EQ(engine->capturePeriods.storageBytes, 4u * 32768u);
}

TEST_F(EngineUnitTest, CapturePacketsAreGatheredWidenedAndTheirFrameCountsFedBack) {
    configure(48000, 32);
    // Drain the prefilled FIFO so the counts this transfer pushes can be read back.
    ULONG ignored;
    while (PopPacketFrames(engine, &ignored)) {}
    std::vector<UCHAR> buffer(kTransferBytes);
    std::vector<UCHAR> urb_storage(GET_ISO_URB_SIZE(8));
    auto* urb = reinterpret_cast<URB*>(urb_storage.data());
    urb->UrbIsochronousTransfer.NumberOfPackets = 8;
    const ULONG lengths[8] = {72, 84, 0, 73, 72, 72, 72, 72};  // one empty packet, one with a stray byte
    for (ULONG i = 0; i < 8; ++i) {
        urb->UrbIsochronousTransfer.IsoPacket[i].Length = lengths[i];
        for (ULONG b = 0; b < lengths[i]; ++b) buffer[312 * i + b] = static_cast<UCHAR>(i * 16 + b % 12);
    }
    buffer[0] = 0x12, buffer[1] = 0x34, buffer[2] = 0x56;
    UsbStream stream{};
    stream.direction = DIR_CAPTURE;
    IsoTransfer transfer{};
    transfer.buffer = buffer.data();
    transfer.urb = urb;
    transfer.stream = &stream;
    UnpackCapture(engine, &transfer);

    EXPECT_EQ(transfer.frames, 6u + 7u + 6u + 6u * 4u);
    std::vector<ULONG> pushed;
    for (ULONG frames; PopPacketFrames(engine, &frames);) pushed.push_back(frames);
    EXPECT_EQ(pushed, (std::vector<ULONG>{6, 7, 6, 6, 6, 6, 6, 6}));  // the empty packet counts as nominal
    // The first sample, 12 34 56 on the wire, is 00 12 34 56 inside; the 84-byte packet's
    // frames follow the 72-byte packet's with nothing between them.
    auto* period = reinterpret_cast<const int32_t*>(engine->capturePeriods.storage);
    uint8_t first[4];
    std::memcpy(first, period, 4);
    EXPECT_EQ(first[0], 0x00);
    EXPECT_EQ(first[1], 0x12);
    EXPECT_EQ(first[3], 0x56);
    EXPECT_EQ(period[6 * 4], WireToSample(&std::vector<UCHAR>{16, 17, 18}[0]));
    // Whole periods of 32 frames are ready; the gathered bytes are cleared.
    EXPECT_TRUE(engine->capturePeriodReady);
    EXPECT_EQ(engine->capturePeriods.ring.writeIndex, 1u);
    EXPECT_EQ(engine->captureFill, transfer.frames - 32);
    EXPECT_EQ(buffer[0], 0);
}

TEST_F(EngineUnitTest, SamplesConvertSaturateAndMeterAsTheWireAndMetersExpect) {
    const uint8_t wire_in[3] = {0x12, 0x34, 0x56};
    EXPECT_EQ(WireToSample(wire_in), 0x56341200);
    int32_t sample;
    const uint8_t inside[4] = {0xAB, 0xFF, 0xFF, 0x7F};
    std::memcpy(&sample, inside, 4);
    uint8_t wire_out[3];
    SampleToWire(sample, wire_out);
    EXPECT_EQ(wire_out[0], 0xFF);
    EXPECT_EQ(wire_out[1], 0xFF);
    EXPECT_EQ(wire_out[2], 0x7F);

    const int32_t max24 = 0x7FFFFF00;
    EXPECT_EQ(SaturatingAdd(max24, max24), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN + 5, -10), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(100, -300), -200);
    SampleToWire(SaturatingAdd(max24, max24), wire_out);
    EXPECT_EQ(WireToSample(wire_out), max24);

    for (int32_t x : {INT32_MIN, INT32_MAX, -1, 0, 0x00FFFFFF, -0x01000000})
        EXPECT_LE(MeterLevel(x), 127) << x;
    EXPECT_EQ(MeterLevel(INT32_MIN), 127);
    EXPECT_EQ(MeterLevel(0x40000000), 64);
}

TEST_F(EngineUnitTest, TwoClientsAtFullScaleOnOneChannelSaturate) {
    configure(48000, 32);
    std::vector<int32_t> data(64 * 4, 0x7FFFFF00);
    ClientRing ring;
    InitRing(&ring, 64, 16, data.data(), 4);
    ring.writeIndex = 64;
    engine->clientRings[DIR_PLAYBACK][0] = &ring;
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 1;
    engine->channelMask[CLIENT_SPARE][DIR_PLAYBACK] = 1;  // the same ring, a second time
    MixPlaybackPeriod(engine);
    auto* period = reinterpret_cast<const int32_t*>(engine->playbackPeriods.storage);
    EXPECT_EQ(period[0], INT32_MAX);
    EXPECT_EQ(period[31 * 4], INT32_MAX);
    EXPECT_EQ(period[1], 0);
    EXPECT_EQ(ring.readIndex, 32u);  // the period is taken once
    EXPECT_EQ(engine->playbackPeriods.ring.writeIndex, 1u);
}

}  // namespace
}  // namespace core

#include "USBCoreDrv/engine/routing.h"

namespace core {
namespace {

class RoutingUnitTest : public EngineUnitTest {
protected:
    RoutingUnitTest() {
        configure(48000, 32);
        EXPECT_EQ(AllocateRouteBuses(engine), STATUS_SUCCESS);
        for (uint32_t f = 0; f < 64; ++f)
            for (uint32_t c = 0; c < 4; ++c) data[f * 4 + c] = static_cast<int32_t>((c + 1) * 0x01000000 + f * 256);
        InitRing(&ring, 64, 16, data.data(), 4);
        ring.writeIndex = 64;
        engine->clientRings[DIR_PLAYBACK][0] = engine->clientRings[DIR_PLAYBACK][1] = &ring;
        engine->clientRings[DIR_PLAYBACK][2] = engine->clientRings[DIR_PLAYBACK][3] = &ring;
    }
    const int32_t* period() { return reinterpret_cast<const int32_t*>(engine->playbackPeriods.storage); }

    std::vector<int32_t> data = std::vector<int32_t>(64 * 4);
    ClientRing ring;
};

TEST_F(RoutingUnitTest, MirrorPairTwoIsHeardOnOutputsZeroAndOne) {
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 0b1100;  // channels 2 and 3 only
    engine->mixer.mirrorPair2 = 1;
    MixPlaybackPeriod(engine);
    for (uint32_t f : {0u, 31u}) {
        EXPECT_EQ(period()[f * 4 + 0], data[f * 4 + 2]);
        EXPECT_EQ(period()[f * 4 + 1], data[f * 4 + 3]);
        EXPECT_EQ(period()[f * 4 + 2], data[f * 4 + 2]);
    }
    EXPECT_EQ(ring.readIndex, 32u);
}

TEST_F(RoutingUnitTest, TwoSourcesOntoOneBusAddWithSaturation) {
    std::fill(data.begin(), data.end(), 0x7FFFFF00);
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 0b11;
    engine->mixer.routes[CLIENT_ENDPOINT][0] = {1, 0, CLIENT_ASIO, 0, 3, 0, 0};
    engine->mixer.routes[CLIENT_ENDPOINT][1] = {1, 0, CLIENT_ASIO, 0, 3, 0, 0};
    MixPlaybackPeriod(engine);
    EXPECT_EQ(engine->busWriteIndex[CLIENT_ASIO][3], 1);
    const int32_t* entry = RouteCaptureRead(engine, CLIENT_ASIO, 3);
    EXPECT_EQ(entry[0], INT32_MAX);
    EXPECT_EQ(entry[31], INT32_MAX);
    EXPECT_EQ(engine->busReadIndex[CLIENT_ASIO][3], 1);
}

TEST_F(RoutingUnitTest, AnExclusiveRouteSilencesItsOwnOutput) {
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 0b1;
    engine->mixer.routes[CLIENT_ENDPOINT][0] = {1, 0, CLIENT_ASIO, 0, 0, 1, 0};
    MixPlaybackPeriod(engine);
    EXPECT_EQ(period()[0], 0);
    EXPECT_EQ(RouteCaptureRead(engine, CLIENT_ASIO, 0)[5], data[5 * 4]);
}

}  // namespace
}  // namespace core
