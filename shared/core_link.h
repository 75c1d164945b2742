// The direct-call interface the endpoint driver obtains from the core's child device with an
// interface query, and the message it passes through its one entry point.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor {

// Caller-owned, at least 40 bytes; each message type reads and writes only the fields it names.
struct CoreMessage {
    uint32_t a;
    uint32_t b;
    uint32_t c;
    uint32_t count;
    uint64_t p;  // MSG_SET_FORMAT: low half formatWord, high half widthSelector
    uint64_t q;  // MSG_SET_FORMAT: low half result (an NTSTATUS)
    uint64_t r;
};
static_assert(sizeof(CoreMessage) == 40);
static_assert(offsetof(CoreMessage, p) == 0x10);
static_assert(offsetof(CoreMessage, q) == 0x18);

enum CoreMessageType : uint32_t {
    MSG_REGISTER_NOTIFY = 0,
    MSG_SET_STREAM_TAG = 1,
    MSG_NOP = 2,
    MSG_START_CHANNELS = 3,
    MSG_STOP_CHANNELS = 4,
    MSG_SET_FORMAT = 5,
    MSG_GET_FORMAT = 6,
    MSG_GET_BUFFER_FRAMES = 12,
    MSG_GET_ZERO = 18,
    MSG_GET_CHANNEL_COUNTS = 19,
    MSG_GET_CONTAINER_BITS = 20,
    MSG_TAKE_FRESH_FLAG = 22,
    MSG_SET_SAMPLE_RATE = 23,
    MSG_SET_CHANNEL_RING = 24,
    MSG_REGISTER_POSITION_CALLBACK = 25,
};

using CoreMessageDispatch = void (*)(void* core, uint32_t type, CoreMessage* message);
using CoreInterfaceReference = void (*)(void* context);

// 64 bytes, filled by the core for a caller that asked with Size 64 and a nonzero Version.
struct CoreLinkInterface {
    uint16_t Size;     // 64
    uint16_t Version;  // 1
    uint32_t reserved04;
    void* Context;     // the parent's device extension
    CoreInterfaceReference InterfaceReference;
    CoreInterfaceReference InterfaceDereference;
    CoreMessageDispatch MessageDisPatch;
    void* coreObject;  // first argument of MessageDisPatch
    uint32_t reserved30;
    uint32_t childIndex;  // 1
    uint32_t startRate;   // Hz, in effect when the device started
    uint32_t ready;       // 1
};
static_assert(sizeof(CoreLinkInterface) == 64);
static_assert(offsetof(CoreLinkInterface, MessageDisPatch) == 0x20);
static_assert(offsetof(CoreLinkInterface, coreObject) == 0x28);
static_assert(offsetof(CoreLinkInterface, childIndex) == 0x34);
static_assert(offsetof(CoreLinkInterface, ready) == 0x3C);

// Child device identity.
inline constexpr char kChildHardwareId[] = "ZARV\\PELLORP3_01";

}  // namespace pellor
