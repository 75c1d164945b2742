// The engine's arithmetic and data steps on an engine of its own, without a device.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>
#include <string>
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


// Hands one capture transfer of `buffer` with `urb`'s packets to the engine's unpacking.
IsoTransfer UnpackCaptureTransfer(StreamEngine* engine, UCHAR* buffer, URB* urb, UsbStream* stream) {
    stream->direction = DIR_CAPTURE;
    IsoTransfer transfer{};
    transfer.buffer = buffer;
    transfer.urb = urb;
    transfer.stream = stream;
    UnpackCapture(engine, &transfer);
    return transfer;
}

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
    IsoTransfer transfer = UnpackCaptureTransfer(engine, buffer.data(), urb, &stream);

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

// Widening keeps the period it is filling across packets: when the period ring has room for one
// period only, that period is filled across the packets and committed, and the rest of the
// transfer is dropped rather than written over a period still to be delivered.
TEST_F(EngineUnitTest, CaptureFillsTheLastFreePeriodAcrossPacketsAndDropsTheRest) {
    configure(48000, 32);
    ClientRing& periods = engine->capturePeriods.ring;
    CommitWrite(periods, periods.capacity - 1);
    std::vector<UCHAR> buffer(kTransferBytes);
    std::vector<UCHAR> urb_storage(GET_ISO_URB_SIZE(8));
    auto* urb = reinterpret_cast<URB*>(urb_storage.data());
    urb->UrbIsochronousTransfer.NumberOfPackets = 8;
    for (ULONG i = 0; i < 8; ++i) {
        urb->UrbIsochronousTransfer.IsoPacket[i].Length = 72;
        for (ULONG b = 0; b < 72; ++b) buffer[312 * i + b] = static_cast<UCHAR>(i * 16 + b % 12 + 1);
    }
    const std::vector<UCHAR> sent = buffer;
    std::vector<int32_t> before(periods.capacity * 32 * 4);
    std::memcpy(before.data(), engine->capturePeriods.storage, before.size() * 4);
    UsbStream stream{};
    IsoTransfer transfer = UnpackCaptureTransfer(engine, buffer.data(), urb, &stream);

    EXPECT_EQ(transfer.frames, 48u);
    EXPECT_EQ(periods.writeIndex, periods.capacity);
    EXPECT_EQ(engine->captureFill, 0u);
    EXPECT_TRUE(engine->capturePeriodReady);
    // The last free period holds packets 0-5 less the last 4 frames of packet 5 (6 frames each);
    // every other period is as it was.
    auto* storage = reinterpret_cast<const int32_t*>(engine->capturePeriods.storage);
    const ULONG last = periods.capacity - 1;
    for (ULONG f = 0; f < 32; ++f)
        for (ULONG c = 0; c < 4; ++c)
            ASSERT_EQ(storage[(last * 32 + f) * 4 + c], WireToSample(&sent[312 * (f / 6) + 12 * (f % 6) + 3 * c])) << f << " " << c;
    for (ULONG i = 0; i < last * 32 * 4; ++i) ASSERT_EQ(storage[i], before[i]) << i;
}

// A transfer's packet counts go into the FIFO together: those that find room, in packet order;
// the rest are dropped, as when each was pushed on its own.
TEST_F(EngineUnitTest, PacketCountsPastTheFifosRoomAreDropped) {
    configure(48000, 32);
    std::vector<UCHAR> buffer(kTransferBytes);
    std::vector<UCHAR> urb_storage(GET_ISO_URB_SIZE(8));
    auto* urb = reinterpret_cast<URB*>(urb_storage.data());
    urb->UrbIsochronousTransfer.NumberOfPackets = 8;
    UsbStream stream{};
    for (ULONG i = 0; i < 8; ++i) urb->UrbIsochronousTransfer.IsoPacket[i].Length = 72;
    UnpackCaptureTransfer(engine, buffer.data(), urb, &stream);  // fills the FIFO up
    ULONG ignored;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PopPacketFrames(engine, &ignored));
    for (ULONG i = 0; i < 8; ++i) urb->UrbIsochronousTransfer.IsoPacket[i].Length = 12 * (i + 1);
    UnpackCaptureTransfer(engine, buffer.data(), urb, &stream);

    std::vector<ULONG> pushed;
    for (ULONG frames; PopPacketFrames(engine, &frames);) pushed.push_back(frames);
    ASSERT_EQ(pushed.size(), engine->packetFrameFifo.capacity);
    EXPECT_EQ(std::vector<ULONG>(pushed.end() - 3, pushed.end()), (std::vector<ULONG>{1, 2, 3}));
}

