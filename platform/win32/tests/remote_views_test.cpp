// Views of a program that lives in another Linux process: the machine allocates pages and maps
// them into the program's process, whose address space is a RemoteViews; the program (a forked
// child) applies each change, as received over a Unix socket with its file, to its ViewArena.
// The view is the kernel's pages both ways, ends exactly at them, and is gone when unmapped or
// when the process ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/mdl.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"
#include "platform/nt/windows_seam.h"
#include "platform/win32/machine_process.h"
#include "platform/win32/machine_remote_views.h"
#include "platform/win32/machine_services.h"
#include "platform/win32/view_arena.h"

namespace {

using win32::remote::ViewArena;
using win32::remote::ViewChange;

// What the test asks of the program, and its answer (one message each on a SOCK_SEQPACKET pair).
enum class Ask : uint32_t { Apply, Read, Write, Mapping, Faults, Pending, Exit };
struct Command {
    Ask ask;
    uint8_t value;
    uintptr_t address;
};
struct Answer {
    bool ok;
    uint8_t value;
    char perms[5];  // of the mapping holding the address, as /proc/self/maps shows them
    uintptr_t start, end;
};

// The mapping of this Linux process that holds `address`.
Answer MappingAt(uintptr_t address) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        uintptr_t start, end;
        char dash;
        std::string perms;
        fields >> std::hex >> start >> dash >> end >> perms;
        if (address < start || address >= end || perms.size() != 4) continue;
        Answer answer{true, 0, {}, start, end};
        std::memcpy(answer.perms, perms.c_str(), 5);
        return answer;
    }
    return Answer{false, 0, {}, 0, 0};
}

// Whether reading `address` kills a process: asked of a forked grandchild, so this one survives.
bool ReadFaults(uintptr_t address) {
    pid_t reader = fork();
    if (reader == 0) {
        signal(SIGSEGV, SIG_DFL);  // a sanitizer's handler would exit instead
        signal(SIGBUS, SIG_DFL);
        volatile uint8_t byte = *reinterpret_cast<volatile uint8_t*>(address);
        (void)byte;
        _exit(0);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    return WIFSIGNALED(status) && (WTERMSIG(status) == SIGSEGV || WTERMSIG(status) == SIGBUS);
}

// The program: reports its arena, then does what it is asked until told to exit.
[[noreturn]] void RunProgram(int control, int views) {
    ViewArena arena(16u << 20);
    const uintptr_t reach[2] = {arena.base(), arena.bytes()};
    if (send(control, reach, sizeof reach, 0) != sizeof reach) _exit(2);
    for (Command command; recv(control, &command, sizeof command, 0) == sizeof command;) {
        Answer answer{true, 0, {}, 0, 0};
        auto* at = reinterpret_cast<volatile uint8_t*>(command.address);
        switch (command.ask) {
            case Ask::Apply: {
                ViewChange change;
                answer.ok = ReceiveViewChange(views, &change) && arena.apply(change);
                break;
            }
            case Ask::Read: answer.value = *at; break;
            case Ask::Write: *at = command.value; break;
            case Ask::Mapping: answer = MappingAt(command.address); break;
            case Ask::Faults: answer.ok = ReadFaults(command.address); break;
            case Ask::Pending: {
                pollfd ready{views, POLLIN, 0};
                answer.ok = poll(&ready, 1, 0) == 1;
                break;
            }
            case Ask::Exit: _exit(arena.viewCount() == 0 ? 0 : 3);
        }
        if (send(control, &answer, sizeof answer, 0) != sizeof answer) _exit(2);
    }
    _exit(2);
}

class RemoteViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        int control_pair[2], views_pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, control_pair), 0);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, views_pair), 0);
        // Before the machine starts: the program is a copy of a process with one thread.
        program_ = fork();
        ASSERT_GE(program_, 0);
        if (program_ == 0) {
            close(control_pair[0]);
            close(views_pair[0]);
            RunProgram(control_pair[1], views_pair[1]);
        }
        close(control_pair[1]);
        close(views_pair[1]);
        control_ = control_pair[0];
        views_ = views_pair[0];
        timeval patience{10, 0};  // a program that hangs fails the test instead of stalling it
        setsockopt(control_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        uintptr_t reach[2];
        ASSERT_EQ(recv(control_, reach, sizeof reach, 0), static_cast<ssize_t>(sizeof reach));
        arenaBase_ = reach[0];
        arenaBytes_ = reach[1];
    }
    void TearDown() override {
        if (program_ <= 0) return;
        close(views_);
        Command exit{Ask::Exit, 0, 0};
        send(control_, &exit, sizeof exit, MSG_NOSIGNAL);
        close(control_);
        int status = 0;
        ASSERT_EQ(waitpid(program_, &status, 0), program_);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ended with " << status;
    }

    Answer ask(Ask what, uintptr_t address = 0, uint8_t value = 0) {
        Command command{what, value, address};
        Answer answer{false, 0, {}, 0, 0};
        if (send(control_, &command, sizeof command, MSG_NOSIGNAL) != sizeof command ||
            recv(control_, &answer, sizeof answer, 0) != sizeof answer)
            ADD_FAILURE() << "the program did not answer";
        return answer;
    }

    pid_t program_ = -1;
    int control_ = -1;
    int views_ = -1;
    uintptr_t arenaBase_ = 0;
    size_t arenaBytes_ = 0;
};

