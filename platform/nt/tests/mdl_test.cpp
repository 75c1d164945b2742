#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/nt/io_manager.h"
#include "platform/nt/mdl.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"
#include "platform/nt/user_address_space.h"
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

// The address space of a process in another Linux process, as the tests see it: it records what
// it is asked to place and remove, and keeps a copy of each file it was shown.
class RecordingAddressSpace final : public nt::UserAddressSpace {
public:
    struct Placement {
        int file;  // ours (a duplicate)
        uint64_t offset;
        size_t bytes;
        uintptr_t address;
    };
    ~RecordingAddressSpace() override {
        for (const Placement& p : placements) close(p.file);
    }
    uintptr_t map(int file, uint64_t offset, size_t bytes) override {
        if (full) return 0;
        uintptr_t address = kFirstAddress + placements.size() * 0x100000;
        placements.push_back({fcntl(file, F_DUPFD_CLOEXEC, 0), offset, bytes, address});
        return address;
    }
    void unmap(uintptr_t address, size_t bytes) override { unmaps.push_back({address, bytes}); }

    static constexpr uintptr_t kFirstAddress = 0x7e5500000000;  // the program's, never touched here
    bool full = false;
    std::vector<Placement> placements;
    std::vector<std::pair<uintptr_t, size_t>> unmaps;
};

// Mappings of page allocations' memory files in this Linux process (the machine's own).
size_t MappingsOfPageFiles() {
    std::ifstream maps("/proc/self/maps");
    size_t count = 0;
    for (std::string line; std::getline(maps, line);) count += line.find("/memfd:machine-pages") != std::string::npos;
    return count;
}

// A process outside the machine is given exactly the pages of the allocation: their own file,
// sealed at their size, from its start. The machine maps nothing for it, and each view is
// removed there once, by MmUnmapLockedPages or by the process's end.
TEST_F(MdlTest, AViewInAProcessOutsideTheMachineIsPlacedThereAsThePagesOwnFile) {
    MDL* mdl = WholePages(3 * PAGE_SIZE - 100);
    ASSERT_NE(mdl, nullptr);
    auto* kernel = static_cast<uint8_t*>(MmGetSystemAddressForMdlSafe(mdl, NormalPagePriority));
    const size_t machine_mappings = MappingsOfPageFiles();
    auto space = std::make_shared<RecordingAddressSpace>();
    {
        nt::Process program("program");
        program.setAddressSpace(space);
        nt::ProcessScope in_program(program);
        PVOID view;
        ASSERT_EQ(MapIntoCurrentProcess(mdl, &view), STATUS_SUCCESS);
        ASSERT_EQ(space->placements.size(), 1u);
        const auto placed = space->placements[0];
        EXPECT_EQ(reinterpret_cast<uintptr_t>(view), placed.address);
        EXPECT_EQ(placed.offset, 0u);
        EXPECT_EQ(placed.bytes, 3u * PAGE_SIZE);
        EXPECT_EQ(MappingsOfPageFiles(), machine_mappings) << "the machine mapped the program's view itself";

        struct stat file;
        ASSERT_EQ(fstat(placed.file, &file), 0);
        EXPECT_EQ(file.st_size, 3 * PAGE_SIZE) << "the file holds more than the allocation";
        const int seals = fcntl(placed.file, F_GET_SEALS);
        EXPECT_EQ(seals & (F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL), F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL);
        EXPECT_NE(ftruncate(placed.file, PAGE_SIZE), 0) << "a program could pull pages from under the kernel";
        // The file is the kernel's pages, both ways.
        auto* other = static_cast<uint8_t*>(mmap(nullptr, placed.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, placed.file, 0));
        ASSERT_NE(other, MAP_FAILED);
        kernel[3 * PAGE_SIZE - 1] = 0x6B;
        other[5] = 0x70;
        EXPECT_EQ(other[3 * PAGE_SIZE - 1], 0x6B);
        EXPECT_EQ(kernel[5], 0x70);
        munmap(other, placed.bytes);

        MmUnmapLockedPages(view, mdl);
        ASSERT_EQ(space->unmaps.size(), 1u);
        EXPECT_EQ(space->unmaps[0], std::make_pair(placed.address, placed.bytes));
        EXPECT_EQ(program.viewCount(), 0u);

        ASSERT_EQ(MapIntoCurrentProcess(mdl, &view), STATUS_SUCCESS);  // left for the process's end
        EXPECT_EQ(MappingsOfPageFiles(), machine_mappings);
    }
    ASSERT_EQ(space->unmaps.size(), 2u);
    EXPECT_EQ(space->unmaps[1], std::make_pair(space->placements[1].address, size_t{3 * PAGE_SIZE}));
    EXPECT_TRUE(violations.empty());
    FreeWholePages(mdl);
}

