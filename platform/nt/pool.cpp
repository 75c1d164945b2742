#include "platform/nt/pool.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/nt/io.h"
#include "platform/nt/irql.h"
#include "platform/nt/verifier.h"

namespace {

struct Allocation {
    ULONG tag;
    SIZE_T bytes;
    const DRIVER_OBJECT* owner;
};

constexpr unsigned char kFreshFill = 0xA5;  // fresh pool is not zeroed; this makes reliance visible

std::mutex g_pool_lock;
std::map<uintptr_t, Allocation> g_blocks;  // by start address
int g_fail_next = 0;

}  // namespace

PVOID ExAllocatePoolWithTag(POOL_TYPE type, SIZE_T bytes, ULONG tag) {
    if (const char* scope = nt::NoAllocationScope::active())
        nt::VerifierViolation("pool allocation (tag %s) inside %s", nt::TagText(tag).c_str(), scope);
    if (type == PagedPool && KeGetCurrentIrql() > APC_LEVEL)
        nt::VerifierViolation("paged pool allocation (tag %s) at IRQL %u", nt::TagText(tag).c_str(), KeGetCurrentIrql());
    {
        std::lock_guard lock(g_pool_lock);
        if (g_fail_next > 0) {
            --g_fail_next;
            return nullptr;
        }
    }
    void* block = std::aligned_alloc(16, (bytes + 15) / 16 * 16 + 16);
    if (block == nullptr) return nullptr;
    std::memset(block, kFreshFill, bytes);
    std::lock_guard lock(g_pool_lock);
    g_blocks[reinterpret_cast<uintptr_t>(block)] = {tag, bytes, nt::CurrentDriver()};
    return block;
}

static void FreeBlock(PVOID block, const ULONG* expected_tag) {
    if (block == nullptr) {
        nt::VerifierViolation("ExFreePool of a null pointer");
        return;
    }
    {
        std::lock_guard lock(g_pool_lock);
        auto it = g_blocks.find(reinterpret_cast<uintptr_t>(block));
        if (it == g_blocks.end()) {
            nt::VerifierViolation("ExFreePool of %p, which is not a pool block (freed twice?)", block);
            return;
        }
        if (expected_tag != nullptr && *expected_tag != it->second.tag) {
            nt::VerifierViolation("ExFreePoolWithTag with tag %s on a block tagged %s",
                                  nt::TagText(*expected_tag).c_str(), nt::TagText(it->second.tag).c_str());
        }
        g_blocks.erase(it);
    }
    std::free(block);
}

void ExFreePoolWithTag(PVOID block, ULONG tag) { FreeBlock(block, &tag); }
void ExFreePool(PVOID block) { FreeBlock(block, nullptr); }

namespace nt {

std::vector<PoolBlock> PoolHeldBy(const DRIVER_OBJECT* driver) {
    std::lock_guard lock(g_pool_lock);
    std::vector<PoolBlock> held;
    for (const auto& [address, a] : g_blocks)
        if (a.owner == driver) held.push_back({reinterpret_cast<PVOID>(address), a.tag, a.bytes});
    return held;
}

std::string TagText(ULONG tag) {
    std::string text(4, ' ');
    std::memcpy(text.data(), &tag, 4);
    return text;
}

bool OverlapsPool(uintptr_t address, size_t bytes) {
    std::lock_guard lock(g_pool_lock);
    auto it = g_blocks.upper_bound(address);
    if (it != g_blocks.end() && it->first < address + bytes) return true;
    if (it == g_blocks.begin()) return false;
    --it;
    return it->first + it->second.bytes > address;
}

void FailNextPoolAllocations(int count) {
    std::lock_guard lock(g_pool_lock);
    g_fail_next = count;
}

}  // namespace nt
