#include <cstring>

#include "platform/nt/io_manager.h"
#include "platform/nt/mdl.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"
#include "platform/nt/user_memory.h"
#include "platform/nt/windows_seam.h"

namespace {

using MdlTest = KernelTest;

PHYSICAL_ADDRESS Physical(LONGLONG address) {
    PHYSICAL_ADDRESS physical;
    physical.QuadPart = address;
    return physical;
}

MDL* WholePages(SIZE_T bytes) {
    return MmAllocatePagesForMdlEx(Physical(0), Physical(-1), Physical(0), bytes, MmCached, MM_ALLOCATE_FULLY_REQUIRED);
}

void FreeWholePages(MDL* mdl) {
    MmFreePagesFromMdl(mdl);
    ExFreePool(mdl);
}

TEST_F(MdlTest, AUserViewIsTheSameMemoryAtAnotherAddressAndUserMemoryForCopies) {
    MDL* mdl = WholePages(56);
    ASSERT_NE(mdl, nullptr);
    EXPECT_EQ(MmGetMdlByteCount(mdl), PAGE_SIZE);  // whole pages, zeroed
    auto* block = static_cast<uint8_t*>(MmGetSystemAddressForMdlSafe(mdl, NormalPagePriority));
    for (ULONG i = 0; i < PAGE_SIZE; ++i) ASSERT_EQ(block[i], 0) << i;
    EXPECT_EQ(MmMapLockedPagesSpecifyCache(mdl, KernelMode, MmCached, nullptr, FALSE, NormalPagePriority), block);

    nt::Process app("app");
    uint8_t* view;
    {
        nt::ProcessScope in_app(app);
        PVOID mapped;
        ASSERT_EQ(MapIntoCurrentProcess(mdl, &mapped), STATUS_SUCCESS);
        view = static_cast<uint8_t*>(mapped);
    }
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

    MmUnmapLockedPages(view, mdl);
    EXPECT_TRUE(violated("outside the process the view was made in"));
    violations.clear();
    {
        nt::ProcessScope in_app(app);
        MmUnmapLockedPages(view, mdl);
    }
    EXPECT_TRUE(violations.empty());
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(view + 20), 1), STATUS_ACCESS_VIOLATION);
    FreeWholePages(mdl);
}

TEST_F(MdlTest, AProcessThatEndsWithViewsLeavesThemUnmapped) {
    MDL* mdl = WholePages(65536);
    ASSERT_NE(mdl, nullptr);
    auto* block = static_cast<uint8_t*>(MmGetSystemAddressForMdlSafe(mdl, NormalPagePriority));
    uint8_t* view;
    PEPROCESS object;
    {
        nt::Process host("host");
        nt::ProcessScope in_host(host);
        object = PsGetCurrentProcess();
        ObReferenceObject(object);
        PVOID mapped;
        ASSERT_EQ(MapIntoCurrentProcess(mdl, &mapped), STATUS_SUCCESS);
        view = static_cast<uint8_t*>(mapped);
        view[65535] = 1;
        EXPECT_FALSE(ProcessHasEnded(object));
    }
    // The referenced process object outlives the process and says it ended.
    EXPECT_TRUE(ProcessHasEnded(object));
    ObDereferenceObject(object);
    uint8_t copy;
    EXPECT_EQ(nt::CopyFromUser(&copy, reinterpret_cast<uint64_t>(view), 1), STATUS_ACCESS_VIOLATION);
    EXPECT_EQ(block[65535], 1);
    FreeWholePages(mdl);
    EXPECT_TRUE(violations.empty());
}