// A stream's first capture transfer carries what the ADC gathered before its first packet: it
// feeds the playback plan nominal counts and delivers exactly a nominal transfer's frames, the
// newest of a backlog or a shortfall behind silence.
TEST_F(EngineUnitTest, TheFirstCaptureTransferOfAStreamCountsAsNominalAndDropsItsBacklog) {
    configure(48000, 32);
    ULONG ignored;
    while (PopPacketFrames(engine, &ignored)) {}
    engine->captureStarting = TRUE;
    std::vector<UCHAR> buffer(kTransferBytes);
    std::vector<UCHAR> urb_storage(GET_ISO_URB_SIZE(8));
    auto* urb = reinterpret_cast<URB*>(urb_storage.data());
    urb->UrbIsochronousTransfer.NumberOfPackets = 8;
    const ULONG frames[8] = {26, 26, 18, 6, 6, 6, 6, 6};  // 100 frames: 52 of backlog
    UCHAR value = 0;
    for (ULONG i = 0; i < 8; ++i) {
        urb->UrbIsochronousTransfer.IsoPacket[i].Length = frames[i] * 12;
        for (ULONG f = 0; f < frames[i]; ++f, ++value) buffer[312 * i + 12 * f + 2] = value;  // top byte of channel 1
    }
    UsbStream stream{};
    IsoTransfer transfer = UnpackCaptureTransfer(engine, buffer.data(), urb, &stream);

    EXPECT_EQ(transfer.frames, 48u);
    std::vector<ULONG> pushed;
    for (ULONG f; PopPacketFrames(engine, &f);) pushed.push_back(f);
    EXPECT_EQ(pushed, (std::vector<ULONG>(8, 6)));
    auto* period = reinterpret_cast<const int32_t*>(engine->capturePeriods.storage);
    EXPECT_EQ(period[0] >> 24, 52) << "the oldest 52 frames were dropped";
    EXPECT_EQ(period[31 * 4] >> 24, 83);
    EXPECT_FALSE(engine->captureStarting);

    // A first transfer short of nominal is made up with silence ahead of its frames.
    configure(48000, 32);
    engine->captureStarting = TRUE;
    for (ULONG i = 0; i < 8; ++i) urb->UrbIsochronousTransfer.IsoPacket[i].Length = i < 2 ? 72 : 0;
    for (ULONG f = 0; f < 6; ++f) buffer[12 * f + 2] = buffer[312 + 12 * f + 2] = 7;
    transfer.frames = 0;
    UnpackCapture(engine, &transfer);
    EXPECT_EQ(transfer.frames, 48u);
    period = reinterpret_cast<const int32_t*>(engine->capturePeriods.storage);
    EXPECT_EQ(period[0], 0);
    EXPECT_EQ(period[31 * 4], 0);
    EXPECT_EQ(engine->captureFill, 16u);
    const auto* second = period + 32 * 4;  // the next period holds the 12 frames that came
    EXPECT_EQ(second[4 * 4] >> 24, 7);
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

// The endpoint driver moves its end of a ring at any time, also between two channels of one
// period: every channel of a ring must move the frames its first channel found, and the ring
// advance by exactly those; a second ring is read for itself. Capture: room for 8 frames, then
// the reader frees more. Playback: 8 frames of a 16-frame period ready (too few), then the
// writer adds more.
TEST(ClientRingPeriodTest, EveryChannelOfARingMovesWhatItsFirstChannelFoundWhileTheOtherEndMoves) {
    struct Case {
        ULONG direction;
        uint32_t writeIndex, readIndex;  // at the first channel
        uint32_t movedIndex;             // the other end's index before the second channel
        uint32_t frames;                 // what each channel of the ring moves
    };
    constexpr uint32_t kCapacity = 64, kPeriod = 16, kChannels = 6;
    const Case cases[] = {
        {DIR_CAPTURE, 56, 0, 40, 8},
        {DIR_PLAYBACK, 8, 0, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction == DIR_CAPTURE ? "capture" : "playback");
        std::vector<int32_t> data(kCapacity * kChannels), other_data(kCapacity * 2);
        ClientRing ring, other;
        InitRing(&ring, kCapacity, 4 * kChannels, data.data(), kChannels);
        InitRing(&other, kCapacity, 8, other_data.data(), 2);
        ring.writeIndex = c.writeIndex;
        ring.readIndex = c.readIndex;
        other.writeIndex = c.direction == DIR_CAPTURE ? 0 : kPeriod;  // room or a period for all of it

        ClientRingPeriod period(c.direction, kPeriod);
        ChannelSpans first, second, beside;
        period.column(&ring, 0, &first);
        (c.direction == DIR_CAPTURE ? ring.readIndex : ring.writeIndex) = c.movedIndex;
        period.column(&ring, 1, &second);
        period.column(&other, 2, &beside);

        EXPECT_EQ(first.frames, c.frames);
        EXPECT_EQ(second.frames, c.frames);
        if (c.frames != 0) {
            EXPECT_EQ(second.first, first.first + 1);
        }
        EXPECT_EQ(c.direction == DIR_CAPTURE ? ring.pendingWrite : ring.pendingRead, c.frames);
        EXPECT_EQ(beside.frames, kPeriod);
        EXPECT_EQ(beside.first, other_data.data());  // channel 2 is the pair's first column
    }
}

// The endpoint's six-channel rings and the ASIO driver's mono rings at positions on both sides
// of their wrap, with room or data for a whole period or only part of one: each period's pass
// writes exactly what one sample after another would, and nothing else.
class RingWrapTest : public EngineUnitTest {
protected:
    static constexpr uint32_t kFrames = 64;    // period
    static constexpr uint32_t kCapacity = 128;  // frames per ring
    static constexpr size_t kAsioRingBytes = sizeof(SharedRing) + kCapacity * 4;

    RingWrapTest() {
        configure(192000, kFrames);
        block.assign(kChannelsPerClient * kAsioRingBytes, 0);
        engine->asioBlock = block.data();
        engine->asioBlockBytes = block.size();
        InitRing(&endpoint, kCapacity, 4 * kChannelsPerClient, endpointData.data(), kChannelsPerClient);
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) asio[ch] = reinterpret_cast<SharedRing*>(block.data() + ch * kAsioRingBytes);
        engine->captureStream = &stream;  // meters are taken while a stream runs
        engine->mixer.metersEnabled = 1;
    }
    ~RingWrapTest() override { engine->captureStream = nullptr; }

    // Every ring starts at `index` (ASIO ring ch at index + 37 ch), with `frames` frames of room
    // (capture) or data (playback), and random samples.
    void place(uint32_t direction, uint32_t index, uint32_t frames) {
        for (int32_t& sample : endpointData) sample = Sample();
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
            engine->clientRings[direction][ch] = &endpoint;
            engine->asioRings[direction][ch] = asio[ch];
            auto* samples = reinterpret_cast<int32_t*>(asio[ch] + 1);
            for (uint32_t f = 0; f < kCapacity; ++f) samples[f] = Sample();
        }
        endpoint.readIndex = endpoint.writeIndex = 0;
        Position(endpoint.writeIndex, endpoint.readIndex, direction, index, frames);
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
            *asio[ch] = SharedRing{kCapacity, 0, 0, 2 * kCapacity - 1, kCapacity - 1, 4, sizeof(SharedRing), 0, 0};
            Position(asio[ch]->writeIndex, asio[ch]->readIndex, direction, (index + 37 * ch) % (2 * kCapacity), frames);
        }
        engine->channelMask[CLIENT_ENDPOINT][direction] = 0x3F;
        engine->channelMask[CLIENT_ASIO][direction] = 0x3F;
        engine->asioFirstMix = engine->periodsMixed;  // the ASIO client starts afresh: its first mix owes nothing
    }

    // Capture: the writer at `index`, the reader leaving `frames` of room; playback: the reader
    // at `index`, `frames` ready.
    static void Position(uint32_t& write, uint32_t& read, uint32_t direction, uint32_t index, uint32_t frames) {
        uint32_t mask = 2 * kCapacity - 1;
        if (direction == DIR_CAPTURE) {
            write = index;
            read = (index + kCapacity + frames) & mask;  // write - read = capacity - frames
        } else {
            read = index;
            write = (index + frames) & mask;
        }
    }

    int32_t Sample() {
        switch (random() % 6) {
        case 0: return INT32_MAX - static_cast<int32_t>(random() % 512);
        case 1: return INT32_MIN + static_cast<int32_t>(random() % 512);
        default: return static_cast<int32_t>(random());
        }
    }
    int32_t& EndpointAt(uint32_t index, uint32_t channel) { return endpointData[(index & (kCapacity - 1)) * kChannelsPerClient + channel]; }
    int32_t& AsioAt(uint32_t ch, uint32_t index) { return reinterpret_cast<int32_t*>(asio[ch] + 1)[index & (kCapacity - 1)]; }

    std::mt19937_64 random{machine::testing::Seed(21)};
    std::vector<uint8_t> block;
    std::vector<int32_t> endpointData = std::vector<int32_t>(kCapacity * kChannelsPerClient);
    ClientRing endpoint;
    SharedRing* asio[kChannelsPerClient];
    UsbStream stream{};
};

