// The device's HID function from a user process, as the panel's HID monitor reaches it: found
// as a HID-class interface with the device's identifiers, set-state and query reports through
// WriteFile and ReadFile, and pending reads ended by unplugging and by cancellation.
#include <gtest/gtest.h>

#include <windows.h>

#include <hidsdi.h>
#include <setupapi.h>

#include <array>
#include <string>
#include <vector>

#include "platform/win32/machine_process.h"
#include "platform/machine/testing/seed.h"
#include "system/pellor_system.h"

namespace {

using Report = std::array<uint8_t, 65>;

std::vector<std::string> HidPaths() {
    GUID hid_guid;
    HidD_GetHidGuid(&hid_guid);
    std::vector<std::string> paths;
    HDEVINFO set = SetupDiGetClassDevs(&hid_guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return paths;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    for (DWORD i = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &hid_guid, i, &data); ++i) {
        std::vector<char> storage(512);
        auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA>(storage.data());
        detail->cbSize = 8;
        if (SetupDiGetDeviceInterfaceDetail(set, &data, detail, static_cast<DWORD>(storage.size()), nullptr, nullptr))
            paths.push_back(detail->DevicePath);
    }
    SetupDiDestroyDeviceInfoList(set);
    return paths;
}

class HidFunction : public ::testing::Test {
protected:
    HidFunction()
        : seed_(machine::testing::Seed(3)),
          pc_(pellor::SystemOptions{seed_, false, "", 1, false,
                                    [this](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed_ << "): " << text; }}) {
        pc_.plug();
    }
    ~HidFunction() override {
        if (HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed_));
    }

    HANDLE open() {
        auto paths = HidPaths();
        if (paths.empty()) return INVALID_HANDLE_VALUE;
        return CreateFile(paths[0].c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_FLAG_OVERLAPPED, nullptr);
    }
    static BOOL write(HANDLE hid, Report report) {
        DWORD written = 0;
        OVERLAPPED o{};
        o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        BOOL ok = WriteFile(hid, report.data(), 65, &written, &o);
        if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(hid, &o, &written, TRUE);
        CloseHandle(o.hEvent);
        return ok && written == 65;
    }

    uint64_t seed_;
    pellor::PellorSystem pc_;
    win32::UserProcess panel_{"panel"};
    win32::UserProcess::Scope inPanel_{panel_};
};

