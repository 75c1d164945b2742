// The bus vocabulary of the simulated device: the setup packet of a control transfer, the
// request and descriptor codes it understands, and the hardware-level outcomes of control and
// isochronous transactions. Values are the public USB 2.0, USB audio class 1.0 and HID 1.11
// numbers; the host controller maps the outcomes to its own status codes.
#pragma once

#include <cstdint>

namespace pellor::device {

// The 8-byte setup stage of a control transfer on endpoint 0.
struct SetupPacket {
    uint8_t bmRequestType = 0;
    uint8_t bRequest = 0;
    uint16_t wValue = 0;
    uint16_t wIndex = 0;
    uint16_t wLength = 0;
};

// bmRequestType fields.
inline constexpr uint8_t kRequestDirectionIn = 0x80;
inline constexpr uint8_t kRequestTypeMask = 0x60;
inline constexpr uint8_t kRequestTypeStandard = 0x00;
inline constexpr uint8_t kRequestTypeClass = 0x20;
inline constexpr uint8_t kRecipientMask = 0x1F;
inline constexpr uint8_t kRecipientDevice = 0x00;
inline constexpr uint8_t kRecipientInterface = 0x01;
inline constexpr uint8_t kRecipientEndpoint = 0x02;

// Standard requests.
inline constexpr uint8_t kGetStatus = 0x00;
inline constexpr uint8_t kClearFeature = 0x01;
inline constexpr uint8_t kSetAddress = 0x05;
inline constexpr uint8_t kGetDescriptor = 0x06;
inline constexpr uint8_t kGetConfiguration = 0x08;
inline constexpr uint8_t kSetConfiguration = 0x09;
inline constexpr uint8_t kGetInterface = 0x0A;
inline constexpr uint8_t kSetInterface = 0x0B;
inline constexpr uint16_t kFeatureEndpointHalt = 0x0000;

// Descriptor types.
inline constexpr uint8_t kDescriptorDevice = 0x01;
inline constexpr uint8_t kDescriptorConfiguration = 0x02;
inline constexpr uint8_t kDescriptorString = 0x03;
inline constexpr uint8_t kDescriptorInterface = 0x04;
inline constexpr uint8_t kDescriptorEndpoint = 0x05;
inline constexpr uint8_t kDescriptorHid = 0x21;
inline constexpr uint8_t kDescriptorHidReport = 0x22;
inline constexpr uint8_t kDescriptorCsInterface = 0x24;
inline constexpr uint8_t kDescriptorCsEndpoint = 0x25;

// Audio class requests and control selectors.
inline constexpr uint8_t kAudioSetCur = 0x01;
inline constexpr uint8_t kAudioGetCur = 0x81;
inline constexpr uint8_t kSamplingFreqControl = 0x01;  // endpoint control, high byte of wValue
inline constexpr uint8_t kMuteControl = 0x01;          // feature unit control, high byte of wValue
inline constexpr uint8_t kVolumeControl = 0x02;

// Endpoint attributes.
inline constexpr uint8_t kEndpointDirectionIn = 0x80;
inline constexpr uint8_t kTransferIsochronous = 0x01;
inline constexpr uint8_t kTransferInterrupt = 0x03;
inline constexpr uint8_t kSyncAsynchronous = 0x04;
inline constexpr uint8_t kUsageImplicitFeedback = 0x20;

// Outcome of a control transfer as the host controller sees it.
enum class ControlOutcome : uint8_t {
    Ack,         // the request was carried out; for IN requests `length` bytes were returned
    Stall,       // the device refused the request (unknown, malformed, or a failing-request fault)
    NoResponse,  // the device did not answer any stage (a device that stopped answering)
    Nak,         // the device NAKs every stage: the transfer never ends while the host retries
};

struct ControlResult {
    ControlOutcome outcome = ControlOutcome::Stall;
    uint16_t length = 0;  // data-stage bytes moved (IN: written to the buffer; OUT: read from it)
};

// Outcome of one isochronous transaction. The host controller maps them to USBD statuses:
//   Ok          -> USBD_STATUS_SUCCESS
//   NoResponse  -> USBD_STATUS_DEV_NOT_RESPONDING (no data or handshake within the microframe)
//   CrcError    -> USBD_STATUS_XACT_ERROR (data arrived corrupted and were discarded)
//   NotAccessed -> USBD_STATUS_ISO_NOT_ACCESSED_BY_HW (the transaction never took place)
enum class PacketOutcome : uint8_t { Ok, NoResponse, CrcError, NotAccessed };

}  // namespace pellor::device
