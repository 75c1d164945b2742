// The descriptors as a host parses them: lengths add up, interfaces, alternate settings and
// endpoints sit where a host looks for them, and endpoint 0 returns them faithfully.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/tests/bus_fixture.h"

namespace pellor::device::testing {
namespace {

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct Endpoint {
    uint8_t address, attributes, interval;
    uint16_t max_packet_bytes;
};
struct AltSetting {
    uint8_t interface, alternate;
    std::vector<Endpoint> endpoints;
    std::vector<std::vector<uint8_t>> class_descriptors;  // in order
};

// Walks a configuration the way a host does; fails the test on a length that does not fit.
std::vector<AltSetting> parse(const std::vector<uint8_t>& config) {
    std::vector<AltSetting> settings;
    size_t offset = 0;
    while (offset < config.size()) {
        const uint8_t length = config[offset];
        EXPECT_GE(length, 2u) << "at offset " << offset;
        EXPECT_LE(offset + length, config.size()) << "at offset " << offset;
        if (length < 2 || offset + length > config.size()) break;
        const uint8_t* d = &config[offset];
        if (d[1] == kDescriptorInterface) {
            EXPECT_EQ(length, 9);
            settings.push_back({d[2], d[3], {}, {}});
        } else if (d[1] == kDescriptorEndpoint) {
            settings.back().endpoints.push_back({d[2], d[3], d[6], le16(d + 4)});
        } else if (offset > 0) {
            settings.back().class_descriptors.emplace_back(d, d + length);
        }
        offset += length;
    }
    EXPECT_EQ(offset, config.size());
    return settings;
}

const AltSetting* find(const std::vector<AltSetting>& settings, uint8_t interface, uint8_t alternate) {
    for (const AltSetting& s : settings)
        if (s.interface == interface && s.alternate == alternate) return &s;
    return nullptr;
}

TEST(DescriptorsTest, ConfigurationLengthsAddUpAndInterfacesAreWhereHostsLook) {
    const Descriptors d = buildDescriptors();
    ASSERT_EQ(d.configuration.size(), le16(&d.configuration[2]));
    EXPECT_EQ(d.configuration[4], kInterfaceCount);
    const std::vector<AltSetting> settings = parse(d.configuration);

    const AltSetting* hid = find(settings, kHidInterface, 0);
    ASSERT_NE(hid, nullptr);
    ASSERT_EQ(hid->endpoints.size(), 2u);
    EXPECT_EQ(hid->endpoints[0].address, kHidInEndpoint);
    EXPECT_EQ(hid->endpoints[1].address, kHidOutEndpoint);

    // Feature unit 10 on the audio control interface: mute on the master channel, volume on 1-4.
    const AltSetting* control = find(settings, kAudioControlInterface, 0);
    ASSERT_NE(control, nullptr);
    size_t class_bytes = 0;
    const std::vector<uint8_t>* feature_unit = nullptr;
    for (const auto& cs : control->class_descriptors) {
        class_bytes += cs.size();
        if (cs[2] == 0x06) feature_unit = &cs;
    }
    EXPECT_EQ(le16(&control->class_descriptors[0][5]), class_bytes) << "audio control header total";
    ASSERT_NE(feature_unit, nullptr);
    EXPECT_EQ((*feature_unit)[3], kFeatureUnitId);
    EXPECT_EQ(std::vector<uint8_t>(feature_unit->begin() + 6, feature_unit->begin() + 11),
              (std::vector<uint8_t>{0x01, 0x02, 0x02, 0x02, 0x02}));

    for (uint8_t interface : {kCaptureInterface, kPlaybackInterface}) {
        SCOPED_TRACE(static_cast<int>(interface));
        ASSERT_NE(find(settings, interface, 0), nullptr);
        EXPECT_TRUE(find(settings, interface, 0)->endpoints.empty());
        EXPECT_EQ(find(settings, interface, 1), nullptr);
        const AltSetting* streaming = find(settings, interface, kStreamingAltSetting);
        ASSERT_NE(streaming, nullptr);
        const std::vector<uint8_t>& format = streaming->class_descriptors[1];
        EXPECT_EQ(format[2], 0x02);  // format type
        EXPECT_EQ(format[4], 4);     // channels
        EXPECT_EQ(format[5], 3);     // bytes per subslot
        EXPECT_EQ(format[6], 24);    // bits
        ASSERT_EQ(format[7], kSupportedRatesHz.size());
        for (size_t i = 0; i < kSupportedRatesHz.size(); ++i)
            EXPECT_EQ(format[8 + 3 * i] | format[9 + 3 * i] << 8 | format[10 + 3 * i] << 16,
                      static_cast<int>(kSupportedRatesHz[i]));
    }

    // Capture: 0x82 every microframe, then the interval-7 IN endpoint that a host must skip.
    const auto& capture = find(settings, kCaptureInterface, kStreamingAltSetting)->endpoints;
    ASSERT_EQ(capture.size(), 2u);
    EXPECT_EQ(capture[0].address, kCaptureEndpoint);
    EXPECT_EQ(capture[0].attributes & 0x03, kTransferIsochronous);
    EXPECT_EQ(capture[0].max_packet_bytes, 312);
    EXPECT_EQ(capture[0].interval, 1);
    EXPECT_EQ(capture[1].address & 0x80, 0x80);
    EXPECT_EQ(capture[1].attributes & 0x03, kTransferIsochronous);
    EXPECT_EQ(capture[1].interval, 7);

    const auto& playback = find(settings, kPlaybackInterface, kStreamingAltSetting)->endpoints;
    ASSERT_EQ(playback.size(), 1u);
    EXPECT_EQ(playback[0].address, kPlaybackEndpoint);
    EXPECT_EQ(playback[0].attributes & 0x03, kTransferIsochronous);
    EXPECT_EQ(playback[0].max_packet_bytes, 312);
    EXPECT_EQ(playback[0].interval, 1);

    EXPECT_EQ(d.configuration[d.capture_endpoint_offset + 2], kCaptureEndpoint);
    EXPECT_EQ(le16(&d.hid[7]), d.hid_report.size());
}

class DescriptorReadTest : public BusFixture {
protected:
    std::vector<uint8_t> read(uint8_t type, uint8_t index, uint16_t language, uint16_t length,
                              ControlOutcome expected = ControlOutcome::Ack) {
        std::vector<uint8_t> data(length);
        const ControlResult result =
            request(0x80, kGetDescriptor, static_cast<uint16_t>(type << 8 | index), language, data);
        EXPECT_EQ(result.outcome, expected);
        data.resize(result.length);
        return data;
    }
    static std::string text(const std::vector<uint8_t>& string_descriptor) {
        std::string out;
        for (size_t i = 2; i + 1 < string_descriptor.size(); i += 2) out += static_cast<char>(string_descriptor[i]);
        return out;
    }
};

TEST_F(DescriptorReadTest, ReturnsWhatIsAskedCutToTheRequestedLength) {
    const std::vector<uint8_t> dev = read(kDescriptorDevice, 0, 0, 18);
    ASSERT_EQ(dev.size(), 18u);
    EXPECT_EQ(le16(&dev[8]), kVendorId);
    EXPECT_EQ(le16(&dev[10]), kProductId);

    const std::vector<uint8_t> head = read(kDescriptorConfiguration, 0, 0, 9);
    ASSERT_EQ(head.size(), 9u);
    const uint16_t total = le16(&head[2]);
    EXPECT_EQ(read(kDescriptorConfiguration, 0, 0, total), device.descriptors().configuration);
    EXPECT_EQ(read(kDescriptorConfiguration, 0, 0, total + 100).size(), total) << "never more than it has";

    EXPECT_EQ(read(kDescriptorString, 0, 0, 4), (std::vector<uint8_t>{4, 3, 0x09, 0x04}));
    // Strings answer in their one language whatever identifier is asked, 0 included.
    const std::vector<uint8_t> manufacturer_head = read(kDescriptorString, kManufacturerStringIndex, 0, 4);
    EXPECT_EQ(text(read(kDescriptorString, kManufacturerStringIndex, 0, manufacturer_head[0])), "Zarv");
    EXPECT_EQ(text(read(kDescriptorString, kProductStringIndex, 0x0409, 255)), "Pellor p3");

    read(kDescriptorString, 3, 0, 255, ControlOutcome::Stall);
    read(kDescriptorConfiguration, 1, 0, 9, ControlOutcome::Stall);
    read(0x0F, 0, 0, 5, ControlOutcome::Stall);

    std::vector<uint8_t> report(255);
    const ControlResult hid = request(0x81, kGetDescriptor, kDescriptorHidReport << 8, kHidInterface, report);
    EXPECT_EQ(hid.outcome, ControlOutcome::Ack);
    EXPECT_EQ(hid.length, device.descriptors().hid_report.size());
}

}  // namespace
}  // namespace pellor::device::testing