TEST_F(RemoteViewsTest, AViewInAnotherLinuxProcessIsExactlyThePagesMappedAndGoesWithItsProcess) {
    const uint64_t seed = machine::testing::Seed(27);
    machine::SimulatedScheduler sim(seed);
    nt::VerifierHandler previous =
        nt::SetVerifierHandler([seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; });
    win32::MachineServices services;
    win32::sys::InstallServices(&services);
    auto views = std::make_shared<win32::remote::RemoteViews>(arenaBase_, arenaBytes_, [this](ViewChange change) {
        EXPECT_TRUE(win32::remote::SendViewChange(views_, change));
        if (change.mapped) close(change.file);
    });

    PHYSICAL_ADDRESS any{};
    MDL* pages = MmAllocatePagesForMdlEx(any, any, any, 3 * PAGE_SIZE, MmCached, MM_ALLOCATE_FULLY_REQUIRED);
    ASSERT_NE(pages, nullptr);
    auto* kernel = static_cast<uint8_t*>(MmGetSystemAddressForMdlSafe(pages, NormalPagePriority));
    const size_t bytes = 3 * PAGE_SIZE;
    kernel[0] = 0x11;
    kernel[bytes - 1] = 0x22;
    void* pool = ExAllocatePoolWithTag(NonPagedPoolNx, 2 * PAGE_SIZE, 'tseT');  // whole pages of pool
    MDL* pool_mdl = IoAllocateMdl(pool, 2 * PAGE_SIZE, FALSE, FALSE, nullptr);
    MmBuildMdlForNonPagedPool(pool_mdl);

    uintptr_t view = 0;
    {
        win32::UserProcess program("program", {}, views);
        win32::UserProcess::Scope in_program(program);
        PVOID mapped;
        ASSERT_EQ(MapIntoCurrentProcess(pages, &mapped), STATUS_SUCCESS);
        view = reinterpret_cast<uintptr_t>(mapped);
        EXPECT_EQ(view, arenaBase_) << "first fit in an empty arena";
        ASSERT_TRUE(ask(Ask::Apply).ok);

        // The same pages both ways.
        EXPECT_EQ(ask(Ask::Read, view).value, 0x11);
        EXPECT_EQ(ask(Ask::Read, view + bytes - 1).value, 0x22);
        ask(Ask::Write, view + 5000, 0x33);
        EXPECT_EQ(kernel[5000], 0x33);

        // Exactly those pages: one shared mapping of them, and the arena's inaccessible
        // reservation right after, which a read cannot cross (the check itself is shown able to
        // tell by a read inside the view).
        Answer mapping = ask(Ask::Mapping, view);
        EXPECT_STREQ(mapping.perms, "rw-s");
        EXPECT_EQ(mapping.start, view);
        EXPECT_EQ(mapping.end, view + bytes);
        EXPECT_STREQ(ask(Ask::Mapping, view + bytes).perms, "---p");
        EXPECT_TRUE(ask(Ask::Faults, view + bytes).ok) << "the program reads past its view";
        EXPECT_FALSE(ask(Ask::Faults, view + bytes - 1).ok);

        // Pool is never handed to the program: the view raises and nothing is sent.
        EXPECT_EQ(MapIntoCurrentProcess(pool_mdl, &mapped), STATUS_INSUFFICIENT_RESOURCES);
        EXPECT_FALSE(ask(Ask::Pending).ok) << "a change was sent for a pool block";

        MmUnmapLockedPages(reinterpret_cast<PVOID>(view), pages);
        ASSERT_TRUE(ask(Ask::Apply).ok);
        EXPECT_STREQ(ask(Ask::Mapping, view).perms, "---p") << "the unmapped view left a hole or stayed";
        EXPECT_TRUE(ask(Ask::Faults, view).ok);

        // Mapped again and left for the process's end.
        ASSERT_EQ(MapIntoCurrentProcess(pages, &mapped), STATUS_SUCCESS);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(mapped), view) << "first fit reuses the freed range";
        ASSERT_TRUE(ask(Ask::Apply).ok);
        EXPECT_EQ(ask(Ask::Read, view + 5000).value, 0x33);
    }
    ASSERT_TRUE(ask(Ask::Apply).ok) << "the process's end sent no unmap";
    EXPECT_STREQ(ask(Ask::Mapping, view).perms, "---p");
    EXPECT_FALSE(ask(Ask::Pending).ok) << "more than one unmap";
    EXPECT_EQ(views->viewCount(), 0u);

    IoFreeMdl(pool_mdl);
    ExFreePool(pool);
    MmFreePagesFromMdl(pages);
    ExFreePool(pages);
    win32::sys::InstallServices(nullptr);
    nt::SetVerifierHandler(previous);
}

