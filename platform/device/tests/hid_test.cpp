// The HID function: set and query state reports, the input report queue and its notice.
#include <gtest/gtest.h>

#include <array>

#include "platform/device/hid_function.h"

namespace pellor::device {
namespace {

using Report = std::array<uint8_t, kHidReportBytes>;

Report setState(uint8_t select, uint8_t phantom, uint8_t loop) {
    Report r{};
    r[1] = 0x11, r[2] = 0x50, r[3] = select, r[4] = phantom, r[5] = loop;
    return r;
}

Report queryState() {
    Report r{};
    r[2] = 0x51;
    return r;
}

TEST(HidFunctionTest, SetStateThenQueryAnswersWithTheStateInBytes9To11) {
    HidFunction hid;

    // Microphone with high impedance, phantom on, loop off: 00 11 50 03 01 00.
    const Report set = setState(3, 1, 0);
    EXPECT_EQ((std::array<uint8_t, 6>{set[0], set[1], set[2], set[3], set[4], set[5]}),
              (std::array<uint8_t, 6>{0x00, 0x11, 0x50, 0x03, 0x01, 0x00}));
    EXPECT_EQ(hid.writeOutputReport(set), HidFunction::WriteResult::Accepted);
    EXPECT_EQ(hid.state().input_select, InputSelect::MicrophoneHighImpedance);
    EXPECT_TRUE(hid.state().phantom);
    EXPECT_EQ(hid.pendingInputReports(), 0u) << "only a query is answered";

    EXPECT_EQ(hid.writeOutputReport(queryState()), HidFunction::WriteResult::Accepted);
    ASSERT_EQ(hid.pendingInputReports(), 1u);
    Report in{};
    in.fill(0xEE);
    ASSERT_TRUE(hid.readInputReport(in));
    Report expected{};
    expected[2] = 0x51, expected[9] = 3, expected[10] = 1, expected[11] = 0;
    EXPECT_EQ(in, expected);
    EXPECT_FALSE(hid.readInputReport(in)) << "the queue is empty again";
}

TEST(HidFunctionTest, LoopFfKeepsTheLoopAndBadReportsAreIgnoredWhole) {
    HidFunction hid;
    ASSERT_EQ(hid.writeOutputReport(setState(1, 0, 1)), HidFunction::WriteResult::Accepted);
    ASSERT_EQ(hid.writeOutputReport(setState(2, 1, 0xFF)), HidFunction::WriteResult::Accepted);
    EXPECT_EQ(hid.state().input_select, InputSelect::HighImpedance);
    EXPECT_EQ(hid.state().loop, 1);

    Report wrong_id = queryState();
    wrong_id[0] = 1;
    Report unknown{};
    unknown[1] = 0x11, unknown[2] = 0x52;
    for (const Report& bad : {setState(4, 0, 0), setState(0, 2, 0), setState(0, 0, 2), wrong_id, unknown})
        EXPECT_EQ(hid.writeOutputReport(bad), HidFunction::WriteResult::Ignored);
    EXPECT_EQ(hid.ignoredReports(), 5u);
    EXPECT_EQ(hid.state().input_select, InputSelect::HighImpedance);
    EXPECT_TRUE(hid.state().phantom);
    EXPECT_EQ(hid.state().loop, 1);
    EXPECT_EQ(hid.pendingInputReports(), 0u);
}

TEST(HidFunctionTest, AFullQueueDropsTheOldestReport) {
    HidFunction hid;
    for (uint8_t select = 0; select < 4; ++select) {
        for (size_t i = 0; i < 3; ++i) {
            hid.writeOutputReport(setState(select, 0, 0));
            hid.writeOutputReport(queryState());
        }
    }
    EXPECT_EQ(hid.pendingInputReports(), HidFunction::kQueuedReportsMax);
    EXPECT_EQ(hid.droppedInputReports(), 12u - HidFunction::kQueuedReportsMax);
    Report in{};
    ASSERT_TRUE(hid.readInputReport(in));
    EXPECT_EQ(in[9], 1) << "the three of select 0 and the first of select 1 were dropped";
}

}  // namespace
}  // namespace pellor::device
