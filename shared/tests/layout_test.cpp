// The record layouts are checked at compile time in the headers; these cases check the byte
// positions through which peers that do not share our headers see the records.
#include <gtest/gtest.h>

#include <cstring>

#include "shared/control_message.h"
#include "shared/mixer_state.h"

namespace pellor {
namespace {

TEST(ControlMessage, FieldsLandAtTheirWireOffsetsLittleEndian) {
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
    m.setU32(msg::kBufferFrames, 0x01020304);
    m.setU64(msg::kSharedKey, 0x1122334455667788ull);
    EXPECT_EQ(m.bytes[0], 3);
    EXPECT_EQ(m.bytes[8], 4);
    EXPECT_EQ(m.bytes[0x28], 0x04);
    EXPECT_EQ(m.bytes[0x2B], 0x01);
    EXPECT_EQ(m.bytes[0x68], 0x88);
    EXPECT_EQ(m.bytes[0x6F], 0x11);
    EXPECT_EQ(m.group(), 3u);
    EXPECT_EQ(m.command(), 4u);
}

TEST(MixerState, RouteTableIsClientMajorAtItsOffset) {
    MixerState s{};
    s.routes[1][2].targetChannel = 0xAB;
    uint8_t raw[MixerState::kSize];
    std::memcpy(raw, &s, sizeof raw);
    EXPECT_EQ(raw[0x78 + (1 * 6 + 2) * 28 + 0x10], 0xAB);
}

}  // namespace
}  // namespace pellor
