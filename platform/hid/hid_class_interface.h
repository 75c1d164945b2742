// What the HID class driver, the HID function's PDO below it and the user-mode HidD/HidP calls
// above it agree on: request codes, records and the GUID of the HID interface class. Plain
// fixed-width types, so kernel and user code can both include it.
#pragma once

#include <array>
#include <cstdint>

namespace hid {

// {4D1E55B2-F16F-11CF-88CB-001111000030}, in GUID memory order.
inline constexpr std::array<uint8_t, 16> kHidInterfaceGuidBytes = {0xB2, 0x55, 0x1E, 0x4D, 0x6F, 0xF1, 0xCF, 0x11,
                                                                  0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30};

// ---- requests of an open collection (device I/O control from user mode) ----
// HID_BUFFER_CTL_CODE(106): the collection's identity and the size of its preparsed data.
inline constexpr uint32_t IOCTL_HID_GET_COLLECTION_INFORMATION = 0x000B01A8;
// The preparsed data. Windows sends HID_CTL_CODE(100) with METHOD_NEITHER; this machine's
// I/O manager moves only buffered requests, so the buffered form of the same function is used.
inline constexpr uint32_t IOCTL_HID_GET_COLLECTION_DESCRIPTOR = 0x000B0190;
// The device's manufacturer, product and serial-number strings: a null-terminated string of
// 16-bit WCHARs, Information = its bytes with the null. Windows sends HID_OUT_CTL_CODE(110..112)
// with METHOD_OUT_DIRECT; here, as above, the buffered form of the same functions. A buffer too
// small for the whole string gets STATUS_BUFFER_TOO_SMALL and nothing, a string the device does
// not have STATUS_INVALID_PARAMETER, a buffer over kStringBufferBytesMax STATUS_UNSUCCESSFUL.
inline constexpr uint32_t IOCTL_HID_GET_MANUFACTURER_STRING = 0x000B01B8;
inline constexpr uint32_t IOCTL_HID_GET_PRODUCT_STRING = 0x000B01BC;
inline constexpr uint32_t IOCTL_HID_GET_SERIALNUMBER_STRING = 0x000B01C0;
inline constexpr uint32_t kStringBufferBytesMax = 4093;  // 2^12 - 3, the documented limit

struct HID_COLLECTION_INFORMATION {
    uint32_t DescriptorSize;  // bytes of preparsed data
    uint8_t Polled;
    uint8_t Reserved1[1];
    uint16_t VendorID;
    uint16_t ProductID;
    uint16_t VersionNumber;
};

// The preparsed data of this machine's HID parser: only what HidP_GetCaps reports.
struct PreparsedData {
    uint32_t magic;  // kPreparsedMagic
    uint16_t usagePage;
    uint16_t usage;
    uint16_t inputReportBytes;   // with the report ID byte
    uint16_t outputReportBytes;  // with the report ID byte
    uint16_t featureReportBytes;
};
inline constexpr uint32_t kPreparsedMagic = 0x50646948;  // "HidP"

// ---- requests of the class driver to the function's PDO (the minidriver's role) ----
// Internal device control; Type3InputBuffer points at the record.
inline constexpr uint32_t IOCTL_HID_GET_DEVICE_ATTRIBUTES = 0x000B0027;  // HID_DEVICE_ATTRIBUTES
inline constexpr uint32_t IOCTL_HID_WRITE_REPORT = 0x000B000F;           // HID_XFER_PACKET
// HID_XFER_PACKET; completes at once with Information = the report's bytes, or 0 when the
// device has no input report queued (the class driver asks again after each output report).
inline constexpr uint32_t IOCTL_HID_READ_REPORT = 0x000B000B;
// One of the device's strings. Type3InputBuffer carries the value itself, not a pointer: the
// string ID (HID_STRING_ID_*) in its low word, the language ID in its high word. The string,
// 16-bit WCHARs with their null, goes to Irp->UserBuffer of OutputBufferLength bytes, whole or
// not at all (STATUS_BUFFER_TOO_SMALL); Information = its bytes. An unknown string ID, or one
// whose index in the device descriptor is 0 (no such string), gets STATUS_INVALID_PARAMETER.
inline constexpr uint32_t IOCTL_HID_GET_STRING = 0x000B0013;  // HID_CTL_CODE(4)
// The string IDs: offsets of iManufacturer, iProduct and iSerialNumber in the device descriptor.
inline constexpr uint16_t HID_STRING_ID_IMANUFACTURER = 14;
inline constexpr uint16_t HID_STRING_ID_IPRODUCT = 15;
inline constexpr uint16_t HID_STRING_ID_ISERIALNUMBER = 16;
inline constexpr uint16_t kLanguageEnglishUs = 0x0409;  // the language the class driver asks for

struct HID_DEVICE_ATTRIBUTES {
    uint32_t Size;
    uint16_t VendorID;
    uint16_t ProductID;
    uint16_t VersionNumber;
    uint16_t Reserved[11];
};

struct HID_XFER_PACKET {
    uint8_t* reportBuffer;  // report ID byte first
    uint32_t reportBufferLen;
    uint8_t reportId;
};

// The device's vendor-defined collection: 64 data bytes each way behind report ID 0.
inline constexpr uint16_t kReportBytes = 65;
inline constexpr uint16_t kVendorUsagePage = 0xFF00;
inline constexpr uint16_t kVendorUsage = 0x0001;

}  // namespace hid
