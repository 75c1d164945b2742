// The device's identity and descriptors: what a host reads from endpoint 0 to learn the
// device. One configuration with four interfaces:
//   0  HID function: interrupt IN 0x81 and OUT 0x01, 64-byte vendor reports
//   1  audio control: USB input terminal 1 -> feature unit 10 (mute master, volume 1-4)
//      -> line output terminal 11; line input terminal 2 -> USB output terminal 3
//   2  capture streaming: alt 0 no endpoints; alt 2 four channels of 3-byte 24-bit samples,
//      iso IN 0x82 (312 bytes, every microframe, implicit feedback data) followed by a
//      status iso IN 0x84 with interval 7 that carries only empty packets
//   3  playback streaming: alt 0 no endpoints; alt 2 as capture, iso OUT 0x03 (312 bytes)
// There is no alternate setting 1. Streaming formats list the six supported rates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pellor::device {

// USB identity of the device, and of its HID function as the host's HID API reports it (a
// function of a composite device carries the device's identifiers).
inline constexpr uint16_t kVendorId = 0x5A52;
inline constexpr uint16_t kProductId = 0x0103;
inline constexpr uint16_t kDeviceRelease = 0x0100;  // bcdDevice
inline constexpr uint16_t HID_VENDOR_ID = kVendorId;
inline constexpr uint16_t HID_PRODUCT_ID = kProductId;

inline constexpr uint8_t kConfigurationValue = 1;
inline constexpr uint8_t kHidInterface = 0;
inline constexpr uint8_t kAudioControlInterface = 1;
inline constexpr uint8_t kCaptureInterface = 2;
inline constexpr uint8_t kPlaybackInterface = 3;
inline constexpr uint8_t kInterfaceCount = 4;
inline constexpr uint8_t kStreamingAltSetting = 2;

inline constexpr uint8_t kHidInEndpoint = 0x81;
inline constexpr uint8_t kHidOutEndpoint = 0x01;
inline constexpr uint8_t kCaptureEndpoint = 0x82;
inline constexpr uint8_t kStatusEndpoint = 0x84;
inline constexpr uint8_t kStatusEndpointInterval = 7;
inline constexpr uint8_t kPlaybackEndpoint = 0x03;
inline constexpr uint16_t kIsoPacketBytesMax = 312;  // 26 frames of 12 bytes
inline constexpr uint16_t kStatusPacketBytesMax = 8;

inline constexpr uint8_t kFeatureUnitId = 10;

inline constexpr std::array<uint32_t, 6> kSupportedRatesHz = {44100, 48000, 88200, 96000, 176400, 192000};

inline constexpr uint8_t kManufacturerStringIndex = 1;
inline constexpr uint8_t kProductStringIndex = 2;
inline constexpr char kManufacturerName[] = "Zarv";
inline constexpr char kProductName[] = "Pellor p3";
inline constexpr uint16_t kLanguageEnglishUs = 0x0409;

struct Descriptors {
    std::vector<uint8_t> device;                 // 18 bytes
    std::vector<uint8_t> configuration;          // the whole configuration, wTotalLength bytes
    size_t capture_endpoint_offset = 0;          // of the 0x82 endpoint descriptor within it
    std::vector<uint8_t> hid;                    // the HID class descriptor (also inside it)
    std::vector<uint8_t> hid_report;             // the HID report descriptor
    std::vector<std::vector<uint8_t>> strings;   // by index; index 0 lists the languages
};

Descriptors buildDescriptors();

}  // namespace pellor::device
