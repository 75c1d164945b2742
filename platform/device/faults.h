// Fault switches of the simulated device, set explicitly by tests and tools. Random faults draw
// from their own seeded sequence, so a seed replays a run. Nothing here is global: each device
// owns its switches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/device/descriptors.h"
#include "platform/device/seeded_random.h"
#include "platform/device/usb_protocol.h"

namespace pellor::device {

// What goes wrong with a struck isochronous packet.
enum class PacketFault : uint8_t {
    NoResponse,   // the device ignores the token: IN frames stay queued, OUT data are lost
    CrcError,     // the data are corrupted on the wire: IN frames are sent and lost, OUT data lost
    NotAccessed,  // the transaction never takes place: IN frames stay queued, OUT data are lost
    EmptyPacket,  // IN only: a zero-length packet; the frames stay queued for the next packet
};

// Which packets a fault strikes.
class FaultSchedule {
public:
    FaultSchedule() = default;  // strikes no packet
    static FaultSchedule always() { return FaultSchedule(Mode::Always, 0, 0.0, 0); }
    static FaultSchedule nextPackets(uint64_t count) { return FaultSchedule(Mode::Count, count, 0.0, 0); }
    // Each packet independently with `probability` (0..1).
    static FaultSchedule random(double probability, uint64_t seed) {
        return FaultSchedule(Mode::Random, 0, probability, seed);
    }

    // Decides for one packet and advances the schedule.
    bool strike();
    bool off() const { return mode_ == Mode::Off; }
    bool valid() const { return probability_ >= 0.0 && probability_ <= 1.0; }

private:
    enum class Mode : uint8_t { Off, Always, Count, Random };

    FaultSchedule(Mode mode, uint64_t count, double probability, uint64_t seed)
        : mode_(mode), remaining_(count), probability_(probability), random_(seed) {}

    Mode mode_ = Mode::Off;
    uint64_t remaining_ = 0;
    double probability_ = 0.0;
    SeededRandom random_;
};

// Descriptors that lie: each set field replaces what the device would report in that place,
// while the bytes actually returned stay the true ones (cut to the requested length).
struct DescriptorLies {
    std::optional<uint16_t> total_length;             // wTotalLength of the configuration
    // wTotalLength in configuration reads longer than the 9-byte header only: the header read
    // and the full read then disagree (wins over total_length there).
    std::optional<uint16_t> full_read_total_length;
    std::optional<uint8_t> configuration_length;      // bLength of the configuration header
    std::optional<uint8_t> capture_endpoint_length;   // bLength of the 0x82 endpoint descriptor
    std::optional<uint8_t> string_length;             // bLength of every string descriptor
};

class FaultSwitches {
public:
    // Packet faults on one of the isochronous endpoints (0x82, 0x84, 0x03); any other endpoint, an
    // EmptyPacket fault on the OUT endpoint or a probability outside 0..1 throws
    // std::invalid_argument. A new fault replaces the endpoint's previous one.
    void failPackets(uint8_t endpoint, PacketFault fault, FaultSchedule schedule);
    void clearPacketFaults(uint8_t endpoint);

    // A device that stops answering: control requests get no response, isochronous packets
    // NoResponse, HID reports are not taken. The converters keep running.
    void stopAnswering() { answering_ = false; }
    void resumeAnswering() { answering_ = true; }
    bool answering() const { return answering_; }

    // A device that never answers a control request: it NAKs every stage, so a transfer on the
    // default pipe goes on until the host cancels it or the device goes. Isochronous packets and
    // HID reports are served as usual. Wins over stopAnswering for control requests.
    void neverAnswerControl() { naking_control_ = true; }
    void answerControlAgain() { naking_control_ = false; }
    bool naksControl() const { return naking_control_; }

    // The next `count` control requests stall (descriptor reads included).
    void failControlRequests(uint32_t count) { failing_requests_ = count; }
    // The next `count` GET_DESCRIPTOR requests stall; later reads succeed.
    void failDescriptorReads(uint32_t count) { failing_descriptor_reads_ = count; }
    void setDescriptorLies(const DescriptorLies& lies) { lies_ = lies; }
    const DescriptorLies& descriptorLies() const { return lies_; }

    // Used by the device: the fault striking the next packet of `endpoint`, if any. Decided
    // inline while no endpoint has a schedule, as in every run without packet faults.
    std::optional<PacketFault> nextPacketFault(uint8_t endpoint) {
        return scheduled_ ? strike(endpoint) : std::nullopt;
    }
    // Used by the device: true if this control request is to fail (and counts it off).
    bool takeControlFailure(bool is_descriptor_read);

private:
    struct EndpointFault {
        uint8_t endpoint;
        PacketFault fault = PacketFault::NoResponse;
        FaultSchedule schedule{};
    };
    EndpointFault* find(uint8_t endpoint);
    std::optional<PacketFault> strike(uint8_t endpoint);

    std::array<EndpointFault, 3> packet_faults_{
        {{kCaptureEndpoint}, {kStatusEndpoint}, {kPlaybackEndpoint}}};
    bool scheduled_ = false;  // some endpoint's schedule is not off
    bool answering_ = true;
    bool naking_control_ = false;
    uint32_t failing_requests_ = 0;
    uint32_t failing_descriptor_reads_ = 0;
    DescriptorLies lies_;
};

}  // namespace pellor::device
