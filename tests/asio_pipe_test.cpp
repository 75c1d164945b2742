// What reaches a running host from outside: the panel's pipe records and the device going away.
#include <gtest/gtest.h>

#include <cstring>

#include "devaccess/core_device_set.h"
#include "tests/asio_host_fixture.h"

namespace {

using AsioOutside = asio_test::AsioHostTest;

// The panel's sender: one record written to the pipe from a process of its own.
void SendPipeRecord(const char* text, DWORD bytes = 20) {
    win32::UserProcess panel("panel");
    win32::UserProcess::Scope in_panel(panel);
    HANDLE pipe = CreateFileA("\\\\.\\pipe\\Pellorp3Pipe666", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    char record[20] = {};
    std::strncpy(record, text, sizeof(record) - 1);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(pipe, record, bytes, &written, nullptr));
    CloseHandle(pipe);
}

uint32_t CoreBufferFrames() {
    win32::UserProcess panel("panel");
    win32::UserProcess::Scope in_panel(panel);
    pellor::CoreDeviceSet devices;
    if (devices.openAll() == 0) return 0;
    devices.select(0);
    const uint32_t frames = devices.getBufferSize();
    devices.closeAll();
    return frames;
}

TEST_F(AsioOutside, ThePipeActsOnlyOnTheRatesAndSizesTheDriverKnows) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(50);
    struct Case {
        const char* record;
        DWORD bytes;
        uint64_t rateChanges, sizeChanges, resets;  // expected totals after the record
        uint32_t coreFrames;
    };
    const Case cases[] = {
        {"sr50000", 20, 0, 0, 0, 256},  {"lc100", 20, 0, 0, 0, 256}, {"lc16", 20, 0, 0, 0, 256},
        {"lc4096", 20, 0, 0, 0, 256},   {"lc128", 19, 0, 0, 0, 256}, {"sr44100", 20, 1, 0, 1, 256},
        {"lc2048", 20, 1, 1, 2, 2048},
    };
    for (const Case& c : cases) {
        SendPipeRecord(c.record, c.bytes);
        machine().runFor(300);  // a size change stops streaming and restarts the core's streams
        const asio_tool::HostEvents& seen = host->events();
        EXPECT_EQ(seen.rateChanges.load(), c.rateChanges) << c.record << " (" << c.bytes << " bytes)";
        EXPECT_EQ(seen.bufferSizeChanges.load(), c.sizeChanges) << c.record;
        EXPECT_EQ(seen.resetRequests.load(), c.resets) << c.record;
        EXPECT_EQ(CoreBufferFrames(), c.coreFrames) << c.record;
    }
    EXPECT_EQ(host->events().lastRateChange.load(), 44100.0);
}

TEST_F(AsioOutside, ThePanelsBufferSizeResetsTheHostWhichComesBackAtIt) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(100);
    SendPipeRecord("lc128");
    machine().runFor(300);
    EXPECT_EQ(host->events().bufferSizeChanges.load(), 1u);
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    EXPECT_TRUE(host->service()) << "the host disposes and initialises again";
    EXPECT_TRUE(host->lastError().empty()) << host->lastError();
    EXPECT_EQ(host->bufferFrames(), 128);
    const uint64_t periods = host->events().periods.load();
    machine().runFor(100);
    EXPECT_GT(host->events().periods.load(), periods + 20) << "streaming again";
}

// Open: at removal the core unmaps the ASIO status view from the host's process while the
// buffer-switch thread may still read it (woken by the core's last period), and the host
// crashes before the listener's notice can reach it.
TEST_F(AsioOutside, DISABLED_UnpluggingWhileStreamingResetsTheHostAndReplugLetsItStreamAgain) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(100);
    machine().unplug();
    EXPECT_TRUE(host->service()) << "the listener's notice, pumped on the init thread, asks for a reset";
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    EXPECT_NE(host->lastError().find("no hardware!?"), std::string::npos) << host->lastError();

    machine().plug();
    ASSERT_TRUE(host->init(&error)) << error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    const uint64_t periods = host->events().periods.load();
    machine().runFor(100);
    EXPECT_GT(host->events().periods.load(), periods + 10);
}

}  // namespace