TEST_F(HidFunction, AppearsAsHidInterfaceWithTheDeviceIdentifiersAndReportLengths) {
    HANDLE hid = open();
    ASSERT_NE(hid, INVALID_HANDLE_VALUE);
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    ASSERT_TRUE(HidD_GetAttributes(hid, &attributes));
    EXPECT_EQ(attributes.VendorID, 0x5A52);
    EXPECT_EQ(attributes.ProductID, 0x0103);
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    ASSERT_TRUE(HidD_GetPreparsedData(hid, &preparsed));
    HIDP_CAPS caps{};
    EXPECT_EQ(HidP_GetCaps(preparsed, &caps), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(caps.InputReportByteLength, 65);
    EXPECT_EQ(caps.OutputReportByteLength, 65);
    EXPECT_TRUE(HidD_FreePreparsedData(preparsed));
    HIDP_CAPS untouched{};
    uint64_t bogus[4] = {};
    EXPECT_EQ(HidP_GetCaps(reinterpret_cast<PHIDP_PREPARSED_DATA>(bogus), &untouched), HIDP_STATUS_INVALID_PREPARSED_DATA);
    CloseHandle(hid);
}

TEST_F(HidFunction, SetStateChangesTheInputStageAndTheQueryAnswersWithIt) {
    HANDLE hid = open();
    ASSERT_NE(hid, INVALID_HANDLE_VALUE);
    // Microphone with high impedance, phantom on, loop off.
    Report set{0x00, 0x11, 0x50, 0x03, 0x01, 0x00};
    ASSERT_TRUE(write(hid, set));
    const auto& state = pc_.device().hid().state();
    EXPECT_EQ(state.input_select, pellor::device::InputSelect::MicrophoneHighImpedance);
    EXPECT_TRUE(state.phantom);
    EXPECT_EQ(state.loop, 0);

    Report answer{};
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD read = 0;
    BOOL ok = ReadFile(hid, answer.data(), 65, &read, &o);
    ASSERT_TRUE(ok || GetLastError() == ERROR_IO_PENDING);
    EXPECT_EQ(WaitForSingleObject(o.hEvent, 0), WAIT_TIMEOUT) << "nothing to read before the query";
    ASSERT_TRUE(write(hid, Report{0x00, 0x00, 0x51}));
    ASSERT_TRUE(GetOverlappedResult(hid, &o, &read, TRUE));
    EXPECT_EQ(read, 65u);
    EXPECT_EQ(answer[2], 0x51);
    EXPECT_EQ(answer[9], 0x03);
    EXPECT_EQ(answer[10], 0x01);
    EXPECT_EQ(answer[11], 0x00);
    CloseHandle(o.hEvent);

    // A report of the wrong length is refused and changes nothing.
    DWORD written = 0;
    uint8_t shortReport[64] = {0x00, 0x11, 0x50, 0x00, 0x00, 0x00};
    EXPECT_FALSE(WriteFile(hid, shortReport, sizeof shortReport, &written, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
    EXPECT_TRUE(pc_.device().hid().state().phantom);
    CloseHandle(hid);
}

TEST_F(HidFunction, PendingReadEndsWith1167OnUnplugAnd995OnCancel) {
    struct Case {
        const char* what;
        bool unplug;
        DWORD error;
    };
    for (Case c : {Case{"cancel", false, ERROR_OPERATION_ABORTED}, Case{"unplug", true, ERROR_DEVICE_NOT_CONNECTED}}) {
        HANDLE hid = open();
        ASSERT_NE(hid, INVALID_HANDLE_VALUE) << c.what;
        Report answer{};
        OVERLAPPED o{};
        o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        DWORD read = 0;
        ASSERT_FALSE(ReadFile(hid, answer.data(), 65, &read, &o));
        ASSERT_EQ(GetLastError(), ERROR_IO_PENDING);
        if (c.unplug) pc_.unplug();
        else EXPECT_TRUE(CancelIoEx(hid, &o));
        EXPECT_EQ(WaitForSingleObject(o.hEvent, 1000), WAIT_OBJECT_0) << c.what;
        EXPECT_FALSE(GetOverlappedResult(hid, &o, &read, FALSE)) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
        EXPECT_FALSE(CancelIoEx(hid, &o)) << "nothing left to cancel";
        EXPECT_EQ(GetLastError(), ERROR_NOT_FOUND);
        CloseHandle(o.hEvent);
        CloseHandle(hid);
    }
    EXPECT_TRUE(HidPaths().empty()) << "the interface went with the device";
}

TEST_F(HidFunction, ReadFileExCompletesInTheIssuingThreadsAlertableWait) {
    HANDLE hid = open();
    ASSERT_NE(hid, INVALID_HANDLE_VALUE);
    static DWORD completed_bytes;
    static DWORD completed_error;
    static int completions;
    completions = 0;
    Report answer{};
    OVERLAPPED o{};
    ASSERT_TRUE(ReadFileEx(hid, answer.data(), 65, &o, [](DWORD error, DWORD bytes, LPOVERLAPPED) {
        completed_error = error;
        completed_bytes = bytes;
        ++completions;
    }));
    ASSERT_TRUE(write(hid, Report{0x00, 0x00, 0x51}));
    EXPECT_EQ(completions, 0) << "the routine waits for an alertable wait";
    Sleep(5);
    EXPECT_EQ(completions, 0) << "a plain sleep is not alertable";
    EXPECT_EQ(SleepEx(1000, TRUE), WAIT_IO_COMPLETION);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completed_error, 0u);
    EXPECT_EQ(completed_bytes, 65u);
    EXPECT_EQ(answer[2], 0x51);
    CloseHandle(hid);
}

}  // namespace