// What cannot become a view in a process outside the machine raises, as a view that cannot be
// made does, and asks nothing of its address space: a pool block (its file holds all of the
// kernel's pool), a full address space, an injected failure.
TEST_F(MdlTest, AViewThatCannotBePlacedOutsideTheMachineRaises) {
    const struct {
        const char* what;
        bool poolBlock, full, injected;
        size_t placements;  // asked of the address space
    } cases[] = {
        {"a pool block of whole pages", true, false, false, 0},
        {"no room left in the program", false, true, false, 0},
        {"an injected failure", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        violations.clear();
        void* pool = c.poolBlock ? ExAllocatePoolWithTag(NonPagedPoolNx, 2 * PAGE_SIZE, 'tsTM') : nullptr;
        MDL* mdl = pool != nullptr ? IoAllocateMdl(pool, 2 * PAGE_SIZE, FALSE, FALSE, nullptr) : WholePages(2 * PAGE_SIZE);
        ASSERT_NE(mdl, nullptr);
        if (pool != nullptr) MmBuildMdlForNonPagedPool(mdl);
        auto space = std::make_shared<RecordingAddressSpace>();
        space->full = c.full;
        {
            nt::Process program("program");
            program.setAddressSpace(space);
            nt::ProcessScope in_program(program);
            if (c.injected) nt::FailNextUserViews(1);
            PVOID view = reinterpret_cast<PVOID>(1);
            EXPECT_EQ(MapIntoCurrentProcess(mdl, &view), STATUS_INSUFFICIENT_RESOURCES);
            EXPECT_EQ(view, nullptr);
            EXPECT_EQ(program.viewCount(), 0u);
        }
        EXPECT_EQ(space->placements.size(), c.placements);
        EXPECT_TRUE(space->unmaps.empty());
        EXPECT_TRUE(violations.empty());
        if (pool != nullptr) {
            IoFreeMdl(mdl);
            ExFreePool(pool);
        } else {
            FreeWholePages(mdl);
        }
    }
}

// The kernel's mapping of a page allocation ends at its last page: the next is inaccessible, so
// an overrun faults instead of reaching other memory. The pages are freed only as pages.
TEST_F(MdlTest, PagesOfTheirOwnEndAtTheirLastPageAndAreFreedOnlyAsPages) {
    MDL* mdl = WholePages(PAGE_SIZE);
    ASSERT_NE(mdl, nullptr);
    auto* kernel = static_cast<char*>(MmGetSystemAddressForMdlSafe(mdl, NormalPagePriority));
    char copy;
    iovec local{&copy, 1}, remote{kernel + PAGE_SIZE, 1};
    EXPECT_EQ(process_vm_readv(getpid(), &local, 1, &remote, 1, 0), -1) << "the page after the pages is readable";
    remote.iov_base = kernel + PAGE_SIZE - 1;
    EXPECT_EQ(process_vm_readv(getpid(), &local, 1, &remote, 1, 0), 1);

    ExFreePool(kernel);
    EXPECT_TRUE(violated("pages of MmAllocatePagesForMdlEx (MmFreePagesFromMdl frees them)"));
    FreeWholePages(mdl);
    EXPECT_EQ(process_vm_readv(getpid(), &local, 1, &remote, 1, 0), -1) << "freed pages are still mapped";
}

}  // namespace
