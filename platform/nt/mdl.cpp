#include "platform/nt/mdl.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>

#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/user_memory.h"
#include "platform/nt/verifier.h"

namespace {
constexpr ULONG kMdlTag = ' ldM';    // "Mdl "
constexpr ULONG kPagesTag = 'sgaP';  // "Pags": pages of MmAllocatePagesForMdlEx
std::atomic<int> g_failUserViews{0};

// Whether the pages a user view of the MDL covers hold nothing but the described memory.
bool PagesAreTheMdlsOwn(const MDL* mdl) {
    auto start = reinterpret_cast<uintptr_t>(mdl->StartVa) + mdl->ByteOffset;
    nt::PoolBlock block;
    return mdl->ByteOffset == 0 && nt::PoolBlockContaining(start, &block) &&
           reinterpret_cast<uintptr_t>(block.address) == start && block.bytes % PAGE_SIZE == 0 &&
           mdl->ByteCount <= block.bytes;
}
}  // namespace

MDL* IoAllocateMdl(PVOID address, ULONG length, BOOLEAN, BOOLEAN, void*) {
    auto* mdl = static_cast<MDL*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(MDL), kMdlTag));
    if (mdl == nullptr) return nullptr;
    auto at = reinterpret_cast<uintptr_t>(address);
    *mdl = MDL{nullptr, sizeof(MDL), 0, reinterpret_cast<PVOID>(at & ~uintptr_t{PAGE_SIZE - 1}), length,
               static_cast<ULONG>(at & (PAGE_SIZE - 1)), nullptr};
    return mdl;
}

void IoFreeMdl(MDL* mdl) { ExFreePoolWithTag(mdl, kMdlTag); }

void MmBuildMdlForNonPagedPool(MDL* mdl) {
    auto start = reinterpret_cast<uintptr_t>(mdl->StartVa) + mdl->ByteOffset;
    if (!nt::PoolCovers(start, mdl->ByteCount))
        nt::VerifierViolation("MmBuildMdlForNonPagedPool on memory that is not one pool block");
    mdl->MappedSystemVa = reinterpret_cast<PVOID>(start);
    mdl->MdlFlags |= MDL_SOURCE_IS_NONPAGED_POOL | MDL_MAPPED_TO_SYSTEM_VA;
}

MDL* MmAllocatePagesForMdlEx(PHYSICAL_ADDRESS, PHYSICAL_ADDRESS, PHYSICAL_ADDRESS, SIZE_T bytes, MEMORY_CACHING_TYPE,
                             ULONG) {
    if (bytes == 0 || bytes > ULONG{0xFFFFFFFF} - PAGE_SIZE) return nullptr;
    size_t whole = size_t{PagesSpanned(static_cast<ULONG>(bytes))} * PAGE_SIZE;
    void* pages = ExAllocatePoolWithTag(NonPagedPoolNx, whole, kPagesTag);
    if (pages == nullptr) return nullptr;
    MDL* mdl = IoAllocateMdl(pages, static_cast<ULONG>(whole), FALSE, FALSE, nullptr);
    if (mdl == nullptr) {
        ExFreePoolWithTag(pages, kPagesTag);
        return nullptr;
    }
    std::memset(pages, 0, whole);
    mdl->MappedSystemVa = pages;
    mdl->MdlFlags |= MDL_PAGES_LOCKED | MDL_MAPPED_TO_SYSTEM_VA;
    return mdl;
}

void MmFreePagesFromMdl(MDL* mdl) {
    if (!(mdl->MdlFlags & MDL_PAGES_LOCKED) || mdl->MappedSystemVa == nullptr) {
        nt::VerifierViolation("MmFreePagesFromMdl of an MDL that MmAllocatePagesForMdlEx did not make");
        return;
    }
    ExFreePoolWithTag(mdl->MappedSystemVa, kPagesTag);
    mdl->MappedSystemVa = nullptr;
    mdl->ByteCount = 0;
}

PVOID MmMapLockedPagesSpecifyCache(MDL* mdl, KPROCESSOR_MODE mode, MEMORY_CACHING_TYPE, PVOID, ULONG, ULONG) {
    if (mode == KernelMode) return mdl->MappedSystemVa;
    if (!nt::ExceptionProtection::active())
        nt::VerifierViolation("MmMapLockedPagesSpecifyCache(UserMode) outside exception protection: a view that "
                              "cannot be made raises");
    if (!PagesAreTheMdlsOwn(mdl))
        nt::VerifierViolation("a user view of %u bytes at %p would expose the other allocations that share its pages",
                              mdl->ByteCount, static_cast<void*>(static_cast<char*>(mdl->StartVa) + mdl->ByteOffset));
    size_t bytes = size_t{PagesSpanned(mdl->ByteOffset + mdl->ByteCount)} * PAGE_SIZE;
    int64_t offset = nt::PoolFileOffset(reinterpret_cast<uintptr_t>(mdl->StartVa));
    void* view = MAP_FAILED;
    if (offset >= 0 && g_failUserViews.load() <= 0)
        view = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, nt::PoolFile(), offset);
    else if (g_failUserViews.load() > 0)
        g_failUserViews.fetch_sub(1);
    if (view == MAP_FAILED) {
        nt::ExceptionProtection::raise(STATUS_INSUFFICIENT_RESOURCES);
        return nullptr;
    }
    nt::CurrentProcess().addView(reinterpret_cast<uintptr_t>(view), bytes);
    return static_cast<char*>(view) + mdl->ByteOffset;
}

void MmUnmapLockedPages(PVOID address, MDL* mdl) {
    if (address == mdl->MappedSystemVa) return;  // the kernel's own mapping stays
    auto view = reinterpret_cast<uintptr_t>(address) - mdl->ByteOffset;
    if (!nt::CurrentProcess().removeView(view))
        nt::VerifierViolation("MmUnmapLockedPages of %p, which is not a view of this process (outside the process "
                              "the view was made in, or twice)", address);
}

namespace nt {
void FailNextUserViews(int count) { g_failUserViews.store(count); }
}  // namespace nt
