// Sample-exact streaming through the driver: the device's counting ramp arrives in the host's
// input buffer, the host copies it to an output buffer, and it leaves the device's output with
// no sample lost, doubled or moved — at every rate, for short and long periods, with either
// callback style; and the host's own ramp back through the device's loopback while the panel
// changes the device.
#include <gtest/gtest.h>

#include <windows.h>

#include <hidsdi.h>
#include <setupapi.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "devaccess/core_device_set.h"
#include "platform/device/pellor_p3.h"
#include "tests/asio-host/measurements.h"
#include "tests/asio_host_fixture.h"

namespace {

struct LoopSetup {
    uint32_t rate;
    int32_t period;
    bool timeInfo;
};

class AsioSampleExact : public asio_test::AsioHostTest, public ::testing::WithParamInterface<LoopSetup> {};

TEST_P(AsioSampleExact, TheRampLoopsThroughTheHostUnbroken) {
    const LoopSetup s = GetParam();
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, 4));
    asio_tool::HostOptions options;
    options.timeInfo = s.timeInfo;
    options.bufferFrames = s.period;
    auto host = OpenHost(options);
    ASSERT_EQ(host->capabilities().sampleRate, s.rate);
    std::string error;
    const int64_t periods_ms = 4 * static_cast<int64_t>(s.period) * 1000 / s.rate;
    const asio_tool::LoopCheck check = asio_tool::loopRamp(machine(), *host, 100 + periods_ms, 200 + periods_ms, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(check.breaks, 0u) << check.firstError;
    EXPECT_EQ(check.hostBreaks, 0u) << check.firstError;
    EXPECT_GT(check.checked, static_cast<uint64_t>(s.rate) / 10) << "the ramp reached the output";
    EXPECT_GT(check.hostChecked, static_cast<uint64_t>(s.rate) / 10);
}

std::vector<LoopSetup> Matrix() {
    std::vector<LoopSetup> setups;
    for (uint32_t rate : {44100u, 48000u, 88200u, 96000u, 176400u, 192000u})
        for (int32_t period : {32, 64, 256, 2048})
            for (bool time_info : {true, false}) setups.push_back({rate, period, time_info});
    return setups;
}

INSTANTIATE_TEST_SUITE_P(Rates, AsioSampleExact, ::testing::ValuesIn(Matrix()), [](const auto& test) {
    return std::to_string(test.param.rate) + "Hz_" + std::to_string(test.param.period) + "frames_" +
           (test.param.timeInfo ? "timeInfo" : "bufferSwitch");
});

// The rate change a host makes itself reaches it once in the time record, and as the change
// and reset callbacks.
using AsioRateChange = asio_test::AsioHostTest;

TEST_F(AsioRateChange, SetSampleRateIsFlaggedInExactlyOneTimeRecord) {
    auto host = OpenHost();
    std::string error;
    ASSERT_TRUE(host->start(nullptr, &error)) << error;
    machine().runFor(100);
    ASSERT_EQ(host->driver()->setSampleRate(96000), ASE_OK);
    machine().runFor(300);
    EXPECT_EQ(host->events().rateChangedFlags.load(), 1u);
    EXPECT_EQ(host->events().rateChanges.load(), 1u);
    EXPECT_EQ(host->events().lastRateChange.load(), 96000.0);
    EXPECT_EQ(host->events().resetRequests.load(), 1u);
    ASSERT_EQ(host->driver()->setSampleRate(96000), ASE_OK);
    machine().runFor(50);
    EXPECT_EQ(host->events().rateChanges.load(), 1u) << "the rate in force changes nothing";
}

// The host's own ramp comes back through the device's loopback (recording channels 3/4, taken
// before the output levels and mute) unbroken while the panel changes the device in its own
// process: levels and mute are gains on the analogue outputs, the input stage is the analogue
// side of recording 1/2, and the other mixer fields change no sample of the host's input 3 (a
// route the host does not read, the meters, the stored loop switch). A level is a control
// request while both streams run, which the device must take between two of their microframes.
class AsioLoopbackChanges : public asio_test::AsioHostTest {
protected:
    // Streams for 2 s with the ramp checked on the host's input 3; `change` runs in a panel
    // process at every 250 ms step (its number given, from 1).
    void ExpectTheLoopbackUnbrokenWhile(const std::function<void(int step)>& change) {
        ASSERT_TRUE(asio_tool::setCoreSchedule(48000, 8));
        asio_tool::HostOptions options;
        options.bufferFrames = 1024;
        auto host = OpenHost(asio_tool::loopbackChannels(options));
        std::string error;
        int steps = 0;
        const asio_tool::LoopCheck check = asio_tool::loopbackRamp(machine(), *host, 100, 2000, &error, [&](int64_t) {
            win32::UserProcess panel("Pellorp3Pan");
            win32::UserProcess::Scope in_panel(panel);
            change(++steps);
            return true;
        });
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(check.hostBreaks, 0u) << check.firstError;
        EXPECT_GT(check.hostChecked, 48000u);
        asio_tool::XrunCounts xruns;
        ASSERT_TRUE(machine().xruns(&xruns, &error)) << error;
        EXPECT_EQ(xruns.dacUnderruns, 0u);
        EXPECT_EQ(xruns.adcOverruns, 0u);
    }
};

