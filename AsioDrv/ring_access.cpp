#include "AsioDrv/ring_access.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace asiodrv {

namespace {

uint8_t* Data(pellor::SharedRing* ring) { return reinterpret_cast<uint8_t*>(ring) + ring->dataOffset; }

uint32_t Load(uint32_t& index) { return std::atomic_ref<uint32_t>(index).load(std::memory_order_acquire); }
void Publish(uint32_t& index, uint32_t value) { std::atomic_ref<uint32_t>(index).store(value, std::memory_order_release); }

}  // namespace

int ringInit(pellor::SharedRing* ring, uint32_t capacity) {
    if (!std::has_single_bit(capacity)) return -1;
    *ring = pellor::SharedRing{capacity, 0, 0, 2 * capacity - 1, capacity - 1, 4, pellor::kSharedRingDataOffset, 0, 0};
    ring->dataAddress = reinterpret_cast<uint64_t>(Data(ring));
    std::memset(Data(ring), 0, static_cast<size_t>(capacity) * 4);
    return 0;
}

uint32_t ringFill(const pellor::SharedRing* ring) {
    auto* r = const_cast<pellor::SharedRing*>(ring);
    return (Load(r->writeIndex) - Load(r->readIndex)) & ring->indexMask;
}

uint32_t ringWrite(pellor::SharedRing* ring, const int32_t* source, uint32_t frames) {
    const uint32_t n = std::min(frames, ring->capacity - ringFill(ring));
    const uint32_t write = ring->writeIndex;
    const uint32_t p = write & ring->slotMask;
    const uint32_t first = std::min(n, ring->capacity - p);
    constexpr uint32_t bytes = 4;  // the driver lays out 32-bit frames only
    std::memcpy(Data(ring) + static_cast<size_t>(p) * bytes, source, static_cast<size_t>(first) * bytes);
    std::memcpy(Data(ring), source + first, static_cast<size_t>(n - first) * bytes);
    Publish(ring->writeIndex, (write + n) & ring->indexMask);
    return n;
}

uint32_t ringRead(pellor::SharedRing* ring, int32_t* destination, uint32_t frames) {
    const uint32_t n = std::min(frames, ringFill(ring));
    const uint32_t read = ring->readIndex;
    const uint32_t p = read & ring->slotMask;
    const uint32_t first = std::min(n, ring->capacity - p);
    constexpr uint32_t bytes = 4;  // the driver lays out 32-bit frames only
    std::memcpy(destination, Data(ring) + static_cast<size_t>(p) * bytes, static_cast<size_t>(first) * bytes);
    std::memcpy(destination + first, Data(ring), static_cast<size_t>(n - first) * bytes);
    Publish(ring->readIndex, (read + n) & ring->indexMask);
    return n;
}

uint32_t ringSkip(pellor::SharedRing* ring, uint32_t frames) {
    const uint32_t n = std::min(frames, ringFill(ring));
    Publish(ring->readIndex, (ring->readIndex + n) & ring->indexMask);
    return n;
}

uint32_t ringWriteSilence(pellor::SharedRing* ring, uint32_t frames) {
    const uint32_t n = std::min(frames, ring->capacity - ringFill(ring));
    const uint32_t write = ring->writeIndex;
    const uint32_t p = write & ring->slotMask;
    const uint32_t first = std::min(n, ring->capacity - p);
    constexpr uint32_t bytes = 4;
    std::memset(Data(ring) + static_cast<size_t>(p) * bytes, 0, static_cast<size_t>(first) * bytes);
    std::memset(Data(ring), 0, static_cast<size_t>(n - first) * bytes);
    Publish(ring->writeIndex, (write + n) & ring->indexMask);
    return n;
}

void ringReset(pellor::SharedRing* ring) {
    Publish(ring->writeIndex, 0);
    Publish(ring->readIndex, 0);
}

}  // namespace asiodrv
