#include "platform/nt/pool.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/nt/driver_context.h"
#include "platform/nt/irql.h"
#include "platform/nt/kernel.h"
#include "platform/nt/verifier.h"

namespace {

nt::PoolState& State() { return nt::CurrentKernel().pool; }

constexpr unsigned char kFreshFill = 0xA5;  // fresh pool is not zeroed; this makes reliance visible
constexpr unsigned char kFreedFill = 0xDD;  // what a use after free reads where no sanitizer stops it
constexpr size_t kPageBytes = 4096;
constexpr size_t kArenaBytes = size_t{1} << 30;  // reserved, not committed
constexpr size_t kCachedPagesMax = 16384;          // 64 MiB of freed runs kept for reuse

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_poison_memory_region(void const volatile* address, size_t bytes);
extern "C" void __asan_unpoison_memory_region(void const volatile* address, size_t bytes);
#define POISON(a, n) __asan_poison_memory_region((a), (n))
#define UNPOISON(a, n) __asan_unpoison_memory_region((a), (n))
#else
#define POISON(a, n) ((void)(a), (void)(n))
#define UNPOISON(a, n) ((void)(a), (void)(n))
#endif

// Pool lives in pages of one shared-memory file, so that a block can also be mapped a second
// time, at another address, into a process. Each block starts on a page and is followed by at
// least one page that no block uses: under AddressSanitizer the gap and freed blocks are
// poisoned, so overruns and use after free are caught as with the ordinary heap.
//
// Freed runs wait in a cache by size, oldest reused first, and keep their pages: reusing them
// costs neither a system call nor page faults. Only when the cache outgrows kCachedPagesMax do
// its runs go back to the file's holes and into the coalesced free runs.
struct Arena {
    int file = -1;
    unsigned char* base = nullptr;
    size_t nextPage = 0;                  // pages below have been handed out before
    std::map<size_t, size_t> freeRuns;    // first page -> pages, coalesced; their pages released
    std::map<size_t, std::deque<size_t>> cachedRuns;  // pages -> first pages, oldest first
    size_t cachedPages = 0;

    Arena() {
        file = memfd_create("machine-pool", MFD_CLOEXEC);
        if (file < 0 || ftruncate(file, static_cast<off_t>(kArenaBytes)) != 0) Fail("cannot create the pool file");
        void* mapped = mmap(nullptr, kArenaBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_NORESERVE, file, 0);
        if (mapped == MAP_FAILED) Fail("cannot map the pool");
        base = static_cast<unsigned char*>(mapped);
        POISON(base, kArenaBytes);
    }
    [[noreturn]] static void Fail(const char* what) {
        std::perror(what);
        std::abort();
    }

    // Pages for `bytes` plus the gap after them.
    static size_t PagesFor(size_t bytes) { return (bytes + kPageBytes - 1) / kPageBytes + 1; }

    void* take(size_t bytes) {
        const size_t pages = PagesFor(bytes);
        if (auto cached = cachedRuns.find(pages); cached != cachedRuns.end()) {
            size_t first = cached->second.front();
            cached->second.pop_front();
            if (cached->second.empty()) cachedRuns.erase(cached);
            cachedPages -= pages;
            return base + first * kPageBytes;
        }
        for (auto it = freeRuns.begin(); it != freeRuns.end(); ++it) {
            if (it->second < pages) continue;
            size_t first = it->first;
            size_t left = it->second - pages;
            freeRuns.erase(it);
            if (left != 0) freeRuns[first + pages] = left;
            return base + first * kPageBytes;
        }
        if ((nextPage + pages) * kPageBytes > kArenaBytes) return nullptr;
        size_t first = nextPage;
        nextPage += pages;
        return base + first * kPageBytes;
    }

    void give(void* block, size_t bytes) {
        const size_t pages = PagesFor(bytes);
        cachedRuns[pages].push_back(static_cast<size_t>(static_cast<unsigned char*>(block) - base) / kPageBytes);
        cachedPages += pages;
        if (cachedPages <= kCachedPagesMax) return;
        for (const auto& [run_pages, firsts] : cachedRuns)
            for (size_t first : firsts) release(first, run_pages);
        cachedRuns.clear();
        cachedPages = 0;
    }

