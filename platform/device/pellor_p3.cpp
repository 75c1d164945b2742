#include "platform/device/pellor_p3.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pellor::device {
namespace {

constexpr size_t kFramesPerPacketMax = kIsoPacketBytesMax / kBytesPerFrame;  // 26

PacketOutcome outcomeOf(PacketFault fault) {
    switch (fault) {
    case PacketFault::CrcError:
        return PacketOutcome::CrcError;
    case PacketFault::NotAccessed:
        return PacketOutcome::NotAccessed;
    case PacketFault::NoResponse:
    case PacketFault::EmptyPacket:
        break;
    }
    return PacketOutcome::NoResponse;
}

// A captured frame on the wire: recording 1/2 from the two inputs' samples, 3/4 the six wire
// bytes of the looped playback pair. Written as an 8-byte and a 4-byte store (see packFrame).
void packCaptured(int32_t input1, int32_t input2, const uint8_t* pair, uint8_t* wire) {
    uint16_t pair_low;
    uint32_t pair_high;
    std::memcpy(&pair_low, pair, sizeof pair_low);
    std::memcpy(&pair_high, pair + sizeof pair_low, sizeof pair_high);
    const uint64_t low = (static_cast<uint32_t>(input1) & 0xFFFFFF) |
                         uint64_t{static_cast<uint32_t>(input2) & 0xFFFFFF} << 24 | uint64_t{pair_low} << 48;
    std::memcpy(wire, &low, sizeof low);
    std::memcpy(wire + sizeof low, &pair_high, sizeof pair_high);
}

}  // namespace

PellorP3::PellorP3() : descriptors_(buildDescriptors()) {}

void PellorP3::onMicroframe(uint64_t microframe) { advanceTo(microframe); }

void PellorP3::advanceTo(uint64_t microframe) {
    if (!clock_started_) {
        clock_started_ = true;
        next_microframe_ = std::max(next_microframe_, microframe);
    }
    while (next_microframe_ < microframe) convertMicroframe(next_microframe_++);
}

void PellorP3::convertMicroframe(uint64_t microframe) {
    const uint32_t frames = clock_.framesIn(microframe);
    const uint32_t rate_hz = clock_.rateHz();
    // Recording 3/4 are the wire bytes of playback pair 3/4 or 1/2, as the DAC took them.
    const size_t loop_offset = hid_.state().loop == 1 ? 2 * kBytesPerSample : 0;
    // The generators are pure functions of the frame: each fills the microframe at once (silence,
    // the common case, as a fixed-size clear).
    static_assert(kAnalogueInputs == 2, "captured frames below list the analogue inputs one by one");
    std::array<std::array<int32_t, kMaxFramesPerMicroframe>, kAnalogueInputs> generated;
    for (uint32_t input = 0; input < kAnalogueInputs; ++input) {
        if (generators_[input].silent())
            generated[input].fill(0);
        else
            generators_[input].fill(frames_converted_ - generator_start_frame_[input], input, rate_hz,
                                    std::span<int32_t>(generated[input].data(), frames));
    }
    std::array<WireFrame, kMaxFramesPerMicroframe> digital;
    dac_.play(std::span<WireFrame>(digital.data(), frames));
    // What the analogue outputs play, worked out only where something listens to them. A cable
    // takes the place of its input jack's generator.
    std::array<Frame, kMaxFramesPerMicroframe> played;
    if (tap_ || cable_) {
        for (uint32_t i = 0; i < frames; ++i) {
            played[i] = levels_.apply(unpackFrame(digital[i].data()));
            if (cable_) generated[cable_->input()][i] = cable_->carry(played[i][cable_->output()]);
        }
    }
    adc_.convert(frames, [&](size_t i, WireFrame& wire) {
        packCaptured(generated[0][i], generated[1][i], digital[i].data() + loop_offset, wire.data());
    });
    frames_converted_ += frames;
    if (tap_) tap_(std::span<const Frame>(played.data(), frames));
}

