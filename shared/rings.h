// Single-producer, single-consumer frame rings through which samples cross between the core
// and its clients. Indices run modulo twice the capacity so a full ring and an empty ring
// differ. Each index has exactly one writer; the other side only reads it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor {

// Ring of interleaved 32-bit frames owned by the endpoint driver and handed to the core by
// pointer. Bytes 0x2C..0x4F belong to the endpoint driver; the core only writes 1 at 0x40 when
// it resets the ring.
struct ClientRing {
    uint32_t capacity;      // elements, a power of two
    uint32_t writeIndex;    // 0 .. 2*capacity-1
    uint32_t readIndex;     // 0 .. 2*capacity-1
    uint32_t indexMask;     // 2*capacity - 1
    uint32_t slotMask;      // capacity - 1
    uint32_t elementBytes;  // 4 * channels
    uint64_t data;          // kernel address of capacity * elementBytes bytes
    uint32_t channels;      // 32-bit samples per element
    uint32_t pendingRead;   // frames the core took in the current playback period
    uint32_t pendingWrite;  // frames the core wrote in the current capture period
    uint8_t endpointOwned[0x50 - 0x2C];
};
static_assert(sizeof(ClientRing) == 0x50);
static_assert(offsetof(ClientRing, data) == 0x18);
static_assert(offsetof(ClientRing, channels) == 0x20);
static_assert(offsetof(ClientRing, pendingRead) == 0x24);
static_assert(offsetof(ClientRing, pendingWrite) == 0x28);
inline constexpr size_t kClientRingResetFlagOffset = 0x40;

// The same ring in position-independent form, inside the ASIO shared allocation: user mode and
// kernel map it at different addresses, so the data is found by offset from the header.
struct SharedRing {
    uint32_t capacity;      // elements, a power of two
    uint32_t writeIndex;
    uint32_t readIndex;
    uint32_t indexMask;     // 2*capacity - 1
    uint32_t slotMask;      // capacity - 1
    uint32_t elementBytes;  // 4
    uint32_t dataOffset;    // bytes from the start of this header to the samples
    uint32_t pendingRead;   // frames the core took in the current playback period
    uint64_t dataAddress;   // data address in the initialising process; the core never uses it
};
static_assert(sizeof(SharedRing) == 0x28);
static_assert(offsetof(SharedRing, dataOffset) == 0x18);
static_assert(offsetof(SharedRing, pendingRead) == 0x1C);
static_assert(offsetof(SharedRing, dataAddress) == 0x20);
inline constexpr uint32_t kSharedRingDataOffset = 40;  // where the ASIO driver puts the samples
// The largest ring a host lays out in the shared block: eight periods of the longest, frames.
inline constexpr uint32_t kSharedRingCapacityMax = 16384;
inline constexpr uint32_t kSharedRingBytesMax = sizeof(SharedRing) + kSharedRingCapacityMax * 4;  // 65,576

}  // namespace pellor
