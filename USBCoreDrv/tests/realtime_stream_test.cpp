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
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE);
    m.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    return app.send(m);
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

}  // namespace
}  // namespace core