// Placement on the machine's side: first fit, page-granular, one change per placement and
// removal, and a view that does not fit is not placed.
TEST(RemoteViews, PlaceFirstFitInThePagesOfTheArena) {
    constexpr size_t kPage = 4096;
    const uintptr_t base = 0x7f0000000000;
    std::vector<ViewChange> sent;
    win32::remote::RemoteViews views(base, 8 * kPage, [&sent](ViewChange change) {
        sent.push_back(change);
        if (change.mapped) close(change.file);
    });
    int file = memfd_create("test-view", MFD_CLOEXEC);
    ASSERT_GE(file, 0);
    EXPECT_EQ(views.map(file, 0, 3 * kPage), base);
    EXPECT_EQ(views.map(file, kPage, 2 * kPage), base + 3 * kPage);
    EXPECT_EQ(views.map(file, 0, 4 * kPage), 0u) << "three pages are left";
    EXPECT_EQ(views.map(file, 0, kPage + 1), 0u) << "not whole pages";
    EXPECT_EQ(views.map(file, 1, kPage), 0u) << "not at a page of the file";
    views.unmap(base, 3 * kPage);
    views.unmap(base, 3 * kPage);  // no longer there: nothing happens
    EXPECT_EQ(views.map(file, 0, 2 * kPage), base) << "the first gap that holds it";
    EXPECT_EQ(views.map(file, 0, 3 * kPage), base + 5 * kPage);
    EXPECT_EQ(views.viewCount(), 3u);
    close(file);

    ASSERT_EQ(sent.size(), 5u);
    EXPECT_TRUE(sent[1].mapped);
    EXPECT_EQ(sent[1].offset, kPage);
    EXPECT_EQ(sent[1].bytes, 2 * kPage);
    EXPECT_NE(sent[1].file, file) << "the change owns a duplicate of the file";
    EXPECT_FALSE(sent[2].mapped);
    EXPECT_EQ(sent[2].address, base);
    EXPECT_EQ(sent[2].file, -1);

    // A reported arena that is not whole pages or wraps holds nothing.
    win32::remote::RemoteViews wrapping(~uintptr_t{0} - kPage + 1, 4 * kPage, [](ViewChange) { ADD_FAILURE(); });
    EXPECT_EQ(wrapping.map(0, 0, kPage), 0u);
}

