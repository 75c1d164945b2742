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
// Whole zeroed pages in a memory file of their own (sealed at their size), mapped for the kernel
// and followed by an inaccessible page. They are recorded with the pool's blocks under `tag`, on
// behalf of the current driver, so leak checks name them and checked copies see kernel memory;
// the same rules and injected failures apply. nullptr when none can be had.
PVOID AllocateFilePages(SIZE_T bytes, ULONG tag);
// Frees pages of AllocateFilePages (ExFreePool of them is a violation, and this of a pool block).
void FreeFilePages(PVOID pages, ULONG tag);
// Where the page holding `address` lies in a memory file, for a second view of it.
struct MemoryFilePlace {
    int file;         // stays the pool's; valid while the memory is allocated
    uint64_t offset;  // of the page in the file
    bool ownFile;     // the file holds nothing but these pages; else it is the pool's, which
                      // holds every block of every driver
};
bool MemoryFileOf(uintptr_t address, MemoryFilePlace* place);  // false outside the pool's memory
// Makes the next `count` allocations fail, for tests of low-memory paths.
void FailNextPoolAllocations(int count);

}  // namespace nt
