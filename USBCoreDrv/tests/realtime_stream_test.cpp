// The core streaming in real time, where machine threads are OS threads: the device's frame
// thread runs the completions while the Plug and Play thread and a program's thread start and
// stop the streams and set the mixer. Under ThreadSanitizer (scripts/tsan.sh) this is where the data path and
// control really run at once; elsewhere it checks that every request succeeds and the verifier
// sees no broken rule.
#include <gtest/gtest.h>

#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/machine/testing/seed.h"
#include "platform/pc/machine.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/mixer_state.h"
#include "system/pellor_system.h"

namespace core {
namespace {

using namespace pellor;

// The panel's kind of request while the streams run: a whole mixer state, meters on or off.
NTSTATUS SetMixerState(AsioHost& app, bool meters) {
    MixerState state = DefaultMixerState();
    state.metersEnabled = meters ? 1 : 0;
    return app.sendState(MIXER_SET_STATE, &state);
}

TEST(RealTimeStreaming, StartsStopsAndUnplugsWhileTheFrameThreadCompletes) {
    const uint64_t seed = machine::testing::Seed(1);
    auto on_violation = [seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; };
    PellorSystem system(SystemOptions{seed, true, "", 1, false, on_violation});
    system.plug();
    AsioHost app("app");
    ASSERT_TRUE(app.open());
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(app.switchChannels(0x3F, 0x3F, true), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(30));
        EXPECT_EQ(SetMixerState(app, round % 2 == 0), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(30));
        EXPECT_EQ(app.switchChannels(0x3F, 0x3F, false), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(10));
    }
    EXPECT_EQ(app.switchChannels(0x3F, 0x3F, true), STATUS_SUCCESS);
    system.runFor(machine::Milliseconds(30));
    system.unplug();  // surprise removal while the streams run
    app.close();
}

// An ASIO-style host on its own thread fills its playback ring and drains its capture ring while
// the frame thread's completions move the other end of each: the lock-free ring indices are the
// only thing the two sides share.
TEST(RealTimeStreaming, AHostFillsAndDrainsItsRingsWhileTheCompletionsMoveTheirOtherEnds) {
    const uint64_t seed = machine::testing::Seed(1);
    auto on_violation = [seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; };
    PellorSystem system(SystemOptions{seed, true, "", 1, false, on_violation});
    system.plug();
    constexpr uint64_t kKey = 0x7EA1;
    constexpr uint32_t kFrames = 1024;
    AsioHost host("asio host");
    ASSERT_TRUE(host.open());
    uint8_t* view = nullptr;
    ASSERT_EQ(host.allocate(1 << 16, kKey, &view), STATUS_SUCCESS);
    ASSERT_NE(view, nullptr);
    SharedRing* capture = AsioHost::layOutRing(view, 0, kFrames);
    SharedRing* playback = AsioHost::layOutRing(view, 32768, kFrames);
    ASSERT_EQ(host.attach(DIR_CAPTURE, 0, capture, kKey), STATUS_SUCCESS);
    ASSERT_EQ(host.attach(DIR_PLAYBACK, 0, playback, kKey), STATUS_SUCCESS);
    ASSERT_EQ(host.switchChannels(1, 1, true), STATUS_SUCCESS);

    uint64_t captured = 0;
    int32_t next = 0;
    auto& scheduler = system.scheduler();
    auto periods = scheduler.spawn("asio host periods", [&] {
        auto* samples = reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(playback) + playback->dataOffset);
        for (int period = 0; period < 150; ++period) {
            DrainSharedRing(capture, [&](int32_t) { ++captured; });
            std::atomic_ref<uint32_t> write(playback->writeIndex);
            const uint32_t read = std::atomic_ref<uint32_t>(playback->readIndex).load(std::memory_order_acquire);
            uint32_t w = write.load(std::memory_order_relaxed);
            for (; ((w - read) & playback->indexMask) < kFrames; w = (w + 1) & playback->indexMask)
                samples[w & playback->slotMask] = next++ << 8;
            write.store(w, std::memory_order_release);
            scheduler.sleepFor(machine::Milliseconds(1));
        }
    });
    scheduler.join(periods);
    EXPECT_GT(captured, 0u) << "seed " << seed;
    EXPECT_GT(next, static_cast<int32_t>(kFrames)) << "the core took nothing from the playback ring (seed " << seed << ")";
    system.unplug();  // surprise removal while the streams run
    host.close();
}

}  // namespace
}  // namespace core
