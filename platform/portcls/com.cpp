/*
 * Pool-backed placement new and its matching delete, which a new-expression calls only if the
 * constructor throws.
 */
#include "platform/portcls/com.h"

#include <cstring>

void* operator new(size_t bytes, POOL_TYPE pool, ULONG tag) noexcept {
    void* block = ExAllocatePoolWithTag(pool, bytes, tag);
    if (block != nullptr) std::memset(block, 0, bytes);
    return block;
}

void operator delete(void* block, POOL_TYPE, ULONG) noexcept { ExFreePool(block); }
