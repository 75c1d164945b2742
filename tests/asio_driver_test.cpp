// The driver object as hosts drive it on the machine: what createBuffers refuses and what it
// changes in the core, what a failing init leaves in the error text, a second host while the
// first streams (its reported latencies are in asio_latency_test.cpp).
#include <gtest/gtest.h>

#include <cstring>

#include "devaccess/core_device_set.h"
#include "tests/asio_host_fixture.h"

namespace {

using asio_test::AsioHostTest;
using AsioDriver = AsioHostTest;

std::string ErrorText(IASIO* driver) {
    char text[kAsioErrorMessageBytes + 16];
    std::memset(text, 'Z', sizeof(text));
    driver->getErrorMessage(text);
    EXPECT_EQ(text[kAsioErrorMessageBytes], 'Z') << "the driver wrote past the host's string";
    return text;
}

// The core's buffer size, asked from a process of its own.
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

ASIOCallbacks g_noCallbacks{[](AsioLong, ASIOBool) {}, [](ASIOSampleRate) {},
                            [](AsioLong, AsioLong, void*, double*) -> AsioLong { return 0; }, nullptr};

TEST_F(AsioDriver, CreateBuffersRefusesWhatTheDeviceCannotDoAndLeavesNothingBehind) {
    auto host = OpenHost();
    IASIO* driver = host->driver();
    ASIOBufferInfo two[2] = {{ASIOTrue, 0, {}}, {ASIOFalse, 0, {}}};

    EXPECT_EQ(driver->createBuffers(two, 2, 48, &g_noCallbacks), ASE_InvalidMode);
    EXPECT_NE(ErrorText(driver).find("createBuffers fail... bufferSize not allowed"), std::string::npos);

    ASIOBufferInfo seven[7];
    for (int i = 0; i < 7; ++i) seven[i] = {ASIOTrue, i % 6, {}};
    EXPECT_EQ(driver->createBuffers(seven, 7, 256, &g_noCallbacks), ASE_InvalidParameter) << "a seventh input";
    EXPECT_EQ(driver->disposeBuffers(), ASE_InvalidMode) << "nothing was left created";
    ASIOBufferInfo wrong_channel[1] = {{ASIOFalse, 6, {}}};
    EXPECT_EQ(driver->createBuffers(wrong_channel, 1, 256, &g_noCallbacks), ASE_InvalidParameter);

    ASIOChannelInfo info{6, ASIOTrue, 0, 0, 0, {}};
    EXPECT_EQ(driver->getChannelInfo(&info), ASE_InvalidParameter);

    ASSERT_EQ(CoreBufferFrames(), 256u);
    ASSERT_EQ(driver->createBuffers(two, 2, 64, &g_noCallbacks), ASE_OK) << "the same channels, once more";
    EXPECT_EQ(CoreBufferFrames(), 64u) << "the host's size is set in the core";
    EXPECT_NE(two[0].buffers[0], nullptr);
    EXPECT_EQ(static_cast<uint8_t*>(two[0].buffers[1]) - static_cast<uint8_t*>(two[0].buffers[0]), 64 * 4);
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
}

TEST_F(AsioDriver, FailedInitsAppendTheirTextWithinTheBuffer) {
    machine().unplug();
    auto host = std::make_unique<asio_tool::HostSession>(asio_tool::HostOptions{});
    std::string error;
    ASSERT_TRUE(host->open(Entry(), &error)) << error;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(host->driver()->init(nullptr), ASIOFalse);
    const std::string text = ErrorText(host->driver());
    EXPECT_EQ(text.rfind("Zarv Pellor p3 ASIO DRIVEROpen ASIO failed: Could not open HW driver: no hardware!?", 0), 0u) << text;
    AsioLong inputs = 0, outputs = 0;
    EXPECT_EQ(host->driver()->getChannels(&inputs, &outputs), ASE_NotPresent);
    machine().plug();
    EXPECT_EQ(host->driver()->getChannels(&inputs, &outputs), ASE_OK) << "a later call opens the device";
    EXPECT_EQ(inputs, 6);
}

TEST_F(AsioDriver, ASecondHostIsRefusedWhileTheFirstStreamsAndServedAfterItDisposes) {
    auto first = OpenHost();
    std::string error;
    ASSERT_TRUE(first->start(nullptr, &error)) << error;
    machine().runFor(100);

    win32::UserProcess other("second host");
    {
        win32::UserProcess::Scope in_other(other);
        asio_tool::HostSession second{asio_tool::HostOptions{}};
        ASSERT_TRUE(second.open(Entry(), &error)) << error;
        EXPECT_FALSE(second.init(&error));
        EXPECT_NE(error.find("Open ASIO failed: Could not open HW driver:  Asio is running!?"), std::string::npos) << error;
        {
            win32::UserProcess::Scope back_in_first(*process_);
            first->stop();
        }
        machine().runFor(50);
        EXPECT_TRUE(second.init(&error)) << error;
        ASSERT_TRUE(second.start(nullptr, &error)) << error;
        machine().runFor(100);
        EXPECT_GT(second.events().periods.load(), 10u);
        second.close();
    }
    first->close();
}

// Some hosts stop the driver from inside their buffer switch: the thread must not wait for
// itself, and the host's later stop and dispose must still find everything in order.
TEST_F(AsioDriver, StopFromTheBufferSwitchCallbackEndsStreamingWithoutWaitingForItself) {
    auto host = OpenHost();
    std::string error;
    IASIO* driver = host->driver();
    uint64_t callbacks = 0;
    ASSERT_TRUE(host->start([&](const asio_tool::Period&) {
        if (++callbacks == 20) { EXPECT_EQ(driver->stop(), ASE_OK); }
    }, &error)) << error;
    machine().runFor(200);
    EXPECT_EQ(callbacks, 20u) << "no callback after the stop";
    host->stop();  // stop and disposeBuffers from the host's thread
    EXPECT_EQ(host->driver()->disposeBuffers(), ASE_NotPresent) << "disposed and closed";
}

// Unloading the library while its pipe server waits for a client returns, and the next load
// starts a server of its own.
TEST_F(AsioDriver, TheLibraryUnloadsWhileItsPipeServerWaits) {
    for (int load = 0; load < 2; ++load) {
        auto host = OpenHost();
        machine().runFor(20);
        host->close();  // Release, DllCanUnloadNow, unload
    }
    SUCCEED();
}

}  // namespace