    // Gives a run's pages back to the file's holes and joins it with its free neighbours.
    void release(size_t first, size_t pages) {
        madvise(base + first * kPageBytes, pages * kPageBytes, MADV_REMOVE);
        auto next = freeRuns.lower_bound(first);
        if (next != freeRuns.end() && next->first == first + pages) {
            pages += next->second;
            next = freeRuns.erase(next);
        }
        if (next != freeRuns.begin()) {
            auto previous = std::prev(next);
            if (previous->first + previous->second == first) {
                previous->second += pages;
                return;
            }
        }
        freeRuns[first] = pages;
    }
};

Arena& TheArena() {
    static Arena arena;
    return arena;
}

// The rules every allocation meets; false when an injected failure refuses it.
bool AdmitAllocation(POOL_TYPE type, ULONG tag) {
    machine::Scheduler::switchPoint();
    if (const char* scope = nt::NoAllocationScope::active())
        nt::VerifierViolation("pool allocation (tag %s) inside %s", nt::TagText(tag).c_str(), scope);
    if (type == PagedPool && KeGetCurrentIrql() > APC_LEVEL)
        nt::VerifierViolation("paged pool allocation (tag %s) at IRQL %u", nt::TagText(tag).c_str(), KeGetCurrentIrql());
    std::lock_guard lock(State().lock);
    if (State().failNext == 0) return true;
    --State().failNext;
    return false;
}

}  // namespace

PVOID ExAllocatePoolWithTag(POOL_TYPE type, SIZE_T bytes, ULONG tag) {
    if (!AdmitAllocation(type, tag)) return nullptr;
    std::lock_guard lock(State().lock);
    void* block = TheArena().take(bytes);
    if (block == nullptr) return nullptr;
    UNPOISON(block, bytes);
    std::memset(block, kFreshFill, bytes);
    State().blocks[reinterpret_cast<uintptr_t>(block)] = {tag, bytes, nt::CurrentDriver()};
    return block;
}

static void FreeBlock(PVOID block, const ULONG* expected_tag) {
    if (block == nullptr) {
        nt::VerifierViolation("ExFreePool of a null pointer");
        return;
    }
    {
        std::lock_guard lock(State().lock);
        auto it = State().blocks.find(reinterpret_cast<uintptr_t>(block));
        if (it == State().blocks.end()) {
            nt::VerifierViolation("ExFreePool of %p, which is not a pool block (freed twice?)", block);
            return;
        }
        if (it->second.file >= 0) {
            nt::VerifierViolation("ExFreePool of %p, pages of MmAllocatePagesForMdlEx (MmFreePagesFromMdl frees them)",
                                  block);
            return;
        }
        if (expected_tag != nullptr && *expected_tag != it->second.tag) {
            nt::VerifierViolation("ExFreePoolWithTag with tag %s on a block tagged %s",
                                  nt::TagText(*expected_tag).c_str(), nt::TagText(it->second.tag).c_str());
        }
        std::memset(block, kFreedFill, it->second.bytes);
        POISON(block, it->second.bytes);
        TheArena().give(block, it->second.bytes);
        State().blocks.erase(it);
    }
}

void ExFreePoolWithTag(PVOID block, ULONG tag) { FreeBlock(block, &tag); }
void ExFreePool(PVOID block) { FreeBlock(block, nullptr); }

