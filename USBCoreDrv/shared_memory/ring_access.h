// Views over rings in the ClientRing and SharedRing layouts. Indices run modulo twice the
// capacity; a view of n elements from an index may wrap once and is then two spans. The other
// side's index is read once per view (acquire: its data are visible first); an index we own is
// published after our data (release).
#pragma once

#include <algorithm>
#include <atomic>

#include "shared/rings.h"

namespace core {

struct RingView {
    uint32_t index;   // where the view starts
    uint32_t first;   // elements up to the end of the data
    uint32_t second;  // elements after wrapping to the start
    uint32_t total() const { return first + second; }
};

template <typename Ring>
uint32_t LoadIndex(const Ring& ring, const uint32_t Ring::*index) {
    return std::atomic_ref<const uint32_t>(ring.*index).load(std::memory_order_acquire);
}

template <typename Ring>
void PublishIndex(Ring& ring, uint32_t Ring::*index, uint32_t value) {
    std::atomic_ref<uint32_t>(ring.*index).store(value, std::memory_order_release);
}

inline RingView MakeView(uint32_t index, uint32_t count, uint32_t capacity, uint32_t slot_mask) {
    uint32_t slot = index & slot_mask;
    uint32_t first = std::min(count, capacity - slot);
    return {index, first, count - first};
}

// Up to `wanted` elements ready to be read.
template <typename Ring>
RingView ReadView(const Ring& ring, uint32_t wanted) {
    uint32_t write = LoadIndex(ring, &Ring::writeIndex);
    uint32_t fill = (write - ring.readIndex) & ring.indexMask;
    return MakeView(ring.readIndex, std::min(std::min(fill, ring.capacity), wanted), ring.capacity, ring.slotMask);
}

// Up to `wanted` elements of room to write.
template <typename Ring>
RingView WriteView(const Ring& ring, uint32_t wanted) {
    uint32_t read = LoadIndex(ring, &Ring::readIndex);
    uint32_t fill = std::min((ring.writeIndex - read) & ring.indexMask, ring.capacity);
    return MakeView(ring.writeIndex, std::min(ring.capacity - fill, wanted), ring.capacity, ring.slotMask);
}

template <typename Ring>
void CommitRead(Ring& ring, uint32_t count) {
    PublishIndex(ring, &Ring::readIndex, (ring.readIndex + count) & ring.indexMask);
}

template <typename Ring>
void CommitWrite(Ring& ring, uint32_t count) {
    PublishIndex(ring, &Ring::writeIndex, (ring.writeIndex + count) & ring.indexMask);
}

// The samples of one channel over a ring view: its first span, then the wrapped one.
struct ChannelSpans {
    int32_t* first = nullptr;
    int32_t* second = nullptr;
    uint32_t firstFrames = 0;
    uint32_t frames = 0;   // both spans
    uint32_t stride = 0;   // samples from one frame to the next
    bool empty() const { return first == nullptr || frames == 0; }
    int32_t& at(uint32_t f) const { return f < firstFrames ? first[f * stride] : second[(f - firstFrames) * stride]; }
};

// Element `index` of a ring whose data the caller found.
inline unsigned char* Element(unsigned char* data, uint32_t element_bytes, uint32_t index, uint32_t slot_mask) {
    return data + static_cast<size_t>(element_bytes) * (index & slot_mask);
}

// Column `column` of the frames a view covers, in a ring of interleaved frames over `data`.
template <typename Ring>
ChannelSpans ColumnOf(const Ring& ring, unsigned char* data, const RingView& view, uint32_t column, uint32_t channels) {
    auto* first = reinterpret_cast<int32_t*>(Element(data, ring.elementBytes, view.index, ring.slotMask));
    auto* start = reinterpret_cast<int32_t*>(data);
    return {first + column, start + column, view.first, view.total(), channels};
}

// Sets up a ring of `capacity` elements (a power of two) over `data`.
inline void InitRing(pellor::ClientRing* ring, uint32_t capacity, uint32_t element_bytes, void* data, uint32_t channels) {
    *ring = pellor::ClientRing{};
    ring->capacity = capacity;
    ring->indexMask = 2 * capacity - 1;
    ring->slotMask = capacity - 1;
    ring->elementBytes = element_bytes;
    ring->data = reinterpret_cast<uint64_t>(data);
    ring->channels = channels;
}

}  // namespace core
