#include "platform/nt/mdl.h"

#include <atomic>

#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/user_memory.h"
#include "platform/nt/verifier.h"

namespace {
constexpr ULONG kMdlTag = ' ldM';    // "Mdl "
constexpr ULONG kPagesTag = 'sgaP';  // "Pags": pages of MmAllocatePagesForMdlEx
std::atomic<int> g_failUserViews{0};

// Whether an injected failure takes this view (nt::FailNextUserViews).
bool TakeInjectedViewFailure() {
    int left = g_failUserViews.load();
    while (left > 0)
        if (g_failUserViews.compare_exchange_weak(left, left - 1)) return true;
    return false;
}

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

// The pages are a memory file of their own, so a view of them in another Linux process shows
// them and nothing else.
MDL* MmAllocatePagesForMdlEx(PHYSICAL_ADDRESS, PHYSICAL_ADDRESS, PHYSICAL_ADDRESS, SIZE_T bytes, MEMORY_CACHING_TYPE,
                             ULONG) {
    if (bytes == 0 || bytes > ULONG{0xFFFFFFFF} - PAGE_SIZE) return nullptr;
    size_t whole = size_t{PagesSpanned(static_cast<ULONG>(bytes))} * PAGE_SIZE;
    void* pages = nt::AllocateFilePages(whole, kPagesTag);  // zeroed
    if (pages == nullptr) return nullptr;
    MDL* mdl = IoAllocateMdl(pages, static_cast<ULONG>(whole), FALSE, FALSE, nullptr);
    if (mdl == nullptr) {
        nt::FreeFilePages(pages, kPagesTag);
        return nullptr;
    }
    mdl->MappedSystemVa = pages;
    mdl->MdlFlags |= MDL_PAGES_LOCKED | MDL_MAPPED_TO_SYSTEM_VA;
    return mdl;
}

void MmFreePagesFromMdl(MDL* mdl) {
    if (!(mdl->MdlFlags & MDL_PAGES_LOCKED) || mdl->MappedSystemVa == nullptr) {
        nt::VerifierViolation("MmFreePagesFromMdl of an MDL that MmAllocatePagesForMdlEx did not make");
        return;
    }
    nt::FreeFilePages(mdl->MappedSystemVa, kPagesTag);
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
    nt::Process& process = nt::CurrentProcess();
    nt::MemoryFilePlace place;
    uintptr_t view = 0;
    // A pool block lives in the pool's file, which holds all of the kernel's pool: it is never
    // handed to a process in another Linux process, so such a view cannot be made there.
    if (!TakeInjectedViewFailure() && nt::MemoryFileOf(reinterpret_cast<uintptr_t>(mdl->StartVa), &place) &&
        (place.ownFile || !process.hasAddressSpace()))
        view = process.mapView(place.file, place.offset, bytes);
    if (view == 0) {
        nt::ExceptionProtection::raise(STATUS_INSUFFICIENT_RESOURCES);
        return nullptr;
    }
    return reinterpret_cast<char*>(view) + mdl->ByteOffset;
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
