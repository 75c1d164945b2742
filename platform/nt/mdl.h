// Memory descriptor lists over nonpaged pool or over whole pages of their own, and their
// mappings: into the kernel (the memory's own address) and into the current process as a second
// view of the same pages at another address, as user mode sees kernel memory it was given.
// Whole pages of their own are a memory file each, so a process that lives in another Linux
// process (one with an address space of its own, user_address_space.h) gets a view of exactly
// those pages; pool lives in one file with every other block and is never mapped there.
//
// Windows rules the machine enforces (verifier stops):
// - A user view covers whole pages, so it may only be made of pages that hold nothing but the
//   memory described: pages from MmAllocatePagesForMdlEx, or a pool block of whole pages
//   described from its first byte. A smaller pool block shares its page with other allocations.
// - MmMapLockedPagesSpecifyCache with UserMode raises an exception when the view cannot be
//   made, so it must run inside exception protection (user_memory.h); outside, it is a stop.
#pragma once

#include "platform/nt/types.h"

inline constexpr ULONG PAGE_SIZE = 4096;
constexpr ULONG PagesSpanned(ULONG bytes) { return (bytes + PAGE_SIZE - 1) / PAGE_SIZE; }
constexpr ULONG ROUND_TO_PAGES(ULONG bytes) { return PagesSpanned(bytes) * PAGE_SIZE; }  // a macro on Windows

struct MDL {
    MDL* Next;
    USHORT Size;
    USHORT MdlFlags;
    PVOID StartVa;         // the page the described bytes start in
    ULONG ByteCount;
    ULONG ByteOffset;      // of the first byte within that page
    PVOID MappedSystemVa;  // the kernel's address of the bytes, once built
};

inline constexpr USHORT MDL_SOURCE_IS_NONPAGED_POOL = 0x0004;
inline constexpr USHORT MDL_MAPPED_TO_SYSTEM_VA = 0x0001;
inline constexpr USHORT MDL_PAGES_LOCKED = 0x0002;

inline constexpr ULONG MM_ALLOCATE_FULLY_REQUIRED = 0x00000004;

enum MEMORY_CACHING_TYPE : uint32_t { MmNonCached = 0, MmCached = 1, MmWriteCombined = 2 };
// A mapping's priority, optionally with MdlMapping* flags or'ed in (cast back to the enum).
enum MM_PAGE_PRIORITY : uint32_t { LowPagePriority = 0, NormalPagePriority = 16, HighPagePriority = 32 };
inline constexpr ULONG MdlMappingNoExecute = 0x40000000;

// An MDL describing `length` bytes at a nonpaged pool address; nullptr when out of pool.
MDL* IoAllocateMdl(PVOID address, ULONG length, BOOLEAN secondary, BOOLEAN charge_quota, void* irp);
void IoFreeMdl(MDL* mdl);
// Completes an MDL for pool memory (the bytes must lie in one pool block).
void MmBuildMdlForNonPagedPool(MDL* mdl);
// Whole zeroed pages of nonpaged memory holding `bytes`, described by a new MDL (MmGetMdlByteCount
// says how many bytes it got: all of them with MM_ALLOCATE_FULLY_REQUIRED, else possibly fewer
// or none); nullptr when none could be had. Freed with MmFreePagesFromMdl, then ExFreePool of
// the MDL.
MDL* MmAllocatePagesForMdlEx(PHYSICAL_ADDRESS low, PHYSICAL_ADDRESS high, PHYSICAL_ADDRESS skip, SIZE_T bytes,
                             MEMORY_CACHING_TYPE cache, ULONG flags);
void MmFreePagesFromMdl(MDL* mdl);
// KernelMode: the kernel's address. UserMode: a new view of the same pages in the current
// process, placed by its address space when it has one; when it cannot be made (no room, or
// pool asked of a process with an address space of its own) the call raises
// STATUS_INSUFFICIENT_RESOURCES (inside exception protection: nullptr, and the protection's
// status says why). Each user view is unmapped once, in the process it was
// made in (or not at all once that process has ended). An MDL can be mapped into several
// processes.
PVOID MmMapLockedPagesSpecifyCache(MDL* mdl, KPROCESSOR_MODE mode, MEMORY_CACHING_TYPE cache, PVOID requested,
                                   ULONG bug_check_on_failure, ULONG priority);
void MmUnmapLockedPages(PVOID address, MDL* mdl);
inline PVOID MmGetSystemAddressForMdlSafe(MDL* mdl, ULONG) { return mdl->MappedSystemVa; }
inline ULONG MmGetMdlByteCount(const MDL* mdl) { return mdl->ByteCount; }

namespace nt {
// Makes the next `count` user views fail (raise), for tests of that path.
void FailNextUserViews(int count);
}  // namespace nt
