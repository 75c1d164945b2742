// Input from outside the driver that it must refuse without changing anything: rates outside the
// table through every way in, and the failure cases of the shared block, the ring attachments
// and the rate the device refuses.
#include <cstring>

#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/nt/registry.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kKey = 0x5EED;
constexpr uint32_t kRingFrames = 4096;

class HostileInput : public StreamFixture {
protected:
    void TearDown() override {
        host.close();
        machine().unplug();
    }

    NTSTATUS asioRate(uint32_t rate_hz) {
        auto m = ControlMessage::make(GROUP_ASIO, ASIO_SET_SAMPLE_RATE);
        m.setU32(msg::kAsioRate, rate_hz);
        return host.send(m);
    }
    NTSTATUS setFormat(uint32_t rate_hz) {
        CoreMessage m = link::FormatRequest::make(rate_hz, 0, 0);
        MessageDisPatch(fdo()->core, MSG_SET_FORMAT, &m);
        return link::FormatRequest(m).result();
    }
    MixerState stored() {
        std::string data;
        MixerState state{};
        EXPECT_TRUE(nt::RegistryReadValue(nt::DeviceRegistryPath(machine().devicePdo(), PLUGPLAY_REGKEY_DRIVER), "MixerPellorp3110", &data, nullptr));
        std::memcpy(&state, data.data(), std::min(data.size(), sizeof state));
        return state;
    }

    AsioHost host{"asio host"};
};

constexpr uint32_t kHostileRates[] = {0, 1, 44099, 0x0100BB80, 0x8000AC44, 0xFFFFFFFF, 384000};

// 0x0100BB80 is 48000 in its low 24 bits, 0x8000AC44 is 44100: only the whole value counts.
TEST_F(HostileInput, RatesOutsideTheTableAreRefusedAtEveryEntryWhileAudioFlowsOn) {
    startClient(48000, 256);
    ASSERT_TRUE(host.open());
    machine().scheduler().runFor(machine::Milliseconds(50));
    const ULONG nominal = engine()->nominalFrames;
    for (uint32_t rate : kHostileRates) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(asioRate(rate), STATUS_INVALID_PARAMETER);
        message(MSG_SET_SAMPLE_RATE, link::RateRequest::make(rate, true));
        message(MSG_SET_SAMPLE_RATE, link::RateRequest::make(rate, false));
        EXPECT_NE(setFormat(rate), STATUS_SUCCESS);
        EXPECT_EQ(SetSampleRate(engine(), rate, true), STATUS_INVALID_PARAMETER);
        EXPECT_EQ(engine()->sampleRate, 48000u);
        EXPECT_EQ(engine()->status->sampleRate, 48000u);
        EXPECT_EQ(engine()->nominalFrames, nominal);
        EXPECT_TRUE(engine()->streaming);
        machine().scheduler().runFor(machine::Milliseconds(5));
    }
    machine().scheduler().runFor(machine::Milliseconds(200));
    stopClient();
    for (uint32_t ch = 0; ch < 4; ++ch) {
        EXPECT_TRUE(report.capture[ch].ok()) << "capture " << ch << ": " << report.capture[ch].firstError();
        EXPECT_TRUE(report.output[ch].ok()) << "output " << ch << ": " << report.output[ch].firstError();
    }

    // With no channel running the format message reaches the rate itself, and is refused there.
    for (uint32_t rate : kHostileRates) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(setFormat(rate), STATUS_INVALID_PARAMETER);
        EXPECT_EQ(engine()->sampleRate, 48000u);
    }
    EXPECT_EQ(setFormat(96000), STATUS_SUCCESS);
    EXPECT_EQ(engine()->sampleRate, 96000u);
}

// The device refuses the rate: the format message reports it, and neither the live rate, the
// status block, the settings record nor the registry takes it.
TEST_F(HostileInput, ARateTheDeviceRefusedIsReportedAndKeptNowhere) {
    machine().plug();
    ASSERT_TRUE(host.open());
    ASSERT_EQ(setFormat(48000), STATUS_SUCCESS);
    const uint32_t stored_before = stored().sampleRate;
    ASSERT_EQ(stored_before, 48000u);

    machine().device().faults().failControlRequests(2);  // both endpoints' rate requests
    EXPECT_EQ(setFormat(96000), STATUS_DEVICE_DATA_ERROR);
    machine().device().faults().failControlRequests(2);
    MixerState state = engine()->mixer;
    state.sampleRate = 96000;
    EXPECT_EQ(host.sendState(MIXER_APPLY_AND_SAVE, &state), STATUS_SUCCESS);  // the other settings were applied

    EXPECT_EQ(engine()->sampleRate, 48000u);
    EXPECT_EQ(engine()->status->sampleRate, 48000u);
    EXPECT_EQ(engine()->mixer.sampleRate, 48000u);
    EXPECT_EQ(stored().sampleRate, 48000u);
}