// The program's arena maps only inside itself and never over a view; what it refuses changes
// nothing, and a removed view leaves the reservation, not a hole.
TEST(ViewArena, MapsWholePagesInsideItselfAndNeverOverAView) {
    constexpr size_t kPage = 4096;
    ViewArena arena(16 * kPage);
    int file = memfd_create("test-view", MFD_CLOEXEC);
    ASSERT_GE(file, 0);
    ASSERT_EQ(ftruncate(file, 8 * kPage), 0);
    const uintptr_t base = arena.base();
    ASSERT_TRUE(arena.map(base + 4 * kPage, file, 0, 4 * kPage));
    const struct {
        const char* what;
        uintptr_t address;
        uint64_t offset;
        size_t bytes;
    } refused[] = {
        {"overlapping the view's start", base + 2 * kPage, 0, 3 * kPage},
        {"overlapping the view's end", base + 7 * kPage, 0, 2 * kPage},
        {"covering the view", base, 0, 16 * kPage},
        {"past the arena's end", base + 14 * kPage, 0, 3 * kPage},
        {"before the arena", base - kPage, 0, kPage},
        {"a size that wraps", base + kPage, 0, ~size_t{0} - kPage + 1},
        {"not at a page", base + 100, 0, kPage},
        {"not whole pages", base, 0, 100},
        {"not at a page of the file", base, 10, kPage},
        {"empty", base, 0, 0},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(arena.map(r.address, file, r.offset, r.bytes));
    }
    EXPECT_EQ(arena.viewCount(), 1u);
    EXPECT_STREQ(MappingAt(base + 4 * kPage).perms, "rw-s") << "a refused placement changed the view";
    EXPECT_STREQ(MappingAt(base + 3 * kPage).perms, "---p");
    EXPECT_EQ(MappingAt(base + 3 * kPage).start, base) << "a refused placement changed the reservation";

    EXPECT_FALSE(arena.unmap(base + 4 * kPage, kPage)) << "only a view as it was made is removed";
    EXPECT_FALSE(arena.unmap(base, kPage));
    EXPECT_TRUE(arena.unmap(base + 4 * kPage, 4 * kPage));
    const Answer after = MappingAt(base + 4 * kPage);
    EXPECT_STREQ(after.perms, "---p");
    EXPECT_EQ(arena.viewCount(), 0u);
    close(file);
}

// A change travels whole on a stream socket, its file with it; what is not a well-formed change
// is refused.
TEST(ViewChangeMessages, CarryTheFileAndRefuseMalformedRecords) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    int file = memfd_create("test-view", MFD_CLOEXEC);
    ASSERT_EQ(ftruncate(file, 4096), 0);
    ASSERT_TRUE(win32::remote::SendViewChange(pair[0], ViewChange{true, 0x7f0000001000, 4096, 0, file}));
    ViewChange got{};
    ASSERT_TRUE(win32::remote::ReceiveViewChange(pair[1], &got));
    EXPECT_TRUE(got.mapped);
    EXPECT_EQ(got.address, 0x7f0000001000u);
    EXPECT_EQ(got.bytes, 4096u);
    ASSERT_GE(got.file, 0);
    EXPECT_NE(got.file, file);
    void* shown = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, got.file, 0);
    ASSERT_NE(shown, MAP_FAILED);
    static_cast<char*>(shown)[1] = 'v';
    char byte = 0;
    EXPECT_EQ(pread(file, &byte, 1, 1), 1);
    EXPECT_EQ(byte, 'v') << "the received file is another";
    munmap(shown, 4096);
    close(got.file);

    ASSERT_TRUE(win32::remote::SendViewChange(pair[0], ViewChange{false, 0x7f0000001000, 4096, 0, -1}));
    ASSERT_TRUE(win32::remote::ReceiveViewChange(pair[1], &got));
    EXPECT_FALSE(got.mapped);
    EXPECT_EQ(got.file, -1);

    // A map record without its file, and one cut short by the sender's end.
    const uint32_t map_record[8] = {1, 0, 0x1000, 0, 4096, 0, 0, 0};
    ASSERT_EQ(send(pair[0], map_record, sizeof map_record, 0), static_cast<ssize_t>(sizeof map_record));
    EXPECT_FALSE(win32::remote::ReceiveViewChange(pair[1], &got));
    ASSERT_EQ(send(pair[0], map_record, 12, 0), 12);
    close(pair[0]);
    EXPECT_FALSE(win32::remote::ReceiveViewChange(pair[1], &got));
    close(pair[1]);
    close(file);
}

}  // namespace
