// The 128-byte block exchanged with the core through IOCTL_CORE_MESSAGE. Only the header is
// common; each command reads and writes its own fields at fixed offsets, so the block is kept
// as bytes with typed accessors and named offsets rather than a union of per-command structs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shared/mixer_state.h"

namespace pellor {

enum MessageGroup : uint32_t { GROUP_GENERAL = 1, GROUP_ASIO = 2, GROUP_MIXER = 3 };

enum GeneralCommand : uint32_t {
    GEN_IDENTIFY = 1,
    GEN_IDENTIFY_ALT = 7,  // answers as GEN_IDENTIFY
    GEN_GET_CHANNEL_COUNTS = 6,
    GEN_GET_FLAG_BYTE = 11,
    GEN_GET_ONE = 14,
};

enum AsioCommand : uint32_t {
    ASIO_SET_PERIOD_EVENT = 1,
    ASIO_SET_SAMPLE_RATE = 2,
    ASIO_SWITCH_CHANNELS_WIDE = 4,
    ASIO_ALLOCATE_SHARED = 5,
    ASIO_SWITCH_CHANNELS = 7,
    ASIO_RESET_PERIODS = 8,
    ASIO_GET_HEARTBEAT = 9,
    ASIO_READ_FLAG = 11,
    ASIO_MAP_STATUS = 14,
    ASIO_SET_CHANNEL_RING = 15,
};

enum MixerCommand : uint32_t {
    MIXER_GET_STATE = 1,
    MIXER_SET_STATE = 2,
    MIXER_MAP_STATUS = 3,
    MIXER_SET_BUFFER_SIZE = 4,
    MIXER_GET_BUFFER_SIZE = 5,
    MIXER_SET_RATE_EVENT = 7,
    MIXER_APPLY_AND_SAVE = 9,
    MIXER_QUERY_STREAMING = 10,
    MIXER_SET_REMOVAL_EVENT = 16,
    MIXER_STOP_STREAMING = 21,
};

// Byte offsets of the command fields, named after the command that defines them.
namespace msg {
inline constexpr size_t kGroup = 0x00;
inline constexpr size_t kCommand = 0x08;

inline constexpr size_t kIdentifyA = 0x0C;        // GEN_IDENTIFY: u32, reads back 1
inline constexpr size_t kIdentifyB = 0x10;        // GEN_IDENTIFY: u32, reads back 1
inline constexpr size_t kGetOne = 0x20;           // GEN_GET_ONE: u32 1
inline constexpr size_t kChannelsOut = 0x2C;      // GEN_GET_CHANNEL_COUNTS: u32 4
inline constexpr size_t kChannelsIn = 0x30;       // GEN_GET_CHANNEL_COUNTS: u32 4
inline constexpr size_t kFlagByte = 0x40;         // GEN_GET_FLAG_BYTE: u32 0

inline constexpr size_t kMapRequest = 0x0C;       // *_MAP_STATUS: u32 1 = map, else unmap
inline constexpr size_t kMapView = 0x18;          // *_MAP_STATUS: u64 view address (out)
inline constexpr size_t kMapKey = 0x20;           // *_MAP_STATUS: u64 mapping key (out)

inline constexpr size_t kPeriodEvent = 0x10;      // ASIO_SET_PERIOD_EVENT: u64 handle
inline constexpr size_t kAsioRate = 0x1C;         // ASIO_SET_SAMPLE_RATE: u32 Hz
inline constexpr size_t kWideMask = 0x3C;         // ASIO_SWITCH_CHANNELS_WIDE: u32 mask
inline constexpr size_t kRunFlag = 0x40;          // switch/reset/heartbeat/read-flag: u32
inline constexpr size_t kSharedSize = 0x44;       // ASIO_ALLOCATE_SHARED: u32 bytes, 0 = free
inline constexpr size_t kSharedView = 0x48;       // ASIO_ALLOCATE_SHARED: u64 the block's view address (out)
inline constexpr size_t kPlaybackMask = 0x58;     // ASIO_SWITCH_CHANNELS: u32, 6 bits
inline constexpr size_t kCaptureMask = 0x5C;      // ASIO_SWITCH_CHANNELS: u32, 6 bits
inline constexpr size_t kSharedKey = 0x68;        // ASIO_ALLOCATE_SHARED, ASIO_SET_CHANNEL_RING: u64
inline constexpr size_t kRingDirection = 0x20;    // ASIO_SET_CHANNEL_RING: u32
inline constexpr size_t kRingChannel = 0x24;      // ASIO_SET_CHANNEL_RING: u32 0-5
inline constexpr size_t kRingAddress = 0x30;      // ASIO_SET_CHANNEL_RING: u64, 0 = detach
inline constexpr size_t kRingFlag = 0x38;         // ASIO_SET_CHANNEL_RING: u32, callers pass 1

inline constexpr size_t kBufferFrames = 0x28;     // MIXER_SET/GET_BUFFER_SIZE: u32 frames
inline constexpr size_t kBufferFlag = 0x2C;       // MIXER_SET_BUFFER_SIZE: u32, 1 = refuse while running
inline constexpr size_t kQueryClient = 0x30;      // MIXER_QUERY_STREAMING: u32
inline constexpr size_t kQueryDirection = 0x34;   // MIXER_QUERY_STREAMING: i32
inline constexpr size_t kQueryResult = 0x58;      // MIXER_QUERY_STREAMING: u32 (out)
inline constexpr size_t kMixerEvent = 0x50;       // MIXER_SET_RATE_EVENT, SET_REMOVAL_EVENT: u64 handle
}  // namespace msg

struct ControlMessage {
    static constexpr size_t kSize = 128;
    uint8_t bytes[kSize];

    uint32_t group() const { return u32(msg::kGroup); }
    uint32_t command() const { return u32(msg::kCommand); }

    uint32_t u32(size_t offset) const { return load<uint32_t>(offset); }
    int32_t i32(size_t offset) const { return load<int32_t>(offset); }
    uint64_t u64(size_t offset) const { return load<uint64_t>(offset); }
    void setU32(size_t offset, uint32_t value) { store(offset, value); }
    void setU64(size_t offset, uint64_t value) { store(offset, value); }

    static ControlMessage make(uint32_t group, uint32_t command) {
        ControlMessage m{};
        m.setU32(msg::kGroup, group);
        m.setU32(msg::kCommand, command);
        return m;
    }

private:
    // Little-endian host; memcpy keeps unaligned offsets well defined.
    template <typename T>
    T load(size_t offset) const {
        T value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    }
    template <typename T>
    void store(size_t offset, T value) {
        std::memcpy(bytes + offset, &value, sizeof value);
    }
};
static_assert(sizeof(ControlMessage) == 128);

// MIXER_GET_STATE, MIXER_SET_STATE and MIXER_APPLY_AND_SAVE carry the state in the request's own
// buffer, after the message: the input of a set, the output of a get. The core touches no
// user address for them.
struct StateMessage {
    ControlMessage message;
    MixerState state;
};
static_assert(offsetof(StateMessage, state) == ControlMessage::kSize);
static_assert(sizeof(StateMessage) == 920);

}  // namespace pellor
