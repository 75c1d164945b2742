#include "tools/pellor-demo/panel_session.h"

#include <windows.h>

#include <bit>
#include <cstdio>

#include "devaccess/core_device_set.h"
#include "devaccess/message_call.h"
#include "platform/win32/user_process.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace demo {

using namespace pellor;

namespace {

void Report(const char* what, BOOL ok) {
    std::printf("  %-36s %s", what, ok ? "succeeded" : "failed");
    if (!ok) std::printf(" (error %u)", static_cast<unsigned>(GetLastError()));
}

}  // namespace

void TalkAsThePanel() {
    win32::UserProcess panel("Pellorp3Pan");
    win32::UserProcess::Scope in_panel(panel);
    CoreDeviceSet devices;
    std::printf("\nThe panel opens %d core device(s)\n", devices.openAll());
    if (devices.deviceCount() == 0) return;
    devices.select(0);

    SharedStatus* status = nullptr;
    uint64_t key = 0;
    Report("map the status block", devices.mapStatus(1, &status, &key));
    if (status != nullptr)
        std::printf(" -> %u Hz, %u frames per period, %u USB buffers\n", status->sampleRate, status->bufferFrames,
                    status->usbBufferCount);
    else
        std::printf("\n");

    MixerState state{};
    Report("read the mixer state", devices.getMixerState(&state));
    std::printf(" -> %u Hz, attenuation of output 3 %u dB\n", state.sampleRate, state.outputAttenuation[2]);
    state.outputAttenuation[2] = state.outputAttenuation[3] = (state.outputAttenuation[2] + 3) % 48;
    Report("set outputs 3/4 attenuation", devices.setMixerState(state));
    std::printf(" -> %u dB\n", state.outputAttenuation[2]);

    // What a careless or hostile program gets: errors, never a crash.
    HANDLE core = OpenFirstInterface(std::bit_cast<GUID>(kCoreInterfaceGuid));
    ControlMessage bad = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    Report("read the state with no room for it", SendMessageBlock(core, IOCTL_CORE_MESSAGE, bad));
    std::printf("\n");
    ControlMessage endpoint = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    Report("the endpoint driver's control code", SendMessageBlock(core, IOCTL_ENDPOINT_MESSAGE, endpoint));
    std::printf("\n");
    CloseHandle(core);

    devices.mapStatus(0, &status, &key);
    devices.closeAll();
}

}  // namespace demo
