#include "panel/link/mixer_commands.h"

#include <string>

#include "panel/link/pipe_command.h"

namespace pellor::panel {

MixerCommands::MixerCommands(PanelDeviceLink& deviceLink, PipeSender sender)
    : link(deviceLink),
      sendToAsio(sender ? std::move(sender) : PipeSender([](std::string_view text) { sendPipeCommand(text); })) {}

uint32_t MixerCommands::changeSampleRate(uint32_t rate) {
    link.setSampleRate(rate);
    const auto now = static_cast<uint32_t>(link.getSampleRate());
    sendToAsio("sr" + std::to_string(now));
    return now;
}

bool MixerCommands::requestBufferSizeAndNotify(uint32_t frames) {
    bool refused = false;
    if (auto* devices = link.currentDevices(); devices != nullptr && devices->getBufferSize() != frames)
        refused = queryStreaming() != 0 || devices->setBufferSize(frames, 1) == 0;
    sendToAsio("lc" + std::to_string(frames));
    return refused;
}

bool MixerCommands::factoryResetDevice(bool loopbackEditorExists) {
    link.setOutputMute(true);
    link.setOutputMute(false);
    link.setSampleRate(kDefaultRate);
    link.setAttenuation(0, 0);
    link.setAttenuation(1, 0);
    if (auto* devices = link.currentDevices()) {
        MixerState state{};
        link.readWholeState(state);
        state.reserved44[0] = 0;
        state.mirrorPair2 = 0;
        state.mirrorPair3 = 0;
        devices->setMixerState(state);
    }
    link.setUsbBufferCount(kDefaultUsbBuffers);
    if (auto* devices = link.currentDevices()) devices->setBufferSize(kDefaultBufferFrames, 0);
    requestBufferSizeAndNotify(kDefaultBufferFrames);
    if (loopbackEditorExists) link.setInputLoop(1);
    link.setOutputMute(true);
    link.setOutputMute(false);
    return link.getOutputMute();
}

void MixerCommands::clearRouting() {
    if (link.currentDevices() != nullptr) link.writeRouting(MixerState{});
}

MixerCommands::Ticks MixerCommands::readTicks() {
    Ticks ticks;
    auto* devices = link.currentDevices();
    MixerState state{};
    if (devices == nullptr || devices->getMixerState(&state) == 0) return ticks;
    ticks.sampleRate = state.sampleRate;
    ticks.usbBufferCount = state.usbBufferCount;
    ticks.bufferFrames = devices->getBufferSize();
    ticks.inputLoop = static_cast<int>(state.inputLoop);
    return ticks;
}

}  // namespace pellor::panel
