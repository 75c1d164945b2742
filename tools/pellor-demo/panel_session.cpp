#include "tools/pellor-demo/demo_output.h"
#include "tools/pellor-demo/panel_session.h"

#include <windows.h>

#include <bit>
#include <cstdio>

#include "devaccess/core_device_set.h"
#include "devaccess/message_call.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace demo {

using namespace pellor;

namespace {

const char* ErrorName(DWORD error) {
    switch (error) {
        case ERROR_NOACCESS: return "ERROR_NOACCESS, an address the program may not use";
        case ERROR_INVALID_FUNCTION: return "ERROR_INVALID_FUNCTION, a code this device does not serve";
        case ERROR_INVALID_PARAMETER: return "ERROR_INVALID_PARAMETER";
        case ERROR_INSUFFICIENT_BUFFER: return "ERROR_INSUFFICIENT_BUFFER, no room for the answer";
        case ERROR_ACCESS_DENIED: return "ERROR_ACCESS_DENIED";
        default: return "";
    }
}

void Report(const char* what, BOOL ok) {
    std::fprintf(demo::Narrative(), "  %-36s %s", what, ok ? "succeeded" : "failed");
    if (!ok) std::fprintf(demo::Narrative(), " (error %u %s)", static_cast<unsigned>(GetLastError()), ErrorName(GetLastError()));
}

// A request that must fail: saying "refused" is the good outcome.
void ReportRefused(const char* what, BOOL ok) {
    if (ok) {
        std::fprintf(demo::Narrative(), "    %-52s ACCEPTED, which it should not be\n", what);
        return;
    }
    const DWORD error = GetLastError();
    std::fprintf(demo::Narrative(), "    %-52s refused: error %u %s\n", what, static_cast<unsigned>(error), ErrorName(error));
}

}  // namespace

void TalkAsThePanel() {
    CoreDeviceSet devices;
    std::fprintf(demo::Narrative(), "\nThe panel opens %d core device(s)\n", devices.openAll());
    if (devices.deviceCount() == 0) return;
    devices.select(0);

    SharedStatus* status = nullptr;
    uint64_t key = 0;
    Report("map the status block", devices.mapStatus(1, &status, &key));
    if (status != nullptr)
        std::fprintf(demo::Narrative(), " -> %u Hz, %u frames per period, %u USB buffers\n", status->sampleRate, status->bufferFrames,
                    status->usbBufferCount);
    else
        std::fprintf(demo::Narrative(), "\n");

    MixerState state{};
    Report("read the mixer state", devices.getMixerState(&state));
    std::fprintf(demo::Narrative(), " -> %u Hz, attenuation of outputs 3/4 %u dB\n", state.sampleRate, state.outputAttenuation[2]);
    const MixerState stored = state;
    state.outputAttenuation[2] = state.outputAttenuation[3] = (state.outputAttenuation[2] + 3) % 48;
    Report("set outputs 3/4 attenuation", devices.setMixerState(state));
    MixerState changed{};
    devices.getMixerState(&changed);
    std::fprintf(demo::Narrative(), " -> reads back %u dB\n", changed.outputAttenuation[2]);
    // The demo only shows a change: what was stored goes back.
    Report("set it back", devices.setMixerState(stored));
    std::fprintf(demo::Narrative(), " -> %u dB\n", stored.outputAttenuation[2]);

    // What a careless or hostile program gets: errors, never a crash.
    std::fprintf(demo::Narrative(), "  Requests a careless program might send, each refused as it should be:\n");
    HANDLE core = OpenFirstInterface(std::bit_cast<GUID>(kCoreInterfaceGuid));
    ControlMessage bad = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    ReportRefused("read the state with no room for it", SendMessageBlock(core, IOCTL_CORE_MESSAGE, bad));
    ControlMessage endpoint = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    ReportRefused("send the endpoint driver's control code to the core", SendMessageBlock(core, IOCTL_ENDPOINT_MESSAGE, endpoint));
    CloseHandle(core);

    devices.mapStatus(0, &status, &key);
    devices.closeAll();
}

bool ReadMixerState(MixerState* state) {
    CoreDeviceSet devices;
    if (devices.openAll() == 0) return false;
    devices.select(0);
    const bool ok = devices.getMixerState(state);
    devices.closeAll();
    return ok;
}

bool WriteMixerState(const MixerState& state) {
    CoreDeviceSet devices;
    if (devices.openAll() == 0) return false;
    devices.select(0);
    const bool ok = devices.setMixerState(state);
    devices.closeAll();
    return ok;
}

}  // namespace demo