struct WrapCase {
    uint32_t index, frames;
};
const WrapCase kWrapCases[] = {{0, 64}, {1, 64}, {63, 64}, {64, 64}, {100, 64}, {127, 64}, {128, 64}, {230, 64}, {255, 64},
                               {120, 20}, {250, 3}, {0, 0}};

TEST_F(RingWrapTest, ACapturedPeriodGoesToEveryRingAsOneSampleAfterAnother) {
    for (const WrapCase& c : kWrapCases) {
        place(DIR_CAPTURE, c.index, c.frames);
        std::vector<int32_t> period(kFrames * 4);
        for (int32_t& sample : period) sample = Sample();
        // What the rings hold afterwards: the period's columns over the room, silence on the
        // ASIO driver's channels 4 and 5, and everything else as it was.
        std::vector<int32_t> want_endpoint = endpointData;
        std::vector<std::vector<int32_t>> want_asio(kChannelsPerClient);
        for (uint32_t f = 0; f < c.frames; ++f)
            for (uint32_t k = 0; k < 4; ++k) want_endpoint[((c.index + f) & (kCapacity - 1)) * kChannelsPerClient + k] = period[4 * f + k];
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
            for (uint32_t i = 0; i < kCapacity; ++i) want_asio[ch].push_back(AsioAt(ch, i));
            uint32_t start = (c.index + 37 * ch) % (2 * kCapacity);
            for (uint32_t f = 0; f < c.frames; ++f) want_asio[ch][(start + f) & (kCapacity - 1)] = ch < 4 ? period[4 * f + ch] : 0;
        }
        DeliverCapturePeriod(engine, period.data());

        const std::string where = "index " + std::to_string(c.index) + ", room " + std::to_string(c.frames) + ", seed " +
                                  std::to_string(machine::testing::Seed(21));
        EXPECT_EQ(endpointData, want_endpoint) << where;
        EXPECT_EQ(endpoint.writeIndex, (c.index + c.frames) % (2 * kCapacity)) << where;
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
            std::vector<int32_t> got;
            for (uint32_t i = 0; i < kCapacity; ++i) got.push_back(AsioAt(ch, i));
            EXPECT_EQ(got, want_asio[ch]) << "ASIO channel " << ch << ", " << where;
            EXPECT_EQ(asio[ch]->writeIndex, (c.index + 37 * ch + c.frames) % (2 * kCapacity)) << where;
        }
        for (uint32_t k = 0; k < 4; ++k) {
            uint8_t level = 0;
            for (uint32_t f = 0; f < kFrames; ++f) level = std::max(level, MeterLevel(period[4 * f + k]));
            EXPECT_EQ(status.inputMeters[k], level) << "meter " << k << ", " << where;
        }
    }
}

