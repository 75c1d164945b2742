// The HID monitor: the report layouts, and the link to the device's HID function on the machine
// (writing the input stage, reading it back on the reader thread, the reader's end on removal).
#include <gtest/gtest.h>

#include <array>
#include <atomic>

#include "panel/link/hid_monitor.h"
#include "panel/tests/panel_machine_fixture.h"

namespace pellor::panel {
namespace {

TEST(HidReports, SetStateAndQueryStateBytes) {
    EXPECT_EQ(hid_report::SetState(3, 1, 0), (std::array<uint8_t, 6>{0x00, 0x11, 0x50, 0x03, 0x01, 0x00}));
    EXPECT_EQ(hid_report::SetState(0, 0, hid_report::kLoopUnset),
              (std::array<uint8_t, 6>{0x00, 0x11, 0x50, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(hid_report::QueryState(), (std::array<uint8_t, 6>{0x00, 0x00, 0x51, 0x00, 0x00, 0x00}));
}

TEST(HidReports, OnlyReportsWithALoopOfZeroOrOneCarryTheInputStage) {
    struct Case {
        uint8_t loop;
        bool applies;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{0xFF, false}}) {
        std::array<uint8_t, 65> report{};
        report[9] = 2;
        report[10] = 1;
        report[11] = c.loop;
        HidInputState state{7, 7, 7};
        EXPECT_EQ(hid_report::Apply(report.data(), report.size(), state), c.applies) << int(c.loop);
        const HidInputState expected = c.applies ? HidInputState{2, 1, c.loop} : HidInputState{7, 7, 7};
        EXPECT_EQ(state.inputSelect, expected.inputSelect) << int(c.loop);
        EXPECT_EQ(state.phantom, expected.phantom) << int(c.loop);
        EXPECT_EQ(state.loop, expected.loop) << int(c.loop);
    }
    std::array<uint8_t, 11> shortReport{};  // no byte 11 at all
    HidInputState state{7, 7, 7};
    EXPECT_FALSE(hid_report::Apply(shortReport.data(), shortReport.size(), state));
}

class HidMonitor : public testing::PanelMachineTest {
protected:
    HidInputState state{-1, -1, -1};
    std::atomic<int> reports{0};
};

TEST_F(HidMonitor, WritesTheInputStageAndReadsItBack) {
    CHidApp hid;
    ASSERT_TRUE(hid.find());
    EXPECT_TRUE(hid.find());  // at once when open
    EXPECT_EQ(hid.attributes.VendorID, HID_VENDOR_ID);
    EXPECT_EQ(hid.caps.OutputReportByteLength, 65);
    MyHIDThread reader(hid, state, [this] { ++reports; });
    ASSERT_TRUE(reader.start());

    EXPECT_EQ(hid.write(hid_report::SetState(3, 1, 1)), 65u);
    settle();
    EXPECT_EQ(host->device().hid().state().input_select, device::InputSelect::MicrophoneHighImpedance);
    EXPECT_TRUE(host->device().hid().state().phantom);
    hid.write(hid_report::QueryState());
    settle();
    EXPECT_EQ(reports.load(), 1);
    EXPECT_EQ(state.inputSelect, 3);
    EXPECT_EQ(state.phantom, 1);
    EXPECT_EQ(state.loop, 1);
}

TEST_F(HidMonitor, UnpluggingWithAReadPendingEndsTheReader) {
    CHidApp hid;
    ASSERT_TRUE(hid.find());
    MyHIDThread reader(hid, state, [this] { ++reports; });
    ASSERT_TRUE(reader.start());
    settle();
    ASSERT_TRUE(reader.isRunning());
    host->act("unplug");
    settle();
    EXPECT_FALSE(reader.isRunning());
    EXPECT_FALSE(hid.isOpen);
    EXPECT_EQ(reports.load(), 0);
    EXPECT_EQ(hid.write(hid_report::QueryState()), 0u);  // closed: nothing is sent
}

TEST_F(HidMonitor, StoppingTheReaderEndsItsPendingRead) {
    CHidApp hid;
    ASSERT_TRUE(hid.find());
    {
        MyHIDThread reader(hid, state, {});
        ASSERT_TRUE(reader.start());
        settle();
    }  // returns once the reader has ended
    EXPECT_FALSE(hid.isOpen);
}

TEST_F(HidMonitor, WithoutTheDeviceNothingIsFound) {
    host->act("unplug");
    CHidApp hid;
    EXPECT_FALSE(hid.find());
    EXPECT_FALSE(hid.isOpen);
    EXPECT_EQ(hid.write(hid_report::QueryState()), 0u);
}

}  // namespace
}  // namespace pellor::panel
