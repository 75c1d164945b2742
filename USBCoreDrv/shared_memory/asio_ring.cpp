#include "USBCoreDrv/shared_memory/asio_ring.h"

#include <cstring>

namespace core {

namespace {
constexpr uint32_t kMaxCapacity = 1u << 24;  // frames; more than any host asks for
constexpr uint32_t kSampleBytes = 4;

template <typename T>
T ReadOnce(const T& field) {
    return std::atomic_ref<const T>(field).load(std::memory_order_acquire);
}
}  // namespace

bool OpenAsioRing(const StreamEngine* engine, pellor::SharedRing* header, AsioRing* ring) {
    if (header == nullptr || engine->asioBlock == nullptr) return false;
    uint32_t capacity = ReadOnce(header->capacity);
    uint32_t data_offset = ReadOnce(header->dataOffset);
    if (capacity == 0 || capacity > kMaxCapacity || (capacity & (capacity - 1)) != 0) return false;
    if (data_offset % kSampleBytes != 0) return false;  // samples are read as aligned 32-bit words
    uint64_t header_at = static_cast<uint64_t>(reinterpret_cast<uint8_t*>(header) - engine->asioBlock);
    uint64_t data_end = header_at + uint64_t{data_offset} + uint64_t{capacity} * kSampleBytes;
    if (header_at + sizeof(pellor::SharedRing) > engine->asioBlockBytes || data_end > engine->asioBlockBytes) return false;
    *ring = AsioRing{header, reinterpret_cast<uint8_t*>(header) + data_offset, capacity, 2 * capacity - 1, capacity - 1,
                     0, 0};
    ring->readIndex = ReadOnce(header->readIndex) & ring->indexMask;
    ring->writeIndex = ReadOnce(header->writeIndex) & ring->indexMask;
    return true;
}

void ResetAsioRing(const StreamEngine* engine, pellor::SharedRing* header) {
    AsioRing ring;
    if (!OpenAsioRing(engine, header, &ring)) return;
    std::memset(ring.data, 0, size_t{ring.capacity} * kSampleBytes);
    std::atomic_ref<uint32_t>(header->readIndex).store(0, std::memory_order_release);
    std::atomic_ref<uint32_t>(header->writeIndex).store(0, std::memory_order_release);
}

}  // namespace core
