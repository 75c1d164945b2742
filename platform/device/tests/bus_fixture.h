// A minimal stand-in for the host side of the bus, enough to drive the device in tests: control
// requests with their data stage, and one microframe at a time with optional IN and OUT packets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/device/pellor_p3.h"

namespace pellor::device::testing {

class BusFixture : public ::testing::Test {
protected:
    BusFixture() { device.onMicroframe(microframe); }  // the clock starts here

    ControlResult request(uint8_t request_type, uint8_t code, uint16_t value, uint16_t index,
                          std::vector<uint8_t>& data) {
        const SetupPacket setup{request_type, code, value, index, static_cast<uint16_t>(data.size())};
        return device.control(setup, data);
    }
    ControlResult request(uint8_t request_type, uint8_t code, uint16_t value, uint16_t index) {
        std::vector<uint8_t> none;
        return request(request_type, code, value, index, none);
    }

    void configure() {
        ASSERT_EQ(request(0x00, kSetConfiguration, 1, 0).outcome, ControlOutcome::Ack);
    }
    void selectAlternate(uint8_t interface, uint8_t alternate) {
        ASSERT_EQ(request(0x01, kSetInterface, alternate, interface).outcome, ControlOutcome::Ack);
    }
    void startStreaming() {
        configure();
        selectAlternate(kCaptureInterface, kStreamingAltSetting);
        selectAlternate(kPlaybackInterface, kStreamingAltSetting);
    }
    ControlResult setRate(uint32_t rate_hz, uint8_t endpoint = kCaptureEndpoint) {
        std::vector<uint8_t> data{static_cast<uint8_t>(rate_hz), static_cast<uint8_t>(rate_hz >> 8),
                                  static_cast<uint8_t>(rate_hz >> 16)};
        return request(0x22, kAudioSetCur, 0x0100, endpoint, data);
    }
    ControlResult setVolume(uint8_t channel, int16_t value_db) {
        const auto bits = static_cast<uint16_t>(value_db);
        std::vector<uint8_t> data{static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
        return request(0x21, kAudioSetCur, static_cast<uint16_t>(0x0200 + channel), 0x0A01, data);
    }
    ControlResult setMute(bool muted) {
        std::vector<uint8_t> data{static_cast<uint8_t>(muted ? 1 : 0)};
        return request(0x21, kAudioSetCur, 0x0100, 0x0A01, data);
    }

    // One capture packet in the current microframe; appends its frames to `captured`.
    IsoInResult captureOne(std::vector<Frame>& captured) {
        uint8_t packet[kIsoPacketBytesMax];
        const IsoInResult result = device.isoIn(kCaptureEndpoint, microframe, packet);
        for (size_t offset = 0; offset + kBytesPerFrame <= result.bytes; offset += kBytesPerFrame)
            captured.push_back(unpackFrame(packet + offset));
        return result;
    }
    // One playback packet of `frames` in the current microframe.
    PacketOutcome playOne(const std::vector<Frame>& frames) {
        std::vector<uint8_t> packet(frames.size() * kBytesPerFrame);
        for (size_t i = 0; i < frames.size(); ++i) packFrame(frames[i], packet.data() + i * kBytesPerFrame);
        return device.isoOut(kPlaybackEndpoint, microframe, packet);
    }
    // Moves the bus to the next microframe: the device converts the one just ended.
    void step() { device.onMicroframe(++microframe); }
    // Runs `count` microframes, each collecting one capture packet; returns the frames.
    std::vector<Frame> capture(uint64_t count) {
        std::vector<Frame> captured;
        for (uint64_t i = 0; i < count; ++i) {
            step();
            captureOne(captured);
        }
        return captured;
    }
    // Runs `count` microframes with no transfer on the bus.
    void idle(uint64_t count) {
        for (uint64_t i = 0; i < count; ++i) step();
    }

    uint64_t microframe = 1000;  // an arbitrary bus position: the device must not assume 0
    PellorP3 device;
};

}  // namespace pellor::device::testing
