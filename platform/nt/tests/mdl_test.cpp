/*
 * Maps blocks of nonpaged pool into a process through an MDL and checks that the view shares the
 * block's memory, yet counts as user memory while the block does not. The first test unmaps the
 * view by hand, from the wrong process and then the right one; the second lets the process end
 * with the view in place. A view belongs to the process that is current when it is made, so
 * ProcessScope surrounds the mapping.
 */
#include <cstring>

#include "platform/nt/mdl.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"
#include "platform/nt/user_memory.h"

namespace {

using MdlTest = KernelTest;

TEST_F(MdlTest, AUserViewIsTheSameMemoryAtAnotherAddressAndUserMemoryForCopies) {
    auto* block = static_cast<uint8_t*>(ExAllocatePoolWithTag(NonPagedPoolNx, 56, 'tsTM'));
    std::memset(block, 0, 56);
    MDL* mdl = IoAllocateMdl(block, 56, FALSE, FALSE, nullptr);
    MmBuildMdlForNonPagedPool(mdl);
    // Nonpaged pool already has a kernel address, so a kernel mapping gives back the block itself.
    EXPECT_EQ(MmMapLockedPagesSpecifyCache(mdl, KernelMode, MmCached, nullptr, FALSE, NormalPagePriority), block);

    nt::Process app("app");
    uint8_t* view;
    {
        nt::ProcessScope in_app(app);
        view = static_cast<uint8_t*>(MmMapLockedPagesSpecifyCache(mdl, UserMode, MmCached, nullptr, FALSE, NormalPagePriority));
    }
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view, block);
    view[10] = 0x5A;
    EXPECT_EQ(block[10], 0x5A);
    block[20] = 0xC3;
    EXPECT_EQ(view[20], 0xC3);

    // The view is user memory; the block itself is not.
    uint8_t copy = 0;
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(view + 20), 1), STATUS_SUCCESS);
    EXPECT_EQ(copy, 0xC3);
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(block + 20), 1), STATUS_ACCESS_VIOLATION);

    // No process scope here, so this must be reported and leave the view mapped for the proper
    // unmap below.
    MmUnmapLockedPages(view, mdl);
    EXPECT_TRUE(violated("outside the process the view was made in"));
    // Emptied so that the next check sees just what the correct unmap reports.
    violations.clear();
    {
        nt::ProcessScope in_app(app);
        MmUnmapLockedPages(view, mdl);
    }
    EXPECT_TRUE(violations.empty());
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(view + 20), 1), STATUS_ACCESS_VIOLATION);
    IoFreeMdl(mdl);
    ExFreePool(block);
}

TEST_F(MdlTest, AProcessThatEndsWithViewsLeavesThemUnmapped) {
    auto* block = static_cast<uint8_t*>(ExAllocatePoolWithTag(NonPagedPoolNx, 65536, 'tsTM'));
    MDL* mdl = IoAllocateMdl(block, 65536, FALSE, FALSE, nullptr);
    MmBuildMdlForNonPagedPool(mdl);
    uint8_t* view;
    {
        nt::Process host("host");
        // Declared after the process, so it is destroyed first and the process is no longer
        // current when it ends.
        nt::ProcessScope in_host(host);
        view = static_cast<uint8_t*>(MmMapLockedPagesSpecifyCache(mdl, UserMode, MmCached, nullptr, FALSE, NormalPagePriority));
        ASSERT_NE(view, nullptr);
        // The last of the 65536 bytes, so the write shows that the view covers the whole block.
        view[65535] = 1;
    }
    uint8_t copy;
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(view), 1), STATUS_ACCESS_VIOLATION);
    // The write outlives the view because the memory is the pool block's.
    EXPECT_EQ(block[65535], 1);
    IoFreeMdl(mdl);
    ExFreePool(block);
}

}  // namespace
