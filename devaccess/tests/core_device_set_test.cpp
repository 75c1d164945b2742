// The device access library against stand-in core devices, reached only through the Win32
// calls: which devices the set keeps, how select() addresses them, the wrappers' edge cases,
// and the Win32 semantics the library relies on.
#include <gtest/gtest.h>

#include <windows.h>

#include <bit>
#include <cstring>

#include "devaccess/core_device_set.h"
#include "devaccess/message_call.h"
#include "devaccess/tests/fake_core_machine.h"
#include "platform/win32/machine_process.h"
#include "shared/core_codes.h"

namespace {

using devaccess_test::FakeCore;
using devaccess_test::FakeCoreMachine;
using pellor::CoreDeviceSet;

class DeviceSet : public ::testing::Test {
protected:
    // Boots with the given stand-ins and enters a user process.
    void boot(std::vector<FakeCore> cores) {
        cores_ = std::move(cores);
        machine_ = std::make_unique<FakeCoreMachine>(cores_, devaccess_test::TestSeed(7));
        process_ = std::make_unique<win32::UserProcess>("devaccess test");
        scope_ = std::make_unique<win32::UserProcess::Scope>(*process_);
    }
    void TearDown() override {
        set_.closeAll();
        scope_.reset();
        process_.reset();
        machine_.reset();
        if (HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(devaccess_test::TestSeed(7)));
    }
    static FakeCore Core(uint32_t frames) { return FakeCore{1, 1, frames}; }

