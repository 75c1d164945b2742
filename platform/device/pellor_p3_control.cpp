// Control requests on endpoint 0: the standard requests a host uses to enumerate, configure and
// reset the device, and the audio class requests for the sample rate and the output levels.
// Anything malformed or unknown stalls and changes nothing.
#include <algorithm>

#include "platform/device/pellor_p3.h"

namespace pellor::device {
namespace {

constexpr ControlResult kStall{ControlOutcome::Stall, 0};
constexpr ControlResult ack(size_t length = 0) {
    return {ControlOutcome::Ack, static_cast<uint16_t>(length)};
}

// Copies a descriptor into the data stage, cut to the requested length.
size_t copyOut(const std::vector<uint8_t>& descriptor, std::span<uint8_t> data) {
    // The shorter of the two sizes wins, so a 9-byte read of the configuration yields just its
    // header, while a request longer than the descriptor gets a short reply.
    const size_t length = std::min(descriptor.size(), data.size());
    std::copy_n(descriptor.begin(), length, data.begin());
    return length;
}

// Overwrites the byte at `offset` if the returned bytes reach it.
void patch(std::span<uint8_t> returned, size_t offset, uint8_t value) {
    // An override can aim past a short read: with 2 bytes returned, a patch at offset 2 is dropped
    // instead of writing outside the reply.
    if (offset < returned.size()) returned[offset] = value;
}

constexpr size_t kConfigurationHeaderBytes = 9;  // bLength of a configuration descriptor
constexpr uint16_t kSampleRateValue = kSamplingFreqControl << 8;  // 0x0100
constexpr uint16_t kFeatureUnitIndex = kFeatureUnitId << 8 | kAudioControlInterface;  // 0x0A01
constexpr uint16_t kMuteValue = kMuteControl << 8;                // master channel
constexpr uint16_t kVolumeValueBase = kVolumeControl << 8;        // + channel 1..4

}  // namespace

ControlResult PellorP3::control(const SetupPacket& setup, std::span<uint8_t> data) {
    if (faults_.naksControl()) return {ControlOutcome::Nak, 0};
    if (!faults_.answering()) return {ControlOutcome::NoResponse, 0};
    if (data.size() < setup.wLength) return kStall;
    const uint8_t type = setup.bmRequestType & kRequestTypeMask;
    const bool descriptor_read = type == kRequestTypeStandard && setup.bRequest == kGetDescriptor;
    if (faults_.takeControlFailure(descriptor_read)) return kStall;
    data = data.first(setup.wLength);
    if (type == kRequestTypeStandard) return standardRequest(setup, data);
    if (type == kRequestTypeClass && configured_) return classRequest(setup, data);
    return kStall;
}

ControlResult PellorP3::standardRequest(const SetupPacket& setup, std::span<uint8_t> data) {
    const bool in = setup.bmRequestType & kRequestDirectionIn;
    const uint8_t recipient = setup.bmRequestType & kRecipientMask;
    const auto low = static_cast<uint8_t>(setup.wValue);
    switch (setup.bRequest) {
    case kGetDescriptor:
        return in ? getDescriptor(setup, data) : kStall;
    case kSetAddress:
        // The address is acknowledged but not stored; the class has no field for it.
        return !in && recipient == kRecipientDevice ? ack() : kStall;
    case kGetStatus:
        // Bus powered, no remote wake-up, no endpoint halted.
        if (!in || data.size() != 2) return kStall;
        std::fill(data.begin(), data.end(), 0);
        return ack(2);
    case kGetConfiguration:
        if (!in || data.size() != 1) return kStall;
        data[0] = configured_ ? kConfigurationValue : 0;
        return ack(1);
    case kSetConfiguration:
        if (in || (setup.wValue != 0 && setup.wValue != kConfigurationValue)) return kStall;
        // Alternate 0 is restored even when the current configuration is selected again. Value 0
        // does the same and leaves the device unconfigured, after which class and interface
        // requests stall.
        for (uint8_t interface = 0; interface < kInterfaceCount; ++interface)
            setAlternateSetting(interface, 0);
        configured_ = setup.wValue == kConfigurationValue;
        return ack();
    case kGetInterface:
        if (!in || !configured_ || data.size() != 1 || setup.wIndex >= kInterfaceCount) return kStall;
        data[0] = alternate_[setup.wIndex];
        return ack(1);
    case kSetInterface: {
        const bool streaming = setup.wIndex == kCaptureInterface || setup.wIndex == kPlaybackInterface;
        // The whole wValue is tested because low holds just its bottom byte: 0x0100 would
        // otherwise pass as alternate 0. Interfaces that do not stream accept alternate 0 alone.
        const bool valid = setup.wIndex < kInterfaceCount &&
                           (low == 0 || (streaming && low == kStreamingAltSetting)) &&
                           setup.wValue <= 0xFF;
        if (in || !configured_ || !valid) return kStall;
        setAlternateSetting(static_cast<uint8_t>(setup.wIndex), low);
        return ack();
    }
    case kClearFeature: {
        // Resetting a streaming endpoint empties its FIFO, so the stream starts afresh.
        const auto endpoint = static_cast<uint8_t>(setup.wIndex);
        if (in || recipient != kRecipientEndpoint || setup.wValue != kFeatureEndpointHalt ||
            !endpointActive(endpoint))
            return kStall;
        // Just the FIFO behind the named endpoint is emptied, so the other direction keeps its
        // queued frames. Another active endpoint is acknowledged with nothing to flush.
        if (endpoint == kCaptureEndpoint) adc_.flush();
        if (endpoint == kPlaybackEndpoint) dac_.flush();
        return ack();
    }
    default:
        return kStall;
    }
}

// Descriptor faults are written into the copy in the data stage, not into descriptors_, so the
// true bytes survive. The reply length comes from the copy, so a false length field does not
// change how many bytes are sent.
ControlResult PellorP3::getDescriptor(const SetupPacket& setup, std::span<uint8_t> data) const {
    const uint8_t recipient = setup.bmRequestType & kRecipientMask;
    const auto descriptor_type = static_cast<uint8_t>(setup.wValue >> 8);
    const auto index = static_cast<uint8_t>(setup.wValue);
    const DescriptorLies& lies = faults_.descriptorLies();

    if (recipient == kRecipientInterface && setup.wIndex == kHidInterface) {
        if (descriptor_type == kDescriptorHid) return ack(copyOut(descriptors_.hid, data));
        if (descriptor_type == kDescriptorHidReport) return ack(copyOut(descriptors_.hid_report, data));
        return kStall;
    }
    if (recipient != kRecipientDevice) return kStall;

    switch (descriptor_type) {
    case kDescriptorDevice:
        return ack(copyOut(descriptors_.device, data));
    case kDescriptorConfiguration: {
        if (index != 0) return kStall;
        const size_t length = copyOut(descriptors_.configuration, data);
        const std::span<uint8_t> returned = data.first(length);
        if (lies.configuration_length) patch(returned, 0, *lies.configuration_length);
        std::optional<uint16_t> total = lies.total_length;
        // Hosts commonly read the 9-byte header to learn the total, then ask for everything. This
        // override waits for a request above 9 bytes and then replaces total_length, so the two
        // reads can report different totals.
        if (lies.full_read_total_length && data.size() > kConfigurationHeaderBytes) total = lies.full_read_total_length;
        if (total) {
            // The total length sits in bytes 2 and 3, low byte first: 0x0123 is written as 0x23,
            // 0x01.
            patch(returned, 2, static_cast<uint8_t>(*total));
            patch(returned, 3, static_cast<uint8_t>(*total >> 8));
        }
        if (lies.capture_endpoint_length)
            patch(returned, descriptors_.capture_endpoint_offset, *lies.capture_endpoint_length);
        return ack(length);
    }
    case kDescriptorString: {
        // Strings come in one language; any language identifier (0 included) selects it.
        if (index >= descriptors_.strings.size()) return kStall;
        const size_t length = copyOut(descriptors_.strings[index], data);
        if (lies.string_length) patch(data.first(length), 0, *lies.string_length);
        return ack(length);
    }
    default:
        return kStall;
    }
}

ControlResult PellorP3::classRequest(const SetupPacket& setup, std::span<uint8_t> data) {
    const uint8_t recipient = setup.bmRequestType & kRecipientMask;
    if (recipient == kRecipientEndpoint) return sampleRateRequest(setup, data);
    // wIndex carries the unit in its high byte and the interface in its low byte, so one
    // comparison checks both.
    if (recipient == kRecipientInterface && setup.wIndex == kFeatureUnitIndex)
        return featureUnitRequest(setup, data);
    return kStall;
}

// One clock serves both directions, so a rate sent to either streaming endpoint sets it.
// The rate is 3 bytes, least significant first; an unsupported rate stalls.
ControlResult PellorP3::sampleRateRequest(const SetupPacket& setup, std::span<uint8_t> data) {
    const bool in = setup.bmRequestType & kRequestDirectionIn;
    const bool addressed = setup.wIndex == kCaptureEndpoint || setup.wIndex == kPlaybackEndpoint;
    if (!addressed || setup.wValue != kSampleRateValue || data.size() != 3) return kStall;
    if (in && setup.bRequest == kAudioGetCur) {
        const uint32_t rate_hz = clock_.rateHz();
        data[0] = static_cast<uint8_t>(rate_hz);
        data[1] = static_cast<uint8_t>(rate_hz >> 8);
        data[2] = static_cast<uint8_t>(rate_hz >> 16);
        return ack(3);
    }
    if (in || setup.bRequest != kAudioSetCur) return kStall;
    // For example, the bytes 0x80, 0xBB, 0x00 give 0x80 + 0xBB00 = 48000.
    const uint32_t rate_hz = data[0] | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16;
    if (std::find(kSupportedRatesHz.begin(), kSupportedRatesHz.end(), rate_hz) == kSupportedRatesHz.end())
        return kStall;
    // A host that sets both endpoints in turn sends the same rate twice; the second request is
    // acknowledged without restarting the converters. A real change counts from next_microframe_,
    // the first microframe not yet converted, so frames already made are unaffected.
    if (rate_hz != clock_.rateHz()) {
        clock_.setRate(rate_hz, next_microframe_);
        restartConverters();
    }
    return ack(3);
}

// Mute (master, 1 byte, 0 or 1) and volume (channels 1-4, 2 bytes, signed, high byte first).
ControlResult PellorP3::featureUnitRequest(const SetupPacket& setup, std::span<uint8_t> data) {
    const bool in = setup.bmRequestType & kRequestDirectionIn;
    const bool get = in && setup.bRequest == kAudioGetCur;
    const bool set = !in && setup.bRequest == kAudioSetCur;
    if (!get && !set) return kStall;

    if (setup.wValue == kMuteValue) {
        // The size test comes first, so data[0] is not read from an empty data stage. A mute value
        // above 1 stalls before the levels are touched.
        if (data.size() != 1 || (set && data[0] > 1)) return kStall;
        if (get) data[0] = levels_.muted() ? 1 : 0;
        else levels_.setMuted(data[0] == 1);
        return ack(1);
    }
    // The channel is the distance of wValue from the master volume selector. A smaller selector
    // would wrap to a huge number; the first test below refuses it together with the master
    // channel (distance 0), so levels_ receives 1 to kChannels.
    const uint32_t channel = setup.wValue - kVolumeValueBase;
    if (setup.wValue <= kVolumeValueBase || channel > kChannels || data.size() != 2) return kStall;
    if (get) {
        // The cast keeps the two's complement bits: -10 becomes 0xFFF6 and goes out as 0xFF, 0xF6,
        // the reverse of the sample rate's byte order.
        const auto value = static_cast<uint16_t>(levels_.volumeDb(channel));
        data[0] = static_cast<uint8_t>(value >> 8);
        data[1] = static_cast<uint8_t>(value);
    } else {
        // The cast to int16_t restores the sign: 0xFF, 0xF6 joins to 0xFFF6 and becomes -10
        // instead of 65526.
        levels_.setVolumeDb(channel, static_cast<int16_t>(data[0] << 8 | data[1]));
    }
    return ack(2);
}

}  // namespace pellor::device