// Each request fails and leaves the block, its rings and the endpoint's rings as they were.
TEST_F(HostileInput, FailedSharedBlockAndRingRequestsChangeNothing) {
    startClient(48000, 256);
    ASSERT_TRUE(host.open());
    uint8_t* view = nullptr;
    ASSERT_EQ(host.allocate(1 << 16, kKey, &view), STATUS_SUCCESS);
    SharedRing* ring0 = AsioHost::layOutRing(view, 0, kRingFrames);
    SharedRing* ring1 = AsioHost::layOutRing(view, 32768, kRingFrames);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, ring0, kKey), STATUS_SUCCESS);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 1, ring1, kKey), STATUS_SUCCESS);

    StreamEngine before;
    std::memcpy(static_cast<void*>(&before), engine(), sizeof before);
    auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(std::memcmp(before.asioRings, engine()->asioRings, sizeof before.asioRings), 0);
        EXPECT_EQ(std::memcmp(before.clientRings, engine()->clientRings, sizeof before.clientRings), 0);
        EXPECT_EQ(engine()->asioBlock, before.asioBlock);
        EXPECT_EQ(engine()->asioBlockBytes, before.asioBlockBytes);
    };

    // A view that cannot be made in the caller's process (the mapping raises), with the
    // block's key and with another: the block there was stays, with its rings.
    for (uint64_t key : {kKey, kKey + 1}) {
        nt::FailNextUserViews(1);
        uint8_t* refused = nullptr;
        EXPECT_EQ(host.allocate(1 << 16, key, &refused), STATUS_INSUFFICIENT_RESOURCES);
        EXPECT_EQ(refused, nullptr);
        unchanged("failed user view");
    }

    // A ring header off its 8-byte alignment, anywhere in the block, at the ring's place.
    for (size_t offset : {size_t{4}, size_t{32768 + 1}, size_t{32768 + 6}}) {
        EXPECT_EQ(host.attach(DIR_CAPTURE, 1, reinterpret_cast<SharedRing*>(view + offset), kKey), STATUS_INVALID_PARAMETER);
        unchanged("misaligned ring header");
    }

    // Key 0 names no block: detaching one ring leaves the block and the other ring.
    EXPECT_EQ(host.attach(DIR_CAPTURE, 1, nullptr, 0), STATUS_SUCCESS);
    EXPECT_EQ(engine()->asioRings[DIR_CAPTURE][1], nullptr);
    before.asioRings[DIR_CAPTURE][1] = nullptr;
    unchanged("key 0");
    EXPECT_EQ(host.attach(DIR_CAPTURE, 1, ring1, kKey), STATUS_SUCCESS);
    before.asioRings[DIR_CAPTURE][1] = engine()->asioRings[DIR_CAPTURE][1];

    // The endpoint's ring messages: ranges past the six channels (2 * pair wraps to 0 in 32
    // bits for the last one), and a ring header with no channels.
    TestRing no_channels(1024);
    no_channels.ring.channels = 0;
    TestRing good(1024);
    const CoreMessage bad[] = {
        link::ChannelRange::make(DIR_PLAYBACK, 2, 0, 4, reinterpret_cast<uint64_t>(&good.ring)),
        link::ChannelRange::make(DIR_PLAYBACK, 0, 0, 7, reinterpret_cast<uint64_t>(&good.ring)),
        link::ChannelRange::make(DIR_PLAYBACK, 0x80000000u, 0, 2, reinterpret_cast<uint64_t>(&good.ring)),
        link::ChannelRange::make(2, 0, 0, 2, reinterpret_cast<uint64_t>(&good.ring)),
        link::ChannelRange::make(DIR_PLAYBACK, 2, 0, 2, reinterpret_cast<uint64_t>(&no_channels.ring)),
    };
    for (const CoreMessage& m : bad) {
        message(MSG_SET_CHANNEL_RING, m);
        unchanged("endpoint ring range");
    }
    machine().scheduler().runFor(machine::Milliseconds(20));
    EXPECT_TRUE(engine()->streaming);
    stopClient();
}

}  // namespace
}  // namespace core