// The ASIO client's output is held back to the mix its first capture period named: earlier
// mixes leave its rings alone. A ring that falls short of a period owes the missing frames, and
// the next mix skips them before it takes its period, so every frame after a late one still
// plays in the mix it was queued for.
TEST_F(RingWrapTest, AsioPlaybackWaitsForItsFirstMixAndSkipsWhatItOwes) {
    place(DIR_PLAYBACK, 0, 20);
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 0;
    engine->asioFirstMix = engine->periodsMixed + 1;
    MixPlaybackPeriod(engine);
    for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) EXPECT_EQ(asio[ch]->readIndex, 37 * ch) << "before its first mix";
    auto* period = reinterpret_cast<const int32_t*>(engine->playbackPeriods.storage);
    EXPECT_EQ(std::vector<int32_t>(period, period + kFrames * 4), std::vector<int32_t>(kFrames * 4, 0));

    MixPlaybackPeriod(engine);  // the first: 20 frames of 64, 44 owed
    for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) ASSERT_EQ(asio[ch]->readIndex, 37 * ch + 20);
    for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) asio[ch]->writeIndex = (37 * ch + 20 + 44 + kFrames) % (2 * kCapacity);  // the late frames came
    engine->playbackPeriods.ring.readIndex = engine->playbackPeriods.ring.writeIndex = 0;
    MixPlaybackPeriod(engine);
    period = reinterpret_cast<const int32_t*>(engine->playbackPeriods.storage);
    for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t f = 0; f < kFrames; ++f)
            ASSERT_EQ(period[4 * f + k], AsioAt(k, 37 * k + 20 + 44 + f)) << "channel " << k << ", frame " << f;
    for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) EXPECT_EQ(asio[ch]->readIndex, (37 * ch + 20 + 44 + kFrames) % (2 * kCapacity));
}

