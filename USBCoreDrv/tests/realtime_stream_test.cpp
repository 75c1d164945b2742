// The core streaming in real time, where machine threads are OS threads: the device's frame
// thread runs the completions while the Plug and Play thread and a program's thread start and
// stop the streams and set the mixer. Under ThreadSanitizer (scripts/tsan.sh) this is where the data path and
// control really run at once; elsewhere it checks that every request succeeds and the verifier
// sees no broken rule.
#include <gtest/gtest.h>

#include <bit>

#include "platform/pc/machine.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/mixer_state.h"
#include "system/pellor_system.h"

namespace core {
namespace {

using namespace pellor;

NTSTATUS Send(HANDLE device, ControlMessage& m) {
    ULONG_PTR information = 0;
    auto address = reinterpret_cast<uint64_t>(&m);
    return nt::DeviceIoControl(device, IOCTL_CORE_MESSAGE, address, sizeof m, address, sizeof m, &information);
}

// The panel's kind of request while the streams run: a whole mixer state, meters on or off.
NTSTATUS SetMixerState(HANDLE device, bool meters) {
    MixerState state = DefaultMixerState();
    state.metersEnabled = meters ? 1 : 0;
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE);
    m.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    return Send(device, m);
}

NTSTATUS SwitchAsioChannels(HANDLE device, bool run) {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS);
    m.setU32(msg::kPlaybackMask, 0x3F);
    m.setU32(msg::kCaptureMask, 0x3F);
    m.setU32(msg::kRunFlag, run ? 1 : 0);
    return Send(device, m);
}

TEST(RealTimeStreaming, StartsStopsAndUnplugsWhileTheFrameThreadCompletes) {
    const uint64_t seed = machine::testing::Seed(1);
    auto on_violation = [seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; };
    PellorSystem system(SystemOptions{seed, true, "", 1, false, on_violation});
    system.plug();
    nt::Process app("app");
    HANDLE device = nullptr;
    {
        nt::ProcessScope in_app(app);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
        ASSERT_EQ(paths.size(), 1u);
        ASSERT_EQ(nt::OpenInterface(paths[0], GENERIC_ALL, &device), STATUS_SUCCESS);
    }
    for (int round = 0; round < 3; ++round) {
        nt::ProcessScope in_app(app);
        EXPECT_EQ(SwitchAsioChannels(device, true), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(30));
        EXPECT_EQ(SetMixerState(device, round % 2 == 0), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(30));
        EXPECT_EQ(SwitchAsioChannels(device, false), STATUS_SUCCESS);
        system.runFor(machine::Milliseconds(10));
    }
    {
        nt::ProcessScope in_app(app);
        EXPECT_EQ(SwitchAsioChannels(device, true), STATUS_SUCCESS);
    }
    system.runFor(machine::Milliseconds(30));
    system.unplug();  // surprise removal while the streams run
    nt::ProcessScope in_app(app);
    nt::CloseHandle(device);
}

}  // namespace
}  // namespace core
