/*
 * Builds the byte strings with which the device describes itself to a USB host: device,
 * configuration, HID report and string descriptors. Small structs and functions append their
 * fields through a ByteWriter, so the order of the calls is the order of the bytes on the wire.
 * The configuration is one run of bytes holding the HID, audio control, capture and playback
 * interfaces, and its total length is filled in once everything is written. Most length bytes are
 * written by hand and must change together with the fields they cover.
 */
#include "platform/device/descriptors.h"

#include <string_view>

#include "platform/device/audio_frame.h"
#include "platform/device/usb_protocol.h"

namespace pellor::device {
namespace {

// Audio class 1.0 codes.
constexpr uint8_t kClassAudio = 0x01, kSubclassAudioControl = 0x01, kSubclassAudioStreaming = 0x02;
constexpr uint8_t kClassHid = 0x03;
constexpr uint8_t kAcHeader = 0x01, kAcInputTerminal = 0x02, kAcOutputTerminal = 0x03,
                  kAcFeatureUnit = 0x06;
constexpr uint8_t kAsGeneral = 0x01, kAsFormatType = 0x02, kFormatTypeI = 0x01;
constexpr uint16_t kFormatPcm = 0x0001;
constexpr uint8_t kEpGeneral = 0x01, kEpSamplingFrequencyControl = 0x01;
constexpr uint16_t kTerminalUsbStreaming = 0x0101, kTerminalLineConnector = 0x0603;

// Terminals and units refer to each other by these numbers, so each must be nonzero and differ
// from the others and from kFeatureUnitId.
constexpr uint8_t kPlaybackInputTerminal = 1, kLineOutputTerminal = 11;
constexpr uint8_t kLineInputTerminal = 2, kCaptureOutputTerminal = 3;

// Appends integers low byte first, as USB requires: u24(48000) adds 80 BB 00. It keeps a reference
// to the vector, which must outlive it, and size() counts everything in that vector, including
// bytes that were there before.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    ByteWriter& u8(uint8_t v) { out_.push_back(v); return *this; }
    ByteWriter& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    ByteWriter& u24(uint32_t v) { return u16(static_cast<uint16_t>(v)).u8(static_cast<uint8_t>(v >> 16)); }
    size_t size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

struct InterfaceDescriptor {
    uint8_t number, alternate, endpoints, interface_class, interface_subclass;
    void write(ByteWriter& w) const {
        // The closing zeros are the protocol and the string index, meaning no name.
        w.u8(9).u8(kDescriptorInterface).u8(number).u8(alternate).u8(endpoints)
            .u8(interface_class).u8(interface_subclass).u8(0).u8(0);
    }
};

// `audio` endpoints carry the two extra bytes of the audio class (bRefresh, bSynchAddress).
struct EndpointDescriptor {
    uint8_t address, attributes;
    uint16_t max_packet_bytes;
    uint8_t interval;
    bool audio;
    void write(ByteWriter& w) const {
        // The length must agree with the two optional bytes below: 7 without them, 9 with them.
        w.u8(audio ? 9 : 7).u8(kDescriptorEndpoint).u8(address).u8(attributes)
            .u16(max_packet_bytes).u8(interval);
        if (audio) w.u8(0).u8(0);
    }
};

struct InputTerminal {
    uint8_t id;
    uint16_t type;
    void write(ByteWriter& w) const {
        // The zeros stand for no associated terminal, no assigned speaker positions and no names.
        w.u8(12).u8(kDescriptorCsInterface).u8(kAcInputTerminal).u8(id).u16(type).u8(0)
            .u8(kChannels).u16(0).u8(0).u8(0);
    }
};

struct OutputTerminal {
    uint8_t id;
    uint16_t type;
    uint8_t source;
    void write(ByteWriter& w) const {
        w.u8(9).u8(kDescriptorCsInterface).u8(kAcOutputTerminal).u8(id).u16(type).u8(0)
            .u8(source).u8(0);
    }
};

// Mute on the master channel, volume on each of the four channels; one control byte each.
struct FeatureUnit {
    uint8_t id, source;
    void write(ByteWriter& w) const {
        // Six bytes here, one control byte for the master, four for the channels and a final
        // string index make 12.
        w.u8(7 + kChannels + 1).u8(kDescriptorCsInterface).u8(kAcFeatureUnit).u8(id).u8(source).u8(1);
        // A control with selector n is announced by bit n - 1.
        w.u8(1 << (kMuteControl - 1));
        for (size_t c = 0; c < kChannels; ++c) w.u8(1 << (kVolumeControl - 1));
        w.u8(0);
    }
};

// Sizes in the order written below: input terminal, feature unit, output terminal, input terminal,
// output terminal. They add up to 54 and must follow any change to that list.
constexpr size_t kAcUnitsBytes = 12 + 12 + 9 + 12 + 9;

void writeAudioControl(ByteWriter& w) {
    InterfaceDescriptor{kAudioControlInterface, 0, 0, kClassAudio, kSubclassAudioControl}.write(w);
    // Eight fixed bytes and one for each streaming interface listed at the end. The total
    // announced is then 10 + 54 = 64 bytes.
    constexpr uint8_t kHeaderBytes = 8 + 2;
    w.u8(kHeaderBytes).u8(kDescriptorCsInterface).u8(kAcHeader).u16(0x0100)
        .u16(kHeaderBytes + kAcUnitsBytes).u8(2).u8(kCaptureInterface).u8(kPlaybackInterface);
    InputTerminal{kPlaybackInputTerminal, kTerminalUsbStreaming}.write(w);
    // Playback runs from the USB terminal through this unit to the line output, so mute and volume
    // apply there. Capture links its two terminals directly and has no controls.
    FeatureUnit{kFeatureUnitId, kPlaybackInputTerminal}.write(w);
    OutputTerminal{kLineOutputTerminal, kTerminalLineConnector, kFeatureUnitId}.write(w);
    InputTerminal{kLineInputTerminal, kTerminalLineConnector}.write(w);
    OutputTerminal{kCaptureOutputTerminal, kTerminalUsbStreaming, kLineInputTerminal}.write(w);
}

// The class-specific part of a streaming alternate setting: general, then the format.
void writeStreamingFormat(ByteWriter& w, uint8_t terminal_link) {
    w.u8(7).u8(kDescriptorCsInterface).u8(kAsGeneral).u8(terminal_link).u8(1).u16(kFormatPcm);
    // Each rate takes three bytes after the eight fixed ones, so two rates would make 14. The
    // count that ends the fixed part tells the host how many follow.
    w.u8(8 + 3 * kSupportedRatesHz.size()).u8(kDescriptorCsInterface).u8(kAsFormatType)
        .u8(kFormatTypeI).u8(kChannels).u8(kBytesPerSample).u8(24).u8(kSupportedRatesHz.size());
    for (uint32_t rate : kSupportedRatesHz) w.u24(rate);
}

void writeAudioEndpointGeneral(ByteWriter& w) {
    // The control byte tells the host that this endpoint accepts sampling frequency requests.
    w.u8(7).u8(kDescriptorCsEndpoint).u8(kEpGeneral).u8(kEpSamplingFrequencyControl).u8(0).u16(0);
}

// Returns the offset of the 0x82 endpoint descriptor.
size_t writeCapture(ByteWriter& w) {
    // Setting 0 has no endpoints, so a stopped stream reserves no isochronous bandwidth.
    InterfaceDescriptor{kCaptureInterface, 0, 0, kClassAudio, kSubclassAudioStreaming}.write(w);
    // The 2 counts the data and the status endpoint written below.
    InterfaceDescriptor{kCaptureInterface, kStreamingAltSetting, 2, kClassAudio, kSubclassAudioStreaming}.write(w);
    writeStreamingFormat(w, kCaptureOutputTerminal);
    // Must be taken before the endpoint is written. As the writer appends to the whole
    // configuration, this is an offset from the configuration's first byte.
    const size_t endpoint_offset = w.size();
    // Implicit feedback lets the host pace its playback packets by the amount of data arriving
    // here, so no separate feedback endpoint is declared.
    EndpointDescriptor{kCaptureEndpoint,
                       kTransferIsochronous | kSyncAsynchronous | kUsageImplicitFeedback,
                       kIsoPacketBytesMax, 1, true}.write(w);
    writeAudioEndpointGeneral(w);
    EndpointDescriptor{kStatusEndpoint, kTransferIsochronous, kStatusPacketBytesMax,
                       kStatusEndpointInterval, true}.write(w);
    return endpoint_offset;
}

void writePlayback(ByteWriter& w) {
    InterfaceDescriptor{kPlaybackInterface, 0, 0, kClassAudio, kSubclassAudioStreaming}.write(w);
    InterfaceDescriptor{kPlaybackInterface, kStreamingAltSetting, 1, kClassAudio, kSubclassAudioStreaming}.write(w);
    writeStreamingFormat(w, kPlaybackInputTerminal);
    // Asynchronous means that the device's own clock, not the bus, sets the pace at which samples
    // are consumed.
    EndpointDescriptor{kPlaybackEndpoint, kTransferIsochronous | kSyncAsynchronous,
                       kIsoPacketBytesMax, 1, true}.write(w);
    writeAudioEndpointGeneral(w);
}

// A vendor page collection with one 64-byte input and one 64-byte output report, no report IDs.
std::vector<uint8_t> hidReportDescriptor() {
    // Report size and count are global items that stay in force, so the 64 bytes given before the
    // input also hold for the output.
    return {0x06, 0x00, 0xFF,  // usage page (vendor 0xFF00)
            0x09, 0x01,        // usage 1
            0xA1, 0x01,        // collection (application)
            0x09, 0x02,        //   usage 2
            0x15, 0x00,        //   logical minimum 0
            0x26, 0xFF, 0x00,  //   logical maximum 255
            0x75, 0x08,        //   report size 8 bits
            0x95, 0x40,        //   report count 64
            0x81, 0x02,        //   input (data, variable, absolute)
            0x09, 0x03,        //   usage 3
            0x91, 0x02,        //   output (data, variable, absolute)
            0xC0};             // end collection
}

std::vector<uint8_t> hidClassDescriptor(size_t report_descriptor_bytes) {
    std::vector<uint8_t> out;
    // The host learns from this length how much to request for the report descriptor, 25 bytes as
    // it stands above.
    ByteWriter(out).u8(9).u8(kDescriptorHid).u16(0x0111).u8(0).u8(1).u8(kDescriptorHidReport)
        .u16(static_cast<uint16_t>(report_descriptor_bytes));
    return out;
}

void writeHid(ByteWriter& w, const std::vector<uint8_t>& hid) {
    InterfaceDescriptor{kHidInterface, 0, 2, kClassHid, 0}.write(w);
    // The class descriptor has to stand between the interface and its endpoints.
    for (uint8_t b : hid) w.u8(b);
    EndpointDescriptor{kHidInEndpoint, kTransferInterrupt, 64, 4, false}.write(w);
    EndpointDescriptor{kHidOutEndpoint, kTransferInterrupt, 64, 4, false}.write(w);
}

std::vector<uint8_t> stringDescriptor(std::string_view text) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    // The length must fit one byte, which limits a text to 126 characters; five characters give
    // 12.
    w.u8(static_cast<uint8_t>(2 + 2 * text.size())).u8(kDescriptorString);
    // The cast keeps a char above 0x7F from being sign-extended into the high byte.
    for (char c : text) w.u16(static_cast<uint8_t>(c));  // ASCII as UTF-16LE
    return out;
}

}  // namespace

