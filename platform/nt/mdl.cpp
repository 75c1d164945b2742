#include "platform/nt/mdl.h"

#include <sys/mman.h>

#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace {
constexpr ULONG kMdlTag = ' ldM';  // "Mdl "
}

MDL* IoAllocateMdl(PVOID address, ULONG length, BOOLEAN, BOOLEAN, void*) {
    auto* mdl = static_cast<MDL*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(MDL), kMdlTag));
    if (mdl == nullptr) return nullptr;
    auto at = reinterpret_cast<uintptr_t>(address);
    *mdl = MDL{nullptr, sizeof(MDL), 0, reinterpret_cast<PVOID>(at & ~uintptr_t{PAGE_SIZE - 1}), length,
               static_cast<ULONG>(at & (PAGE_SIZE - 1)), nullptr, nullptr};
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

PVOID MmMapLockedPagesSpecifyCache(MDL* mdl, KPROCESSOR_MODE mode, MEMORY_CACHING_TYPE, PVOID, ULONG, ULONG) {
    if (mode == KernelMode) return mdl->MappedSystemVa;
    size_t bytes = size_t{PagesSpanned(mdl->ByteOffset + mdl->ByteCount)} * PAGE_SIZE;
    int64_t offset = nt::PoolFileOffset(reinterpret_cast<uintptr_t>(mdl->StartVa));
    if (offset < 0) return nullptr;
    void* view = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, nt::PoolFile(), offset);
    if (view == MAP_FAILED) return nullptr;
    nt::Process& process = nt::CurrentProcess();
    process.addView(reinterpret_cast<uintptr_t>(view), bytes);
    mdl->Process = &process;
    return static_cast<char*>(view) + mdl->ByteOffset;
}

void MmUnmapLockedPages(PVOID address, MDL* mdl) {
    if (address == mdl->MappedSystemVa) return;  // the kernel's own mapping stays
    auto view = reinterpret_cast<uintptr_t>(address) - mdl->ByteOffset;
    if (!nt::ProcessIsAlive(mdl->Process)) return;  // its views went when it ended
    if (mdl->Process != &nt::CurrentProcess()) {
        nt::VerifierViolation("MmUnmapLockedPages outside the process the view was made in");
        return;
    }
    if (!nt::CurrentProcess().removeView(view))
        nt::VerifierViolation("MmUnmapLockedPages of %p, which is not a view of this process", address);
}
