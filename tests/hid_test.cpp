// The device's HID function from a user process, as the panel's HID monitor reaches it: found
// as a HID-class interface with the device's identifiers, set-state and query reports through
// WriteFile and ReadFile, its strings through HidD_Get*String, and pending reads ended by
// unplugging and by cancellation.
#include <gtest/gtest.h>

#include <windows.h>

#include <hidsdi.h>
#include <setupapi.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/device/descriptors.h"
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

TEST_F(HidFunction, StringsReadBackAsTheDevicesDescriptorsHaveThemWholeOrNotAtAll) {
    using GetString = BOOLEAN (*)(HANDLE, PVOID, ULONG);
    const auto wide = [](const char* ascii) { return std::u16string(ascii, ascii + std::strlen(ascii)); };
    const struct Case {
        const char* what;
        GetString get;
        std::u16string text;  // as the device's string descriptor has it; empty: the device has none
    } cases[] = {
        {"manufacturer", HidD_GetManufacturerString, wide(pellor::device::kManufacturerName)},
        {"product", HidD_GetProductString, wide(pellor::device::kProductName)},
        {"serial number", HidD_GetSerialNumberString, {}},
    };
    HANDLE hid = open();
    ASSERT_NE(hid, INVALID_HANDLE_VALUE);
    constexpr uint8_t kGuard = 0xA5;
    // The call with `bytes` of room in a larger buffer: what it returned, and whether every byte
    // past `written` is still a guard byte.
    const auto call = [&](const Case& c, ULONG bytes, std::vector<uint8_t>& storage) {
        storage.assign(bytes + 16, kGuard);
        SetLastError(0);
        return c.get(hid, storage.data(), bytes);
    };
    const auto untouchedFrom = [&](const std::vector<uint8_t>& storage, size_t written) {
        return std::all_of(storage.begin() + static_cast<ptrdiff_t>(written), storage.end(), [&](uint8_t b) { return b == kGuard; });
    };
    std::vector<uint8_t> storage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text.empty()) {
            EXPECT_FALSE(call(c, 256, storage));
            EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
            EXPECT_TRUE(untouchedFrom(storage, 0));
            continue;
        }
        const auto exact = static_cast<ULONG>((c.text.size() + 1) * sizeof(WCHAR));
        for (ULONG bytes : {exact, ULONG{256}, ULONG{4093}}) {
            ASSERT_TRUE(call(c, bytes, storage)) << bytes << " bytes: error " << GetLastError();
            std::u16string got(c.text.size() + 1, u'?');
            std::memcpy(got.data(), storage.data(), exact);
            EXPECT_EQ(got, c.text + u'\0') << bytes << " bytes";
            EXPECT_TRUE(untouchedFrom(storage, exact)) << "a byte past the string changed, " << bytes << " bytes";
        }
        for (ULONG bytes : {exact - 1, exact - 2, ULONG{0}}) {
            EXPECT_FALSE(call(c, bytes, storage)) << bytes << " bytes";
            EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << bytes << " bytes";
            EXPECT_TRUE(untouchedFrom(storage, 0)) << "a short buffer was written, " << bytes << " bytes";
        }
        EXPECT_FALSE(call(c, 4094, storage)) << "over the 4093 bytes a call may give";
        EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
        EXPECT_FALSE(c.get(hid, nullptr, 64));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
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
        if (c.unplug) {
            WCHAR product[64];
            EXPECT_FALSE(HidD_GetProductString(hid, product, sizeof product)) << "a string of a device that is gone";
            EXPECT_EQ(GetLastError(), ERROR_DEVICE_NOT_CONNECTED);
        }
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