    std::vector<FakeCore> cores_;
    std::unique_ptr<FakeCoreMachine> machine_;
    std::unique_ptr<win32::UserProcess> process_;
    std::unique_ptr<win32::UserProcess::Scope> scope_;
    CoreDeviceSet set_;
};

TEST_F(DeviceSet, SelectAddressesDevicesInReverseOrderOfOpening) {
    boot({Core(111), Core(222)});
    ASSERT_EQ(set_.openAll(), 2);
    EXPECT_EQ(set_.getBufferSize(), 222u) << "after openAll the current device is the last one opened";
    struct Case {
        int32_t index;
        uint32_t frames;
    };
    for (Case c : {Case{0, 222}, Case{1, 111}, Case{7, 222}, Case{-1, 222}}) {
        set_.select(c.index);
        EXPECT_EQ(set_.getBufferSize(), c.frames) << "select(" << c.index << ")";
    }
}

TEST_F(DeviceSet, DeviceAnsweringIdentifyWronglyIsClosedAndNotCounted) {
    struct Answer {
        uint32_t a, b;
    };
    for (Answer wrong : {Answer{0, 1}, Answer{1, 0}, Answer{2, 2}, Answer{255, 255}}) {
        boot({Core(10), FakeCore{wrong.a, wrong.b, 20}, Core(30)});
        EXPECT_EQ(set_.openAll(), 2) << wrong.a << "/" << wrong.b;
        EXPECT_EQ(cores_[1].messages, 1u) << "only the identity probe";
        set_.select(0);
        EXPECT_EQ(set_.getBufferSize(), 30u);
        set_.select(1);
        EXPECT_EQ(set_.getBufferSize(), 10u) << "the wrong device's slot went to the next one";
        EXPECT_EQ(process_->handleCount(), 2u) << "the rejected handle was closed";
        TearDown();
    }
}

TEST_F(DeviceSet, NinthDeviceIsNotOpened) {
    std::vector<FakeCore> cores;
    for (uint32_t i = 1; i <= 9; ++i) cores.push_back(Core(i));
    boot(cores);
    EXPECT_EQ(set_.openAll(), 8);
    EXPECT_EQ(cores_[8].messages, 0u);
    EXPECT_EQ(process_->handleCount(), 8u);
    set_.select(7);
    EXPECT_EQ(set_.getBufferSize(), 1u);
}

TEST_F(DeviceSet, CloseAllOnAnEmptySetAndEnsureOpenEnumeratesAgain) {
    boot({});
    EXPECT_EQ(set_.ensureOpen(), 0);
    set_.closeAll();
    EXPECT_EQ(set_.deviceCount(), 0);
    EXPECT_EQ(set_.currentIndex(), 0);
    EXPECT_EQ(pellor::queryStreaming(), 0u) << "no interface to open";
}

TEST_F(DeviceSet, CloseAllClosesEveryHandleAndSwitchChannelsThenSendsNothing) {
    boot({Core(1), Core(2)});
    ASSERT_EQ(set_.openAll(), 2);
    set_.closeAll();
    EXPECT_EQ(process_->handleCount(), 0u);
    uint32_t sent = cores_[0].messages + cores_[1].messages;
    EXPECT_EQ(set_.switchChannels(0x3, 0x3, 1), 1u);
    EXPECT_EQ(set_.switchChannels(0x3, 0x3, 0), 0u);
    EXPECT_EQ(cores_[0].messages + cores_[1].messages, sent);
}

TEST_F(DeviceSet, MapStatusKeepsThePreviousViewWhenTheReplyHoldsZero) {
    boot({FakeCore{1, 1, 0, /*statusView*/ 0, /*statusKey*/ 0x77}});
    ASSERT_EQ(set_.openAll(), 1);
    auto* previous = reinterpret_cast<pellor::SharedStatus*>(uintptr_t{0x123000});
    pellor::SharedStatus* view = previous;
    uint64_t key = 5;
    EXPECT_TRUE(set_.mapStatus(1, &view, &key));
    EXPECT_EQ(view, previous);
    EXPECT_EQ(key, 0x77u);

    set_.closeAll();  // the slot is empty now: the call fails and clears both
    EXPECT_FALSE(set_.mapStatus(1, &view, &key));
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(key, 0u);
}

// ---- the Win32 semantics the library relies on ---------------------------------------------

TEST_F(DeviceSet, DeviceIoControlCopiesOutputBackOnlyWhenTheRequestSucceeded) {
    boot({Core(48)});
    HANDLE core = pellor::OpenFirstInterface(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    ASSERT_NE(core, INVALID_HANDLE_VALUE);
    struct Case {
        uint32_t command;
        BOOL ok;
        DWORD error;
        DWORD returned;
    };
    for (Case c : {Case{pellor::MIXER_GET_BUFFER_SIZE, TRUE, 0, 128}, Case{devaccess_test::kFailingCommand, FALSE, ERROR_INVALID_PARAMETER, 0}}) {
        pellor::ControlMessage in = pellor::ControlMessage::make(pellor::GROUP_MIXER, c.command);
        pellor::ControlMessage out;
        std::memset(out.bytes, 0x5A, sizeof out.bytes);
        DWORD returned = 99;
        SetLastError(0);
        BOOL ok = DeviceIoControl(core, pellor::IOCTL_CORE_MESSAGE, in.bytes, sizeof in.bytes, out.bytes, sizeof out.bytes, &returned, nullptr);
        EXPECT_EQ(ok, c.ok) << c.command;
        EXPECT_EQ(returned, c.returned);
        if (!ok) {
            EXPECT_EQ(GetLastError(), c.error);
            for (uint8_t b : out.bytes) ASSERT_EQ(b, 0x5A) << "a failed request wrote the caller's buffer";
        } else {
            EXPECT_EQ(out.u32(pellor::msg::kBufferFrames), 48u);
        }
    }
    CloseHandle(core);
}

TEST_F(DeviceSet, BadUserBuffersGiveErrorsNotCrashes) {
    boot({Core(48)});
    HANDLE core = pellor::OpenFirstInterface(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    ASSERT_NE(core, INVALID_HANDLE_VALUE);
    pellor::ControlMessage good = pellor::ControlMessage::make(pellor::GROUP_MIXER, pellor::MIXER_GET_BUFFER_SIZE);
    struct Case {
        void* input;
        void* output;
        DWORD error;
    };
    auto* unmapped = reinterpret_cast<void*>(uintptr_t{0x10});  // the first 64 KiB are never mapped
    auto* wild = reinterpret_cast<void*>(~uintptr_t{0} - 64);   // wraps
    for (Case c : {Case{unmapped, good.bytes, ERROR_NOACCESS}, Case{good.bytes, unmapped, ERROR_NOACCESS}, Case{wild, wild, ERROR_NOACCESS}}) {
        DWORD returned = 0;
        SetLastError(0);
        EXPECT_FALSE(DeviceIoControl(core, pellor::IOCTL_CORE_MESSAGE, c.input, 128, c.output, 128, &returned, nullptr));
        EXPECT_EQ(GetLastError(), c.error);
    }
    DWORD returned = 0;
    EXPECT_FALSE(DeviceIoControl(reinterpret_cast<HANDLE>(uintptr_t{0x4444}), pellor::IOCTL_CORE_MESSAGE, good.bytes, 128, good.bytes,
                                 128, &returned, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    CloseHandle(core);
}

TEST_F(DeviceSet, AnEndedProcessLeavesNoHandle) {
    boot({Core(1)});
    size_t opens_before = cores_[0].messages;
    {
        win32::UserProcess program("short-lived");
        win32::UserProcess::Scope in_program(program);
        CoreDeviceSet set;
        ASSERT_EQ(set.openAll(), 1);
        HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(program.handleCount(), 2u);
        // ends without closeAll or CloseHandle
    }
    EXPECT_GT(cores_[0].messages, opens_before);
    EXPECT_EQ(process_->handleCount(), 0u);
    HANDLE core = pellor::OpenFirstInterface(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    EXPECT_NE(core, INVALID_HANDLE_VALUE) << "the device is still usable";
    CloseHandle(core);
}

}  // namespace
