// What reaches a running host from outside: the panel's pipe records and the device going away.
#include <gtest/gtest.h>

#include <dbt.h>

#include <cstring>

#include "devaccess/core_device_set.h"
#include "shared/core_codes.h"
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

// The listener's window procedure, reached through a window of its class in the host's process:
// a removal notice of another interface class changes nothing; the core's asks for a reset.
TEST_F(AsioOutside, TheListenerActsOnlyOnTheCoresRemovalNotice) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(50);
    HWND listener = CreateWindowExA(0, "ZARVASIODeviceListener", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(listener, nullptr) << "the driver registered the class in init";

    DEV_BROADCAST_DEVICEINTERFACE other{};
    other.dbcc_size = sizeof(other);
    other.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    std::memcpy(&other.dbcc_classguid, &pellor::kEndpointControlGuid, sizeof(other.dbcc_classguid));
    DEV_BROADCAST_DEVICEINTERFACE core = other;
    std::memcpy(&core.dbcc_classguid, &pellor::kCoreInterfaceGuid, sizeof(core.dbcc_classguid));

    ASSERT_TRUE(PostMessageA(listener, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&other)));
    EXPECT_FALSE(host->service()) << "another class's removal asks for nothing";
    EXPECT_EQ(host->events().resetRequests.load(), 0u);
    const uint64_t periods = host->events().periods.load();
    machine().runFor(100);
    EXPECT_GT(host->events().periods.load(), periods + 10) << "and streaming goes on";

    ASSERT_TRUE(PostMessageA(listener, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&core)));
    EXPECT_TRUE(host->service());
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    DestroyWindow(listener);
}

// The core keeps the host's views and shared block until the host lets go of its handle, so
// the buffer-switch thread never reads unmapped memory; the listener's notice resets the host.
TEST_F(AsioOutside, UnpluggingWhileStreamingResetsTheHostAndReplugLetsItStreamAgain) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(100);
    machine().takeLog();
    machine().unplug();
    machine().runFor(20);  // the buffer-switch thread goes on reading its views meanwhile
    EXPECT_EQ(machine().takeLog().find("DRV DriverUnload"), std::string::npos) << "the core waits for the host's handle";
    EXPECT_TRUE(host->service()) << "the listener's notice, pumped on the init thread, asks for a reset";
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    EXPECT_NE(host->lastError().find("no hardware!?"), std::string::npos) << host->lastError();
    machine().runFor(20);
    EXPECT_NE(machine().takeLog().find("DRV DriverUnload"), std::string::npos)
        << "the host let go: the core was removed and unloaded with no pool left";

    machine().plug();
    ASSERT_TRUE(host->init(&error)) << error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    const uint64_t periods = host->events().periods.load();
    machine().runFor(100);
    EXPECT_GT(host->events().periods.load(), periods + 10);
}

}  // namespace
