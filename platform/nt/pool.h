// Pool allocation with tags. Every allocation is tracked with the driver on whose behalf it was
// made, so unloading a driver that still holds pool fails the run and names the tags.
#pragma once

#include <string>
#include <vector>

#include "platform/nt/types.h"

struct DRIVER_OBJECT;

enum POOL_TYPE : uint32_t { NonPagedPool = 0, PagedPool = 1, NonPagedPoolNx = 512 };

// Uninitialised memory of `bytes` bytes, page aligned; nullptr when the pool is exhausted.
// Paged pool above APC_LEVEL and any pool inside a no-allocation scope are violations.
PVOID ExAllocatePoolWithTag(POOL_TYPE type, SIZE_T bytes, ULONG tag);
// Frees a block; a tag that differs from the one it was allocated with is a violation.
void ExFreePoolWithTag(PVOID block, ULONG tag);
void ExFreePool(PVOID block);

namespace nt {

struct PoolBlock {
    PVOID address;
    ULONG tag;
    SIZE_T bytes;
};

// The blocks still held on behalf of a driver (nullptr: the system's own).
std::vector<PoolBlock> PoolHeldBy(const DRIVER_OBJECT* driver);
// The tag as the four characters it is written with in memory ('lleP' reads "Pell").
std::string TagText(ULONG tag);
// Whether [address, address + bytes) overlaps a live pool block.
bool OverlapsPool(uintptr_t address, size_t bytes);
// The live pool block holding `address`, if any.
bool PoolBlockContaining(uintptr_t address, PoolBlock* block);
// Whether [address, address + bytes) lies inside one live pool block.
bool PoolCovers(uintptr_t address, size_t bytes);
// Where a pool page lies in the pool's shared-memory file (for second views), or -1.
int64_t PoolFileOffset(uintptr_t address);
int PoolFile();
// Makes the next `count` allocations fail, for tests of low-memory paths.
void FailNextPoolAllocations(int count);

}  // namespace nt