TEST_F(RingWrapTest, APlaybackPeriodIsEveryClientsSumAsOneSampleAfterAnother) {
    for (const WrapCase& c : kWrapCases) {
        place(DIR_PLAYBACK, c.index, c.frames);
        // The endpoint's ring gives a whole period or nothing, the ASIO rings what they have; each
        // column is the endpoint's sample plus the ASIO driver's, clipped, and zero past both.
        const bool whole = c.frames >= kFrames;
        std::vector<int32_t> want(kFrames * 4, 0);
        for (uint32_t f = 0; f < kFrames; ++f)
            for (uint32_t k = 0; k < 4; ++k) {
                if (whole) want[4 * f + k] = EndpointAt(c.index + f, k);
                if (f < c.frames) want[4 * f + k] = SaturatingAdd(want[4 * f + k], AsioAt(k, c.index + 37 * k + f));
            }
        std::vector<int32_t> endpoint_before = endpointData;
        MixPlaybackPeriod(engine);

        const std::string where = "index " + std::to_string(c.index) + ", ready " + std::to_string(c.frames) + ", seed " +
                                  std::to_string(machine::testing::Seed(21));
        auto* period = reinterpret_cast<const int32_t*>(engine->playbackPeriods.storage);
        EXPECT_EQ(std::vector<int32_t>(period, period + kFrames * 4), want) << where;
        EXPECT_EQ(endpointData, endpoint_before) << where;
        EXPECT_EQ(endpoint.readIndex, (c.index + (whole ? kFrames : 0)) % (2 * kCapacity)) << where;
        for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch)
            EXPECT_EQ(asio[ch]->readIndex, (c.index + 37 * ch + std::min(c.frames, kFrames)) % (2 * kCapacity)) << where;
        // Each column is metered over the frames its last contributor, the ASIO driver, gave.
        for (uint32_t k = 0; k < 4; ++k) {
            uint8_t level = 0;
            for (uint32_t f = 0; f < std::min(c.frames, kFrames); ++f) level = std::max(level, MeterLevel(want[4 * f + k]));
            EXPECT_EQ(status.outputMeters[k], level) << "meter " << k << ", " << where;
        }
        engine->playbackPeriods.ring.readIndex = engine->playbackPeriods.ring.writeIndex = 0;
    }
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

// A later client that takes a route bus into the endpoint's ring writes after the earlier
// client's hardware input, as when each client went out on its own; the input meters are those
// of the whole period all the same.
TEST_F(RoutingUnitTest, ABusIntoASharedRingComesAfterAnEarlierClientsInputAndTheMetersStay) {
    std::vector<int32_t> capture(64 * 4, 0);
    ClientRing capture_ring;
    InitRing(&capture_ring, 64, 16, capture.data(), 4);
    engine->clientRings[DIR_CAPTURE][0] = &capture_ring;
    UsbStream stream{};
    engine->captureStream = &stream;
    engine->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE] = 0b1;
    engine->channelMask[CLIENT_SPARE][DIR_CAPTURE] = 0b1;
    engine->mixer.routes[CLIENT_SPARE][0].captureRouted = 1;
    // The spare client's bus holds a period of 0x200 samples.
    engine->channelMask[CLIENT_ENDPOINT][DIR_PLAYBACK] = 0b1;
    engine->mixer.routes[CLIENT_ENDPOINT][0] = {1, 0, CLIENT_SPARE, 0, 0, 0, 0};
    std::fill(data.begin(), data.end(), 0x200);
    MixPlaybackPeriod(engine);

    std::vector<int32_t> period(32 * 4, 0x100);
    period[5 * 4 + 2] = 0x40000000;  // column 2, which no client takes
    DeliverCapturePeriod(engine, period.data());
    engine->captureStream = nullptr;
    EXPECT_EQ(capture[0], 0x200);
    EXPECT_EQ(capture[31 * 4], 0x200);
    EXPECT_EQ(capture_ring.writeIndex, 32u);
    EXPECT_EQ(status.inputMeters[2], 64);
}

}  // namespace
}  // namespace core