struct MixerChange {
    const char* name;
    void (*change)(pellor::MixerState& state);
};

void PrintTo(const MixerChange& change, std::ostream* out) { *out << change.name; }

class AsioLoopbackLevels : public AsioLoopbackChanges, public ::testing::WithParamInterface<MixerChange> {};

TEST_P(AsioLoopbackLevels, TheChangeLeavesTheLoopbackUnbroken) {
    pellor::MixerState wanted{};
    pellor::MixerState applied{};
    ExpectTheLoopbackUnbrokenWhile([&](int step) {
        if (step != 4) return;
        pellor::CoreDeviceSet devices;
        EXPECT_EQ(devices.openAll(), 1);
        devices.select(0);
        EXPECT_TRUE(devices.getMixerState(&wanted));
        GetParam().change(wanted);
        EXPECT_TRUE(devices.setMixerState(wanted));
        EXPECT_TRUE(devices.getMixerState(&applied));
        devices.closeAll();
    });
    EXPECT_EQ(std::memcmp(&applied, &wanted, sizeof wanted), 0) << "the core runs the new state";
}

const MixerChange kMixerChanges[] = {
    {"OneOutputLevel", [](pellor::MixerState& s) { s.outputAttenuation[0] = 6; }},
    {"EveryOutputLevel", [](pellor::MixerState& s) {
         for (uint32_t& db : s.outputAttenuation) db = 45;
     }},
    {"Mute", [](pellor::MixerState& s) { s.outputMute[0] = 1; }},
    {"LevelOfAMutedOutput", [](pellor::MixerState& s) {
         s.outputMute[1] = 1;
         s.outputAttenuation[1] = 20;
     }},
    {"MetersOff", [](pellor::MixerState& s) { s.metersEnabled = 0; }},
    {"InputLoopSwitch", [](pellor::MixerState& s) { s.inputLoop = s.inputLoop != 0 ? 0 : 1; }},
    // The endpoint's playback 1 onto the ASIO host's capture channel 1, which it does not read.
    {"RouteToAnotherChannel", [](pellor::MixerState& s) {
         pellor::RouteEntry& source = s.routes[pellor::CLIENT_ENDPOINT][0];
         source.playbackRouted = 1;
         source.targetClient = pellor::CLIENT_ASIO;
         source.targetChannel = 0;
         s.routes[pellor::CLIENT_ASIO][0].captureRouted = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, AsioLoopbackLevels, ::testing::ValuesIn(kMixerChanges),
                         [](const auto& test) { return std::string(test.param.name); });

// The input stage as the panel's HID monitor sets it: a set-state report (input select,
// phantom power, loop byte 0xFF for unchanged) written to the device's HID function.
bool WriteInputState(uint8_t input_select, uint8_t phantom) {
    GUID hid_guid;
    HidD_GetHidGuid(&hid_guid);
    HDEVINFO set = SetupDiGetClassDevs(&hid_guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return false;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    std::vector<char> storage(512);
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA>(storage.data());
    detail->cbSize = 8;
    const bool found = SetupDiEnumDeviceInterfaces(set, nullptr, &hid_guid, 0, &data) &&
                       SetupDiGetDeviceInterfaceDetail(set, &data, detail, static_cast<DWORD>(storage.size()), nullptr, nullptr);
    SetupDiDestroyDeviceInfoList(set);
    if (!found) return false;
    HANDLE hid = CreateFile(detail->DevicePath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (hid == INVALID_HANDLE_VALUE) return false;
    std::array<uint8_t, 65> report{0x00, 0x11, 0x50, input_select, phantom, 0xFF};
    DWORD written = 0;
    OVERLAPPED o{};
    o.hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    BOOL ok = WriteFile(hid, report.data(), static_cast<DWORD>(report.size()), &written, &o);
    if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(hid, &o, &written, TRUE);
    CloseHandle(o.hEvent);
    CloseHandle(hid);
    return ok && written == report.size();
}

// Microphone with phantom power, line without it, then microphone with high impedance and
// phantom power, half a second apart.
TEST_F(AsioLoopbackChanges, InputStageChangesLeaveTheLoopbackUnbroken) {
    struct Stage {
        uint8_t inputSelect;
        uint8_t phantom;
    };
    static constexpr Stage kStages[] = {{1, 1}, {0, 0}, {3, 1}};
    ExpectTheLoopbackUnbrokenWhile([](int step) {
        if (step % 2 != 0 || step / 2 > 3) return;
        const Stage& stage = kStages[step / 2 - 1];
        EXPECT_TRUE(WriteInputState(stage.inputSelect, stage.phantom)) << step;
    });
    machine().withDevice([](pellor::device::PellorP3& device) {
        EXPECT_EQ(device.hid().state().input_select, pellor::device::InputSelect::MicrophoneHighImpedance);
        EXPECT_TRUE(device.hid().state().phantom);
        EXPECT_EQ(device.hid().state().loop, 0) << "the loop choice unchanged";
    });
}

}  // namespace
