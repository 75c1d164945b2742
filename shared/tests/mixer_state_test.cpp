#include <gtest/gtest.h>

#include "shared/mixer_state.h"

namespace pellor {
namespace {

TEST(MixerState, DefaultsAreTheFactorySettings) {
    MixerState s = DefaultMixerState();
    EXPECT_EQ(s.sampleRate, 48000u);
    EXPECT_EQ(s.bufferFrames, 256u);
    EXPECT_EQ(s.usbBufferCount, 4u);
    EXPECT_EQ(s.metersEnabled, 1u);
    EXPECT_EQ(s.inputLoop, 1u);
    EXPECT_EQ(s.panelFlag74, 1u);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.outputOrder[i], i);
        EXPECT_EQ(s.outputMute[i], 0u);
        EXPECT_EQ(s.outputAttenuation[i], 0u);
    }
    MixerState copy = s;
    EXPECT_FALSE(ValidateRoutes(copy));
}

TEST(MixerState, SettingsOutOfRangeFallBackToDefaultsAndGoodOnesStay) {
    struct Case { uint32_t rate, frames, count, order3; uint32_t want_rate, want_frames, want_count, want_order3; };
    const Case cases[] = {
        {22050, 4096, 12, 9, 48000, 256, 4, 3},
        {192000, 2048, 9, 0, 192000, 2048, 9, 0},
        {44100, 32, 2, 3, 44100, 32, 2, 3},
        {0, 31, 1, 4, 48000, 256, 4, 3},
        {96001, 2049, 10, 0xFFFFFFFF, 48000, 256, 4, 3},
    };
    for (const Case& c : cases) {
        MixerState s = DefaultMixerState();
        s.sampleRate = c.rate;
        s.bufferFrames = c.frames;
        s.usbBufferCount = c.count;
        s.outputOrder[3] = c.order3;
        ValidateSettings(s);
        EXPECT_EQ(s.sampleRate, c.want_rate) << c.rate;
        EXPECT_EQ(s.bufferFrames, c.want_frames) << c.frames;
        EXPECT_EQ(s.usbBufferCount, c.want_count) << c.count;
        EXPECT_EQ(s.outputOrder[3], c.want_order3) << c.order3;
    }
}

TEST(MixerState, RoutesWithBadTargetsAreClearedAndActivityIsReported) {
    MixerState s = DefaultMixerState();
    s.routes[0][1] = {1, 0, 7, 0, 2, 1, 0};   // bad client
    s.routes[2][5] = {1, 0, 1, 0, 6, 0, 0};   // bad channel
    EXPECT_FALSE(ValidateRoutes(s));
    EXPECT_EQ(s.routes[0][1].playbackRouted, 0u);
    EXPECT_EQ(s.routes[0][1].targetClient, 0u);
    EXPECT_EQ(s.routes[0][1].targetChannel, 2u);
    EXPECT_EQ(s.routes[0][1].exclusive, 1u);
    EXPECT_EQ(s.routes[2][5].playbackRouted, 0u);
    EXPECT_EQ(s.routes[2][5].targetChannel, 0u);
    EXPECT_EQ(s.routes[2][5].targetClient, 1u);

    s.routes[3][0] = {1, 0, 2, 0, 0, 0, 0};
    EXPECT_TRUE(ValidateRoutes(s));
    EXPECT_EQ(s.routes[3][0].playbackRouted, 1u);

    MixerState mirror = DefaultMixerState();
    mirror.mirrorPair3 = 1;
    EXPECT_TRUE(ValidateRoutes(mirror));
    MixerState capture = DefaultMixerState();
    capture.routes[2][0].captureRouted = 1;
    EXPECT_TRUE(ValidateRoutes(capture));
}

}  // namespace
}  // namespace pellor
