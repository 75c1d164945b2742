// The panel's only path to the core driver: one open device set and one scratch mixer state,
// device arrival and removal followed through a hidden listener window, small
// read-modify-write operations on the core's mixer state, and the core's status block (rate,
// routing flag, meter bytes), mapped while a device is open. Every getter reads the device and
// every setter reads the whole record, changes one field and writes it back; nothing of the
// device is kept between calls.
//
// Threads: everything runs on the thread that created the link (the panel's message thread),
// which must also pump its window messages (PumpWindowMessages). No lock is needed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "devaccess/core_device_set.h"
#include "shared/mixer_state.h"
#include "shared/shared_status.h"

namespace pellor::panel {

// Codes handed to the device event callback.
enum DeviceEventCode : int {
    DEVICE_ARRIVED = 1,
    DEVICE_REMOVED = 2,
    DEVICE_STARTUP = 4,  // passed on only when no device was found at start
    DEVICE_RESUMED = 7,
};

using DeviceEventCallback = void (*)(void* context, CoreDeviceSet* devices, int code);

class PanelDeviceLink {
public:
    static constexpr const char* kListenerClass = "ZARVDeviceListener";

    PanelDeviceLink() = default;
    PanelDeviceLink(const PanelDeviceLink&) = delete;
    PanelDeviceLink& operator=(const PanelDeviceLink&) = delete;
    ~PanelDeviceLink() { stopDeviceLink(); }

    // Creates the listener window, registers it for the core interface's notices and reports
    // the start-up check. Does nothing when the window exists already.
    void startDeviceLink(DeviceEventCallback callback, void* context);
    // Destroys the window, releases the status mapping and closes the devices.
    void stopDeviceLink();
    CoreDeviceSet* currentDevices() const { return panelDevices.get(); }

    // The reaction to one notice (also called by the listener window). The status block is
    // mapped before an arrival is reported and released after a removal was.
    void handleDeviceEvent(int code);

    // The status block's figures, read without a call to the driver. Without a mapped block:
    // false, 0, false, null.
    bool statusAttached() const { return status != nullptr; }
    uint32_t currentSampleRate() const;  // Hz
    bool routingActive() const;          // a route or mirror is set
    // The level byte of USB input or output `channel` (0-3), valid while the block is mapped.
    const volatile uint8_t* inputMeterSource(int channel) const;
    const volatile uint8_t* outputMeterSource(int channel) const;

    // Mixer-state operations. Without a device they do nothing and return the value noted.
    bool setSampleRate(uint32_t rate);                   // true when the device now runs at `rate`; false
    double getSampleRate();                              // 0
    bool setUsbBufferCount(uint32_t count);              // false (also when the read fails)
    bool setAttenuation(int channel, double value);      // false; true with a device
    double getAttenuation(int channel);                  // 0
    bool setOutputMute(bool on);                         // false (also when the read fails)
    bool getOutputMute();                                // false
    int setInputLoop(uint32_t value);                    // 0 (also when the read fails), else 1
    int getInputLoop();                                  // -1 (also when the read fails)
    bool readWholeState(MixerState& destination);        // false
    void writeRouting(const MixerState& source);         // mirror flags and route table only

    HWND listenerWindow() const { return listener; }

private:
    static LRESULT ListenerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    bool readState();  // getMixerState into panelState
    void writeState();
    // Maps the status block and turns the core's meters on; releases it.
    void attachStatus();
    void detachStatus();

    std::unique_ptr<CoreDeviceSet> panelDevices;  // created on the first event, gone when no device
    MixerState panelState{};                      // scratch image shared by every operation
    DeviceEventCallback deviceEventCallback = nullptr;
    void* deviceEventContext = nullptr;
    HWND listener = nullptr;
    HDEVNOTIFY notification = nullptr;
    SharedStatus* status = nullptr;  // the core's status block mapped into this process
    uint64_t statusKey = 0;
};

// Dispatches every window message queued for the calling thread; returns how many.
int PumpWindowMessages();

}  // namespace pellor::panel