IsoInResult PellorP3::isoIn(uint8_t endpoint, uint64_t microframe, std::span<uint8_t> packet) {
    advanceTo(microframe);
    const bool isochronous_in = endpoint == kCaptureEndpoint || endpoint == kStatusEndpoint;
    if (!faults_.answering() || !isochronous_in || !endpointActive(endpoint))
        return {PacketOutcome::NoResponse, 0};
    const std::optional<PacketFault> fault = faults_.nextPacketFault(endpoint);
    if (fault == PacketFault::EmptyPacket) return {PacketOutcome::Ok, 0};
    if (fault && *fault != PacketFault::CrcError) return {outcomeOf(*fault), 0};  // nothing sent

    // The status endpoint only ever sends empty packets.
    const size_t frames = endpoint == kCaptureEndpoint ? adc_.read(packet, kFramesPerPacketMax) : 0;
    const auto bytes = static_cast<uint16_t>(frames * kBytesPerFrame);
    if (!fault) return {PacketOutcome::Ok, bytes};
    if (bytes > 0) packet[0] ^= 0xFF;  // what a host that ignores the status would see
    return {PacketOutcome::CrcError, bytes};
}

PacketOutcome PellorP3::isoOut(uint8_t endpoint, uint64_t microframe, std::span<const uint8_t> packet) {
    advanceTo(microframe);
    if (!faults_.answering() || endpoint != kPlaybackEndpoint || !endpointActive(endpoint))
        return PacketOutcome::NoResponse;
    if (const std::optional<PacketFault> fault = faults_.nextPacketFault(endpoint))
        return outcomeOf(*fault);
    if (packet.size() > kIsoPacketBytesMax || packet.size() % kBytesPerFrame != 0)
        ++malformed_out_packets_;
    dac_.write(packet.first(std::min<size_t>(packet.size(), kIsoPacketBytesMax)));
    return PacketOutcome::Ok;
}

HidWriteResult PellorP3::writeHidOutputReport(std::span<const uint8_t, kHidReportBytes> report) {
    if (!faults_.answering() || !configured_) return HidWriteResult::NoResponse;
    return hid_.writeOutputReport(report) == HidFunction::WriteResult::Accepted
               ? HidWriteResult::Accepted
               : HidWriteResult::Ignored;
}

bool PellorP3::readHidInputReport(std::span<uint8_t, kHidReportBytes> report) {
    return faults_.answering() && configured_ && hid_.readInputReport(report);
}

void PellorP3::plugCable(uint32_t output, uint32_t input) {
    if (output >= kAnalogueInputs || input >= kAnalogueInputs)
        throw std::invalid_argument("loopback cable: the device has jacks 0 and 1 on each side");
    cable_.emplace(output, input);
}

void PellorP3::setInputGenerator(uint32_t input, InputGenerator generator) {
    if (input >= kAnalogueInputs)
        throw std::invalid_argument("input generator: the device has analogue inputs 0 and 1");
    generators_[input] = std::move(generator);
    generator_start_frame_[input] = frames_converted_;
}

uint8_t PellorP3::alternateSetting(uint8_t interface) const {
    return interface < kInterfaceCount ? alternate_[interface] : 0;
}

StreamCounters PellorP3::counters() const {
    return {adc_.overruns(), dac_.underruns(), dac_.overruns(), malformed_out_packets_};
}

bool PellorP3::endpointActive(uint8_t endpoint) const {
    switch (endpoint) {
    case kCaptureEndpoint:
    case kStatusEndpoint:
        return alternate_[kCaptureInterface] == kStreamingAltSetting;
    case kPlaybackEndpoint:
        return alternate_[kPlaybackInterface] == kStreamingAltSetting;
    case kHidInEndpoint:
    case kHidOutEndpoint:
        return configured_;
    default:
        return false;
    }
}

// Selecting the streaming setting starts the stream with empty FIFOs; setting 0 stops it.
void PellorP3::setAlternateSetting(uint8_t interface, uint8_t alternate) {
    alternate_[interface] = alternate;
    const bool streaming = alternate == kStreamingAltSetting;
    if (interface == kCaptureInterface) streaming ? adc_.start() : adc_.stop();
    if (interface == kPlaybackInterface) streaming ? dac_.start(dacStartLevelFrames()) : dac_.stop();
}

// After a rate change the converters start over with empty FIFOs.
void PellorP3::restartConverters() {
    if (adc_.running()) adc_.start();
    if (dac_.running()) dac_.start(dacStartLevelFrames());
}

// Two microframes of frames at the nominal rate.
size_t PellorP3::dacStartLevelFrames() const {
    return 2 * ((clock_.rateHz() + kMicroframesPerSecond - 1) / kMicroframesPerSecond);
}

}  // namespace pellor::device
