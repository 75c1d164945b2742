#include "platform/nt/io.h"
#include "platform/nt/mdl.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"

namespace {

using PoolTest = KernelTest;

NTSTATUS LeakyEntry(DRIVER_OBJECT*, UNICODE_STRING*) {
    ExAllocatePoolWithTag(NonPagedPoolNx, 100, 'kaeL');  // "Leak", never freed
    void* kept = ExAllocatePoolWithTag(PagedPool, 8, 'peeK');
    ExFreePoolWithTag(kept, 'peeK');
    return STATUS_SUCCESS;
}

MDL* g_leakedPages = nullptr;
NTSTATUS PageLeakingEntry(DRIVER_OBJECT*, UNICODE_STRING*) {
    PHYSICAL_ADDRESS any{};
    g_leakedPages = MmAllocatePagesForMdlEx(any, any, any, 5000, MmCached, 0);
    return STATUS_SUCCESS;
}

TEST_F(PoolTest, UnloadingADriverThatStillHoldsPoolNamesTheTag) {
    DRIVER_OBJECT* driver = nt::LoadDriver("leaky", LeakyEntry);
    ASSERT_NE(driver, nullptr);
    auto held = nt::PoolHeldBy(driver);
    ASSERT_EQ(held.size(), 1u);
    nt::UnloadDriver(driver);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_NE(violations[0].find("leaky unloads holding pool: Leak(100 bytes)"), std::string::npos) << violations[0];
    ExFreePool(held[0].address);
}

// Pages of MmAllocatePagesForMdlEx are a memory file of their own, and still the driver's pool.
TEST_F(PoolTest, PagesADriverLeaksAreNamedAtItsUnload) {
    DRIVER_OBJECT* driver = nt::LoadDriver("pages", PageLeakingEntry);
    ASSERT_NE(g_leakedPages, nullptr);
    nt::UnloadDriver(driver);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_NE(violations[0].find("pages unloads holding pool:"), std::string::npos) << violations[0];
    EXPECT_NE(violations[0].find("Pags(8192 bytes)"), std::string::npos) << violations[0];
    MmFreePagesFromMdl(g_leakedPages);
    ExFreePool(g_leakedPages);
    EXPECT_EQ(violations.size(), 1u);
}

TEST_F(PoolTest, MisuseIsReported) {
    void* block = ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'tseT');
    ExFreePoolWithTag(block, 'gnrW');
    EXPECT_TRUE(violated("tag Wrng on a block tagged Test"));
    ExFreePool(block);
    EXPECT_TRUE(violated("not a pool block"));

    KIRQL old;
    KeRaiseIrql(DISPATCH_LEVEL, &old);
    void* paged = ExAllocatePoolWithTag(PagedPool, 16, 'egaP');
    KeLowerIrql(old);
    EXPECT_TRUE(violated("paged pool allocation (tag Page) at IRQL 2"));
    ExFreePool(paged);

    {
        nt::NoAllocationScope scope("a USB completion routine");
        void* inside = ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'tlpC');
        ExFreePool(inside);
    }
    EXPECT_TRUE(violated("pool allocation (tag Cplt) inside a USB completion routine"));
}

TEST_F(PoolTest, InjectedFailuresReturnNull) {
    nt::FailNextPoolAllocations(1);
    EXPECT_EQ(ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'liaF'), nullptr);
    void* next = ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'liaF');
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(nt::OverlapsPool(reinterpret_cast<uintptr_t>(next) + 8, 1));
    ExFreePool(next);
}

#if defined(__SANITIZE_ADDRESS__)
// A freed block waits in the pool's cache for reuse: it must stay poisoned there, as must the
// rest of a block's last page and the gap page after it.
TEST_F(PoolTest, UseAfterFreeAndOverrunStopTheRunUnderTheSanitizer) {
    auto* block = static_cast<volatile unsigned char*>(ExAllocatePoolWithTag(NonPagedPoolNx, 100, 'tseT'));
    block[99] = 1;
    EXPECT_DEATH(block[100] = 1, "use-after-poison");
    EXPECT_DEATH(block[4096 + 8] = 1, "use-after-poison");
    ExFreePool(const_cast<unsigned char*>(block));
    EXPECT_DEATH((void)block[0], "use-after-poison");

    // Blocks of that size come from freed pages again, fresh and fully usable.
    auto* again = static_cast<unsigned char*>(ExAllocatePoolWithTag(NonPagedPoolNx, 100, 'tseT'));
    EXPECT_EQ(again[0], 0xA5);
    EXPECT_EQ(again[99], 0xA5);
    ExFreePool(again);
}
#endif

}  // namespace
