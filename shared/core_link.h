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

// Named views of CoreMessage, one per message layout: the fields each message type reads and
// writes, so no caller builds or reads a message by position. A view refers to the caller's
// message; `make` builds a request.
namespace link {

// MSG_START_CHANNELS, MSG_STOP_CHANNELS, MSG_SET_CHANNEL_RING: channels 2 * pair .. 2 * pair +
// count - 1 of one direction; the ring (SET_CHANNEL_RING) is a ClientRing, null detaches.
class ChannelRange {
public:
    static constexpr uint32_t kResetPeriods = 4;  // MSG_STOP_CHANNELS with this direction resets periods
    static CoreMessage make(uint32_t direction, uint32_t pair, uint32_t pin, uint32_t count, uint64_t ring = 0) {
        return CoreMessage{direction, pair, pin, count, ring, 0, 0};
    }
    explicit ChannelRange(const CoreMessage& m) : m_(m) {}
    uint32_t direction() const { return m_.a; }
    uint64_t firstChannel() const { return 2 * uint64_t{m_.b}; }  // 64 bits: cannot wrap
    uint32_t count() const { return m_.count; }
    uint64_t ring() const { return m_.p; }

private:
    const CoreMessage& m_;
};

// MSG_SET_FORMAT: the rate asked for and the format words in; an NTSTATUS out.
class FormatRequest {
public:
    static CoreMessage make(uint32_t rate_hz, uint32_t format_word, uint32_t width_selector) {
        return CoreMessage{0, rate_hz, 0, 0, (uint64_t{width_selector} << 32) | format_word, 0, 0};
    }
    explicit FormatRequest(CoreMessage& m) : m_(m) {}
    uint32_t rate() const { return m_.b; }
    uint32_t formatWord() const { return static_cast<uint32_t>(m_.p); }
    uint32_t widthSelector() const { return static_cast<uint32_t>(m_.p >> 32); }
    void setResult(int32_t status) { m_.q = (m_.q & ~uint64_t{0xFFFFFFFF}) | static_cast<uint32_t>(status); }
    int32_t result() const { return static_cast<int32_t>(static_cast<uint32_t>(m_.q)); }

private:
    CoreMessage& m_;
};

// MSG_GET_FORMAT: the live rate (0 without an engine); b and c read back 0.
class FormatReply {
public:
    explicit FormatReply(CoreMessage& m) : m_(m) {}
    void set(uint32_t rate_hz) {
        m_.count = rate_hz;
        m_.b = 0;
        m_.c = 0;
    }
    uint32_t rate() const { return m_.count; }

private:
    CoreMessage& m_;
};

// MSG_GET_BUFFER_FRAMES, MSG_TAKE_FRESH_FLAG: one value out in a.
// MSG_GET_CHANNEL_COUNTS, MSG_GET_CONTAINER_BITS: playback then capture, in a and b.
// MSG_GET_ZERO: 0 in c.
class ValueReply {
public:
    explicit ValueReply(CoreMessage& m) : m_(m) {}
    void set(uint32_t value) { m_.a = value; }
    void setPair(uint32_t playback, uint32_t capture) {
        m_.a = playback;
        m_.b = capture;
    }
    void setZero() { m_.c = 0; }
    uint32_t value() const { return m_.a; }
    uint32_t second() const { return m_.b; }

private:
    CoreMessage& m_;
};

// MSG_SET_SAMPLE_RATE: the rate, and whether to restart the streams even at the same rate.
class RateRequest {
public:
    static CoreMessage make(uint32_t rate_hz, bool force) { return CoreMessage{rate_hz, force ? 1u : 0u, 0, 0, 0, 0, 0}; }
    explicit RateRequest(const CoreMessage& m) : m_(m) {}
    uint32_t rate() const { return m_.a; }
    bool force() const { return m_.b != 0; }

private:
    const CoreMessage& m_;
};

// MSG_REGISTER_POSITION_CALLBACK: entry `entry` of the direction calls function(0, context,
// period) every `period` frames; a null function or context disables it.
class PositionRegistration {
public:
    static CoreMessage make(uint32_t direction, uint32_t period_frames, uint32_t entry, uint64_t function,
                            uint64_t context, uint64_t tag = 0) {
        return CoreMessage{direction, period_frames, entry, 0, tag, function, context};
    }
    explicit PositionRegistration(const CoreMessage& m) : m_(m) {}
    uint32_t direction() const { return m_.a; }
    uint32_t periodFrames() const { return m_.b; }
    uint32_t entry() const { return m_.c; }
    uint64_t tag() const { return m_.p; }
    uint64_t function() const { return m_.q; }
    uint64_t context() const { return m_.r; }

private:
    const CoreMessage& m_;
};

// MSG_REGISTER_NOTIFY: entry [group][stream][index] keeps a function and context; a null
// context disables it.
class NotifyRegistration {
public:
    explicit NotifyRegistration(const CoreMessage& m) : m_(m) {}
    uint32_t group() const { return m_.a; }
    uint32_t stream() const { return m_.b; }
    uint32_t index() const { return m_.c; }
    uint64_t function() const { return m_.p; }
    uint64_t context() const { return m_.q; }

private:
    const CoreMessage& m_;
};

// MSG_SET_STREAM_TAG: stream `index` keeps two 64-bit words, the one at offset 0x08 (over c and
// count) and p.
class StreamTag {
public:
    explicit StreamTag(const CoreMessage& m) : m_(m) {}
    uint32_t index() const { return m_.a; }
    uint64_t first() const { return uint64_t{m_.c} | (uint64_t{m_.count} << 32); }
    uint64_t second() const { return m_.p; }

private:
    const CoreMessage& m_;
};

}  // namespace link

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
