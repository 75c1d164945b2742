// The two indices of a ClientRing cross threads without a lock: the stream writes its own, the
// core's completion routine its own. Samples go in before the index that publishes them, so an
// index is stored with release order and loaded with acquire order.
#pragma once

#include <atomic>
#include <cstdint>

namespace wavert {

inline uint32_t LoadIndex(const uint32_t& index) {
    return std::atomic_ref<const uint32_t>(index).load(std::memory_order_acquire);
}

inline void StoreIndex(uint32_t& index, uint32_t value) {
    std::atomic_ref<uint32_t>(index).store(value, std::memory_order_release);
}

}  // namespace wavert
