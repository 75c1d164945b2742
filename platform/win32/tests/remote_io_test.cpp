// Reads, writes and messages of programs in their own Linux processes: an overlapped read's end
// is in the caller's buffer and OVERLAPPED before its event is signalled or its completion
// routine runs; a named pipe joins two programs; device notices and posted messages reach a
// program's window procedure.
#include <gtest/gtest.h>

#include <windows.h>

#include <dbt.h>
#include <sddl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/system_services.h"
#include "platform/win32/tests/remote_test_fixture.h"
#include "shared/core_codes.h"

namespace win32::remote::testing {
namespace {

class RemoteIo : public ::testing::Test {
protected:
    RemoteMachine machine_;
};

TEST_F(RemoteIo, AnOverlappedReadEndsInTheProgramBeforeItsEventOrRoutine) {
    int status = machine_.run("OverlappedRead");
    EXPECT_EQ(status, 0);
}

TEST_F(RemoteIo, ManyThreadsOverlappedRequestsAndCancelsEndEachOnce) {
    int status = machine_.run("ManyThreads");
    EXPECT_EQ(status, 0);
}

TEST_F(RemoteIo, ANamedPipeJoinsTwoPrograms) {
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    pid_t server = machine_.start("PipeServer", {std::to_string(listening[1])});
    char byte = 0;
    ASSERT_EQ(read(listening[0], &byte, 1), 1);
    int client = machine_.run("PipeClient");
    EXPECT_EQ(client, 0);
    EXPECT_EQ(machine_.finish(server), 0);
    close(listening[0]);
    close(listening[1]);
}

TEST_F(RemoteIo, NoticesAndMessagesReachTheProgramsWindow) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = machine_.start("Notices", {std::to_string(ready[1])});
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    machine_.system().unplug();
    EXPECT_EQ(machine_.finish(child, 10000), 0);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RemoteIo, WindowClassesAreTheRegisteringProgramsOwn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = machine_.start("ClassOwner", {std::to_string(ready[1])});
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(machine_.run("ClassUser"), 0) << "a second program registers the same name for itself";
    kill(first, SIGKILL);
    machine_.finish(first);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RemoteIo, ALowIntegrityProgramMayReadAPipeItsDaclOpensButNotWriteIt) {
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    pid_t server = machine_.start("LowPipeServer", {std::to_string(listening[1])});
    char byte = 0;
    ASSERT_EQ(read(listening[0], &byte, 1), 1);
    int client = machine_.run("LowPipeClient");
    EXPECT_EQ(client, 0);
    EXPECT_EQ(machine_.finish(server), 0);
    close(listening[0]);
    close(listening[1]);
}

}  // namespace
}  // namespace win32::remote::testing
