// Codes and fixed dimensions shared by the core driver, the endpoint driver and the user-mode
// programs. Everything here is part of the wire or memory contract: changing a value breaks peers.
#pragma once

#include <cstdint>

namespace pellor {

// Stream direction: playback is host to device (USB OUT), capture is device to host (USB IN).
enum Direction : uint32_t { DIR_PLAYBACK = 0, DIR_CAPTURE = 1 };
inline constexpr uint32_t kDirectionCount = 2;

// Client slots of the core. CLIENT_SPARE shares the endpoint's ring tables but nothing registers
// rings for it; CLIENT_INPUTS stands for the four hardware inputs as a routing source only.
enum ClientSlot : uint32_t { CLIENT_ENDPOINT = 0, CLIENT_SPARE = 1, CLIENT_ASIO = 2, CLIENT_INPUTS = 3 };
inline constexpr uint32_t kClientCount = 4;

// Channels 0-3 map to USB channels 0-3; 4 and 5 exist only for routing and mirroring.
inline constexpr uint32_t kChannelsPerClient = 6;
inline constexpr uint32_t kUsbChannels = 4;
inline constexpr uint32_t kUsbBytesPerSample = 3;
inline constexpr uint32_t kUsbBytesPerFrame = kUsbChannels * kUsbBytesPerSample;  // 12

// Core devices one program drives at most (the device access library's set).
inline constexpr uint32_t kMaxCoreDevices = 8;

// Supported device rates in Hz, in table order; anything else is replaced by the default.
inline constexpr uint32_t kSampleRateTable[] = {44100, 48000, 88200, 96000, 176400, 192000};
inline constexpr uint32_t kSampleRateCount = sizeof kSampleRateTable / sizeof kSampleRateTable[0];
inline constexpr uint32_t kSampleRateMin = kSampleRateTable[0];
inline constexpr uint32_t kSampleRateMax = kSampleRateTable[kSampleRateCount - 1];
inline constexpr uint32_t kDefaultSampleRate = 48000;

constexpr bool IsSupportedSampleRate(uint32_t rate_hz) {
    for (uint32_t r : kSampleRateTable)
        if (r == rate_hz) return true;
    return false;
}

// One period is bufferFrames frames.
inline constexpr uint32_t kBufferFramesMin = 32;
inline constexpr uint32_t kBufferFramesMax = 2048;
inline constexpr uint32_t kBufferFramesDefault = 256;

// The periods offered to ASIO hosts and in the panel's menu: the powers of two from the least
// to the most (the core itself takes any size between them).
constexpr bool IsOfferedBufferFrames(uint32_t frames) {
    return frames >= kBufferFramesMin && frames <= kBufferFramesMax && (frames & (frames - 1)) == 0;
}
static_assert(IsOfferedBufferFrames(kBufferFramesMin) && IsOfferedBufferFrames(kBufferFramesMax) &&
              IsOfferedBufferFrames(kBufferFramesDefault));
constexpr uint32_t OfferedBufferFramesCount() {
    uint32_t count = 0;
    for (uint32_t frames = kBufferFramesMin; frames <= kBufferFramesMax; frames *= 2) ++count;
    return count;
}
inline constexpr uint32_t kOfferedBufferFramesCount = OfferedBufferFramesCount();  // 32, 64, ..., 2048

// Playback transfers kept in flight.
inline constexpr uint32_t kUsbBufferCountMin = 2;
inline constexpr uint32_t kUsbBufferCountMax = 9;
inline constexpr uint32_t kUsbBufferCountDefault = 4;

// Kernel event references the core keeps per device, registered from user mode.
enum EventSlot : uint32_t {
    EVENT_RATE_CHANGED = 0,
    EVENT_ASIO_PERIOD = 1,
    EVENT_UNUSED_2 = 2,  // nothing registers or signals it
    EVENT_DEVICE_REMOVED = 3,
};
inline constexpr uint32_t kEventSlotCount = 4;

// Device I/O control codes: device type 0x2A, METHOD_BUFFERED, FILE_ANY_ACCESS.
inline constexpr uint32_t IOCTL_CORE_MESSAGE = 0x2A3BB8;      // function 0xEEE, the core's
inline constexpr uint32_t IOCTL_ENDPOINT_MESSAGE = 0x2A3BA8;  // function 0xEEA, the endpoint driver's

// {9178A3DE-81CB-47AD-9CF4-08D30D93919C}: the core's device interface class, also the
// interface type the child answers for the core link.
struct Guid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};
inline constexpr Guid kCoreInterfaceGuid = {0x9178A3DE, 0x81CB, 0x47AD, {0x9C, 0xF4, 0x08, 0xD3, 0x0D, 0x93, 0x91, 0x9C}};
// {B595142C-4D12-45BA-9047-051F8A9EE6D3}: the endpoint driver's control interface class.
inline constexpr Guid kEndpointControlGuid = {0xB595142C, 0x4D12, 0x45BA, {0x90, 0x47, 0x05, 0x1F, 0x8A, 0x9E, 0xE6, 0xD3}};

}  // namespace pellor