// A user view covers whole pages: only pages that hold nothing but the described memory may be
// mapped into a process. A pool block smaller than its pages shares them with other allocations.
TEST_F(MdlTest, OnlyPagesOfTheirOwnMayBeMappedIntoUserMode) {
    nt::Process app("app");
    nt::ProcessScope in_app(app);
    const struct {
        const char* what;
        SIZE_T poolBytes;  // 0: MmAllocatePagesForMdlEx
        ULONG offset, length;
        bool allowed;
    } cases[] = {
        {"pages of their own", 0, 0, 3 * PAGE_SIZE, true},
        {"a pool block of two whole pages", 2 * PAGE_SIZE, 0, 2 * PAGE_SIZE, true},
        {"a 56-byte pool block", 56, 0, 56, false},
        {"a pool block one byte over a page", PAGE_SIZE + 1, 0, PAGE_SIZE + 1, false},
        {"whole pages described from inside", 2 * PAGE_SIZE, 16, PAGE_SIZE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        violations.clear();
        void* pool = c.poolBytes != 0 ? ExAllocatePoolWithTag(NonPagedPoolNx, c.poolBytes, 'tsTM') : nullptr;
        MDL* mdl = pool != nullptr ? IoAllocateMdl(static_cast<char*>(pool) + c.offset, c.length, FALSE, FALSE, nullptr)
                                   : WholePages(c.length);
        ASSERT_NE(mdl, nullptr);
        if (pool != nullptr) MmBuildMdlForNonPagedPool(mdl);
        PVOID view;
        ASSERT_EQ(MapIntoCurrentProcess(mdl, &view), STATUS_SUCCESS);
        EXPECT_EQ(violated("would expose the other allocations that share its pages"), !c.allowed);
        MmUnmapLockedPages(view, mdl);
        if (pool != nullptr) {
            IoFreeMdl(mdl);
            ExFreePool(pool);
        } else {
            FreeWholePages(mdl);
        }
    }
}

// MmMapLockedPagesSpecifyCache with UserMode raises when the view cannot be made: inside
// exception protection the caller gets the status, outside it the machine stops.
TEST_F(MdlTest, AUserViewThatCannotBeMadeRaises) {
    nt::Process app("app");
    nt::ProcessScope in_app(app);
    MDL* mdl = WholePages(PAGE_SIZE);
    ASSERT_NE(mdl, nullptr);

    nt::FailNextUserViews(1);
    PVOID view = reinterpret_cast<PVOID>(1);
    EXPECT_EQ(MapIntoCurrentProcess(mdl, &view), STATUS_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(app.viewCount(), 0u);
    EXPECT_TRUE(violations.empty());

    // Unprotected: a stop even when the view could be made, and when it cannot.
    view = MmMapLockedPagesSpecifyCache(mdl, UserMode, MmCached, nullptr, FALSE, NormalPagePriority);
    EXPECT_TRUE(violated("UserMode) outside exception protection"));
    ASSERT_NE(view, nullptr);
    MmUnmapLockedPages(view, mdl);
    violations.clear();
    nt::FailNextUserViews(1);
    EXPECT_EQ(MmMapLockedPagesSpecifyCache(mdl, UserMode, MmCached, nullptr, FALSE, NormalPagePriority), nullptr);
    EXPECT_TRUE(violated("raised in kernel mode outside exception protection"));
    FreeWholePages(mdl);
}

// A tiny wrong driver that gives the caller a view of a small pool block, as the core once
// did with its status block: the machine stops it at the mapping.
struct SmallBlockMapper {
    static inline void* block = nullptr;
    static inline MDL* mdl = nullptr;

    static NTSTATUS Dispatch(DEVICE_OBJECT*, IRP* irp) {
        NTSTATUS status = STATUS_SUCCESS;
        if (IoGetCurrentIrpStackLocation(irp)->MajorFunction == IRP_MJ_DEVICE_CONTROL) {
            block = ExAllocatePoolWithTag(NonPagedPoolNx, 56, 'gnrW');
            mdl = IoAllocateMdl(block, 56, FALSE, FALSE, nullptr);
            MmBuildMdlForNonPagedPool(mdl);
            PVOID view;
            status = MapIntoCurrentProcess(mdl, &view);
            if (NT_SUCCESS(status)) MmUnmapLockedPages(view, mdl);
            IoFreeMdl(mdl);
            ExFreePoolWithTag(block, 'gnrW');
        }
        irp->IoStatus.Status = status;
        irp->IoStatus.Information = 0;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return status;
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        for (UCHAR major : {IRP_MJ_CREATE, IRP_MJ_CLEANUP, IRP_MJ_CLOSE, IRP_MJ_DEVICE_CONTROL})
            driver->MajorFunction[major] = Dispatch;
        return STATUS_SUCCESS;
    }
};

TEST_F(MdlTest, ADriverThatMapsASmallPoolBlockIntoUserModeIsStopped) {
    DRIVER_OBJECT* driver = nt::LoadDriver("wrong", SmallBlockMapper::Entry);
    DEVICE_OBJECT* device;
    ASSERT_EQ(IoCreateDevice(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device), STATUS_SUCCESS);
    {
        nt::Process app("app");
        nt::ProcessScope in_app(app);
        HANDLE file;
        ASSERT_EQ(nt::OpenDevice(device, GENERIC_READ | GENERIC_WRITE, &file), STATUS_SUCCESS);
        ULONG_PTR information;
        nt::DeviceIoControl(file, CTL_CODE(0x22, 1, METHOD_BUFFERED, FILE_ANY_ACCESS), 0, 0, 0, 0, &information);
        nt::CloseHandle(file);
    }
    EXPECT_TRUE(violated("would expose the other allocations that share its pages"));
    IoDeleteDevice(device);
    nt::UnloadDriver(driver);
}

}  // namespace