namespace nt {

std::vector<PoolBlock> PoolHeldBy(const DRIVER_OBJECT* driver) {
    std::lock_guard lock(State().lock);
    std::vector<PoolBlock> held;
    for (const auto& [address, a] : State().blocks)
        if (a.owner == driver) held.push_back({reinterpret_cast<PVOID>(address), a.tag, a.bytes});
    return held;
}

std::string TagText(ULONG tag) {
    std::string text(4, ' ');
    std::memcpy(text.data(), &tag, 4);
    return text;
}

bool OverlapsPool(uintptr_t address, size_t bytes) {
    std::lock_guard lock(State().lock);
    auto it = State().blocks.upper_bound(address);
    if (it != State().blocks.end() && it->first < address + bytes) return true;
    if (it == State().blocks.begin()) return false;
    --it;
    return it->first + it->second.bytes > address;
}

bool PoolBlockContaining(uintptr_t address, PoolBlock* block) {
    std::lock_guard lock(State().lock);
    auto it = State().blocks.upper_bound(address);
    if (it == State().blocks.begin()) return false;
    --it;
    if (address >= it->first + it->second.bytes) return false;
    *block = PoolBlock{reinterpret_cast<PVOID>(it->first), it->second.tag, it->second.bytes};
    return true;
}

bool PoolCovers(uintptr_t address, size_t bytes) {
    std::lock_guard lock(State().lock);
    auto it = State().blocks.upper_bound(address);
    if (it == State().blocks.begin()) return false;
    --it;
    return address + bytes <= it->first + it->second.bytes;
}

PVOID AllocateFilePages(SIZE_T bytes, ULONG tag) {
    if (!AdmitAllocation(NonPagedPoolNx, tag)) return nullptr;
    const size_t whole = (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
    if (whole == 0) return nullptr;
    int file = memfd_create("machine-pages", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0) return nullptr;
    // The file cannot change size: a view of it elsewhere can neither grow it nor pull pages from
    // under the kernel's mapping.
    void* reserved = MAP_FAILED;
    if (ftruncate(file, static_cast<off_t>(whole)) == 0 &&
        fcntl(file, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0)
        reserved = mmap(nullptr, whole + kPageBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    void* pages = MAP_FAILED;
    if (reserved != MAP_FAILED)
        pages = mmap(reserved, whole, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, file, 0);
    if (pages == MAP_FAILED) {
        if (reserved != MAP_FAILED) munmap(reserved, whole + kPageBytes);
        close(file);
        return nullptr;
    }
    std::lock_guard lock(State().lock);
    State().blocks[reinterpret_cast<uintptr_t>(pages)] = {tag, whole, CurrentDriver(), file};
    return pages;
}

void FreeFilePages(PVOID pages, ULONG tag) {
    PoolAllocation freed;
    {
        std::lock_guard lock(State().lock);
        auto it = State().blocks.find(reinterpret_cast<uintptr_t>(pages));
        if (it == State().blocks.end() || it->second.file < 0) {
            VerifierViolation("MmFreePagesFromMdl of %p, which are not pages of MmAllocatePagesForMdlEx (freed twice?)",
                              pages);
            return;
        }
        if (it->second.tag != tag)
            VerifierViolation("pages tagged %s freed as %s", TagText(it->second.tag).c_str(), TagText(tag).c_str());
        freed = it->second;
        State().blocks.erase(it);
    }
    munmap(pages, freed.bytes + kPageBytes);
    close(freed.file);
}

bool MemoryFileOf(uintptr_t address, MemoryFilePlace* place) {
    const uintptr_t page = address & ~uintptr_t{kPageBytes - 1};
    Arena& arena = TheArena();
    auto* at = reinterpret_cast<unsigned char*>(page);
    if (at >= arena.base && at < arena.base + kArenaBytes) {
        *place = MemoryFilePlace{arena.file, static_cast<uint64_t>(at - arena.base), false};
        return true;
    }
    std::lock_guard lock(State().lock);
    auto it = State().blocks.upper_bound(address);
    if (it == State().blocks.begin()) return false;
    --it;
    if (it->second.file < 0 || address >= it->first + it->second.bytes) return false;
    *place = MemoryFilePlace{it->second.file, page - it->first, true};
    return true;
}

void FailNextPoolAllocations(int count) {
    std::lock_guard lock(State().lock);
    State().failNext = count;
}

}  // namespace nt
