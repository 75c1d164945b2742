// The device side of the main window's menu commands: sample rate, buffer size, USB buffers,
// factory defaults, clearing the routing, and the values the menus tick. Everything goes
// through the device link, the device access library and the command pipe; the window only
// shows the results.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "panel/link/device_link.h"
#include "shared/core_codes.h"

namespace pellor::panel {

class MixerCommands {
public:
    using PipeSender = std::function<void(std::string_view text)>;

    static constexpr uint32_t kDefaultRate = kDefaultSampleRate;
    static constexpr uint32_t kDefaultBufferFrames = kBufferFramesDefault;
    static constexpr uint32_t kDefaultUsbBuffers = kUsbBufferCountDefault;

    // `sendToAsio` empty: the command pipe.
    explicit MixerCommands(PanelDeviceLink& link, PipeSender sendToAsio = {});

    // Changes the rate, tells a running ASIO host "sr" with the rate the device now reports
    // and returns that rate (0 without a device).
    uint32_t changeSampleRate(uint32_t rate);
    // Asks the core for `frames` unless already set; refused while a stream runs or when the
    // core refuses. Always tells a running ASIO host "lc" with `frames`. True when refused.
    bool requestBufferSizeAndNotify(uint32_t frames);
    bool setUsbBufferCount(uint32_t count) { return link.setUsbBufferCount(count); }
    // The device steps of "Factory Defaults": 48000 Hz, both attenuations 0, the reserved word
    // at 0x44 and both mirror flags cleared, 4 USB buffers, 256 frames (announced with "lc"),
    // the input loop on when the loopback editor exists, not muted. Returns the mute read back.
    bool factoryResetDevice(bool loopbackEditorExists);
    // Clears the device's routing (route table and mirror flags).
    void clearRouting();

    // What the menus tick; zero (or -1 for the loop) where there is no device.
    struct Ticks {
        uint32_t sampleRate = 0;
        uint32_t usbBufferCount = 0;
        uint32_t bufferFrames = 0;
        int inputLoop = -1;
    };
    Ticks readTicks();

private:
    PanelDeviceLink& link;
    PipeSender sendToAsio;
};

}  // namespace pellor::panel