Descriptors buildDescriptors() {
    Descriptors d;
    // Class 0 leaves the class to each interface, which a device combining HID and audio needs.
    // The 64 is the packet size of endpoint 0, and the last two bytes say no serial number and one
    // configuration.
    ByteWriter(d.device).u8(18).u8(kDescriptorDevice).u16(0x0200).u8(0).u8(0).u8(0).u8(64)
        .u16(kVendorId).u16(kProductId).u16(kDeviceRelease)
        .u8(kManufacturerStringIndex).u8(kProductStringIndex).u8(0).u8(1);

    // The report descriptor comes first because the class descriptor carries its size.
    d.hid_report = hidReportDescriptor();
    d.hid = hidClassDescriptor(d.hid_report.size());

    ByteWriter w(d.configuration);
    // The u16(0) holds the place of the total length, bytes 2 and 3. The current is given in units
    // of 2 mA, hence 250.
    w.u8(9).u8(kDescriptorConfiguration).u16(0).u8(kInterfaceCount).u8(kConfigurationValue)
        .u8(0).u8(0x80).u8(250);  // bus powered, 500 mA
    writeHid(w, d.hid);
    writeAudioControl(w);
    d.capture_endpoint_offset = writeCapture(w);
    writePlayback(w);
    // The total covers all descriptors appended above, so nothing may be added after this. A total
    // of 300 (0x012C) is stored as 2C 01.
    const auto total = static_cast<uint16_t>(d.configuration.size());
    d.configuration[2] = static_cast<uint8_t>(total);
    d.configuration[3] = static_cast<uint8_t>(total >> 8);

    // Index 0 is the list of languages, not a text. The following strings must be pushed in the
    // order of the indices the device descriptor names.
    d.strings.push_back({4, kDescriptorString, kLanguageEnglishUs & 0xFF, kLanguageEnglishUs >> 8});
    d.strings.push_back(stringDescriptor(kManufacturerName));
    d.strings.push_back(stringDescriptor(kProductName));
    return d;
}

}  // namespace pellor::device
