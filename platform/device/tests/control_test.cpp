// Configuration, alternate settings and the sample-rate requests on endpoint 0.
#include <gtest/gtest.h>

#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

using ControlTest = BusFixture;

TEST_F(ControlTest, ConfigurationAndAlternateSettingsDecideWhatStreams) {
    EXPECT_FALSE(device.configured());
    EXPECT_EQ(request(0x01, kSetInterface, 2, kCaptureInterface).outcome, ControlOutcome::Stall)
        << "no interface exists before the configuration is set";
    EXPECT_EQ(setRate(96000).outcome, ControlOutcome::Stall);

    startStreaming();
    EXPECT_TRUE(device.configured());
    EXPECT_EQ(device.alternateSetting(kCaptureInterface), 2);
    EXPECT_EQ(device.alternateSetting(kPlaybackInterface), 2);
    std::vector<uint8_t> alt(1);
    EXPECT_EQ(request(0x81, kGetInterface, 0, kPlaybackInterface, alt).outcome, ControlOutcome::Ack);
    EXPECT_EQ(alt[0], 2);

    // Setting 1 does not exist, and only the streaming interfaces have a setting 2.
    EXPECT_EQ(request(0x01, kSetInterface, 1, kCaptureInterface).outcome, ControlOutcome::Stall);
    EXPECT_EQ(request(0x01, kSetInterface, 2, kAudioControlInterface).outcome, ControlOutcome::Stall);
    EXPECT_EQ(device.alternateSetting(kCaptureInterface), 2) << "a refused request changes nothing";

    selectAlternate(kCaptureInterface, 0);
    uint8_t packet[kIsoPacketBytesMax];
    EXPECT_EQ(device.isoIn(kCaptureEndpoint, microframe, packet).outcome, PacketOutcome::NoResponse);

    // Deconfiguring returns every interface to setting 0.
    EXPECT_EQ(request(0x00, kSetConfiguration, 0, 0).outcome, ControlOutcome::Ack);
    EXPECT_FALSE(device.configured());
    EXPECT_EQ(device.alternateSetting(kPlaybackInterface), 0);
    EXPECT_EQ(request(0x00, kSetConfiguration, 2, 0).outcome, ControlOutcome::Stall);
}

TEST_F(ControlTest, RateRequestOnEitherEndpointSetsTheOneClock) {
    configure();
    EXPECT_EQ(device.sampleRateHz(), 48000u);
    EXPECT_EQ(setRate(96000, kPlaybackEndpoint).outcome, ControlOutcome::Ack);
    EXPECT_EQ(device.sampleRateHz(), 96000u);
    EXPECT_EQ(setRate(44100, kCaptureEndpoint).outcome, ControlOutcome::Ack);

    std::vector<uint8_t> rate(3);
    EXPECT_EQ(request(0xA2, kAudioGetCur, 0x0100, kPlaybackEndpoint, rate).outcome, ControlOutcome::Ack);
    EXPECT_EQ(rate, (std::vector<uint8_t>{0x44, 0xAC, 0x00}));

    EXPECT_EQ(setRate(22050).outcome, ControlOutcome::Stall);
    EXPECT_EQ(setRate(48000, kStatusEndpoint).outcome, ControlOutcome::Stall);
    std::vector<uint8_t> short_data{0x80, 0xBB};
    EXPECT_EQ(request(0x22, kAudioSetCur, 0x0100, kCaptureEndpoint, short_data).outcome, ControlOutcome::Stall);
    EXPECT_EQ(device.sampleRateHz(), 44100u) << "refused rates leave the clock alone";
}

TEST_F(ControlTest, RateChangeWhileStreamingChangesThePacketSize) {
    startStreaming();
    EXPECT_EQ(capture(8).size(), 8u * 6);
    ASSERT_EQ(setRate(192000).outcome, ControlOutcome::Ack);
    EXPECT_EQ(capture(1).size(), 24u);
}

TEST_F(ControlTest, EndpointResetEmptiesItsFifo) {
    startStreaming();
    idle(4);
    EXPECT_EQ(device.adcFifoFrames(), 24u);
    EXPECT_EQ(request(0x02, kClearFeature, kFeatureEndpointHalt, kCaptureEndpoint).outcome, ControlOutcome::Ack);
    EXPECT_EQ(device.adcFifoFrames(), 0u);
    selectAlternate(kCaptureInterface, 0);
    EXPECT_EQ(request(0x02, kClearFeature, kFeatureEndpointHalt, kCaptureEndpoint).outcome, ControlOutcome::Stall)
        << "the endpoint does not exist in setting 0";
}

}  // namespace
}  // namespace pellor::device::testing
