// The panel's command pipe under controlled concurrency: two senders of the panel's process race
// the driver's server (and each other) on two and four modelled processors, over many seeds,
// with clients that connect and leave without a record among them: every record arrives. And
// the pipe's security: a process that took the name first is reported in the debug output and
// gets none of the panel's records; the driver serves the pipe once the name is free again.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "tests/asio_raw_host.h"

namespace {

using raw_host::g_calls;

constexpr int kRecordsPerSender = 6;
constexpr uint64_t kSeeds = 20;
std::atomic<int> g_failedSends{0};

// A sender of the panel: records, with a client that connects and leaves without writing
// between them.
DWORD WINAPI Sender(LPVOID) {
    for (int i = 0; i < kRecordsPerSender; ++i) {
        if (raw_host::SendPipeRecord("sr48000") != 0) g_failedSends.fetch_add(1);
        HANDLE idle = CreateFileA("\\\\.\\pipe\\Pellorp3Pipe666", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (idle != INVALID_HANDLE_VALUE) CloseHandle(idle);
    }
    return 0;
}

class AsioPipeUnderConcurrency : public raw_host::RawHostTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AsioPipeUnderConcurrency, EveryRecordArrivesForEverySeed) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Boot({seed, GetParam()});
        g_failedSends = 0;
        IASIO* driver = Create();
        ASSERT_TRUE(driver->init(nullptr));
        std::vector<ASIOBufferInfo> infos;
        ASSERT_EQ(raw_host::CreateBuffers(driver, 0, 2, 2, 64, &infos), ASE_OK);
        ASSERT_EQ(driver->start(), ASE_OK);
        RunFor(10);
        {
            win32::UserProcess panel("panel");
            win32::UserProcess::Scope in_panel(panel);
            HANDLE senders[2];
            for (HANDLE& sender : senders) sender = CreateThread(nullptr, 0, Sender, nullptr, 0, nullptr);
            EXPECT_EQ(WaitForMultipleObjects(2, senders, TRUE, 10000), WAIT_OBJECT_0);
            for (HANDLE sender : senders) CloseHandle(sender);
        }
        RunFor(20);
        EXPECT_EQ(g_failedSends.load(), 0);
        EXPECT_EQ(g_calls[0].rateChanges.load(), 2u * kRecordsPerSender) << "every record arrived";
        EXPECT_EQ(g_calls[0].resets.load(), 2u * kRecordsPerSender);
        EXPECT_EQ(driver->Release(), 0u);
        EXPECT_EQ(library_->canUnloadNow(), S_OK);
        if (HasFailure()) return;  // the seed is in the trace
    }
}

INSTANTIATE_TEST_SUITE_P(Processors, AsioPipeUnderConcurrency, ::testing::Values(2u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& test) { return std::to_string(test.param) + "processors"; });

using AsioPipeSecurity = raw_host::RawHostTest;

TEST_F(AsioPipeSecurity, ASquatterIsReportedAndGetsNoneOfThePanelsRecords) {
    win32::UserProcess squatter("squatter", {"S-1-5-21-1004336348-1177238915-682003330-1002", false});
    HANDLE taken = INVALID_HANDLE_VALUE;
    {
        win32::UserProcess::Scope in_squatter(squatter);
        taken = CreateNamedPipeA("\\\\.\\pipe\\Pellorp3Pipe666", PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 20, 20, 0, nullptr);
        ASSERT_NE(taken, INVALID_HANDLE_VALUE);
    }
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(raw_host::CreateBuffers(driver, 0, 2, 2, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(50);
    EXPECT_TRUE(system().logged("the panel's pipe name is taken by another process")) << "the squatter is reported";

    win32::UserProcess panel("panel");
    {
        win32::UserProcess::Scope in_panel(panel);
        EXPECT_EQ(raw_host::SendPipeRecord("sr48000"), static_cast<DWORD>(ERROR_ACCESS_DENIED))
            << "the squatter's pipe does not let the panel's user write";
    }
    {
        win32::UserProcess::Scope in_squatter(squatter);
        CloseHandle(taken);
    }
    RunFor(600);  // the next attempt to create the pipe
    EXPECT_TRUE(system().logged("serving the panel's pipe again"));
    {
        win32::UserProcess::Scope in_panel(panel);
        EXPECT_EQ(raw_host::SendPipeRecord("sr48000"), 0u);
    }
    RunFor(20);
    EXPECT_EQ(g_calls[0].rateChanges.load(), 1u) << "the record reached the driver";
    EXPECT_EQ(driver->Release(), 0u);
    EXPECT_EQ(library_->canUnloadNow(), S_OK);
}

// The driver's pipe admits the user's own processes on this machine only, and nobody can add an
// instance beside the driver's.
TEST_F(AsioPipeSecurity, OnlyTheUsersOwnLocalProcessesReachTheDriver) {
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(raw_host::CreateBuffers(driver, 0, 2, 2, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(20);
    struct Case {
        const char* who;
        win32::Account account;
        DWORD open, add;  // the errors of CreateFile and of a second CreateNamedPipe
    } cases[] = {
        {"the panel, same user, here", {}, 0, ERROR_PIPE_BUSY},
        {"another user", {"S-1-5-21-1004336348-1177238915-682003330-1002", false}, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        {"the same user over the network", {win32::kInteractiveUserSid, true}, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
    };
    uint64_t delivered = 0;
    for (const Case& c : cases) {
        win32::UserProcess process(c.who, c.account);
        win32::UserProcess::Scope in_process(process);
        EXPECT_EQ(raw_host::SendPipeRecord("sr48000"), c.open) << c.who;
        if (c.open == 0) ++delivered;
        HANDLE added = CreateNamedPipeA("\\\\.\\pipe\\Pellorp3Pipe666", PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 20, 20, 0, nullptr);
        EXPECT_EQ(added == INVALID_HANDLE_VALUE ? GetLastError() : 0u, c.add) << c.who;
        if (added != INVALID_HANDLE_VALUE) CloseHandle(added);
        RunFor(10);
    }
    EXPECT_EQ(g_calls[0].rateChanges.load(), delivered);
    driver->Release();
}

}  // namespace
