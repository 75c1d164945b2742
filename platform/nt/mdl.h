// Memory descriptor lists over nonpaged pool, and their mappings: into the kernel (the pool's
// own address) and into the current process as a second view of the same pages at another
// address, as user mode sees kernel memory it was given.
#pragma once

#include "platform/nt/types.h"

inline constexpr ULONG PAGE_SIZE = 4096;
constexpr ULONG PagesSpanned(ULONG bytes) { return (bytes + PAGE_SIZE - 1) / PAGE_SIZE; }

namespace nt {
class Process;
}

struct MDL {
    MDL* Next;
    USHORT Size;
    USHORT MdlFlags;
    PVOID StartVa;         // the page the described bytes start in
    ULONG ByteCount;
    ULONG ByteOffset;      // of the first byte within that page
    PVOID MappedSystemVa;  // the kernel's address of the bytes, once built
    nt::Process* Process;  // where a user view was made
};

inline constexpr USHORT MDL_SOURCE_IS_NONPAGED_POOL = 0x0004;
inline constexpr USHORT MDL_MAPPED_TO_SYSTEM_VA = 0x0001;

enum MEMORY_CACHING_TYPE : uint32_t { MmNonCached = 0, MmCached = 1, MmWriteCombined = 2 };
// A mapping's priority, optionally with MdlMapping* flags or'ed in (cast back to the enum).
enum MM_PAGE_PRIORITY : uint32_t { LowPagePriority = 0, NormalPagePriority = 16, HighPagePriority = 32 };
inline constexpr ULONG MdlMappingNoExecute = 0x40000000;

// An MDL describing `length` bytes at a nonpaged pool address; nullptr when out of pool.
MDL* IoAllocateMdl(PVOID address, ULONG length, BOOLEAN secondary, BOOLEAN charge_quota, void* irp);
void IoFreeMdl(MDL* mdl);
// Completes an MDL for pool memory (the bytes must lie in one pool block).
void MmBuildMdlForNonPagedPool(MDL* mdl);
// KernelMode: the pool address. UserMode: a new view of the same pages in the current process
// (nullptr when it cannot be made); each user view is unmapped once, in the process it was made
// in (or not at all once that process has ended).
PVOID MmMapLockedPagesSpecifyCache(MDL* mdl, KPROCESSOR_MODE mode, MEMORY_CACHING_TYPE cache, PVOID requested,
                                   ULONG bug_check_on_failure, ULONG priority);
void MmUnmapLockedPages(PVOID address, MDL* mdl);
inline PVOID MmGetSystemAddressForMdlSafe(MDL* mdl, MM_PAGE_PRIORITY) { return mdl->MappedSystemVa; }
inline ULONG MmGetMdlByteCount(const MDL* mdl) { return mdl->ByteCount; }
