// The control tool's way to one Pellor p3: the core's control interfaces as the panel opens them
// (the panel's device link over the device access library), the core's status block mapped
// only for the moment it is read, and the device's HID function for the input stage (the
// panel's HID link). Win32 calls only, on the calling thread.
//
// A device's number is the one its instance ends with ("USB\VID_5A52&PID_0103\2" is device 2,
// the machine's port, as plug and unplug name it), or its place in the system's list (from 1)
// when an instance does not end with one. Indexes are places in that list (0 first); the device
// access library keeps them the other way round, which select() hides.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/link/device_link.h"
#include "panel/link/mixer_commands.h"
#include "shared/core_codes.h"
#include "shared/mixer_state.h"
#include "shared/shared_status.h"

namespace pellorctl {

// A Win32 failure as one sentence: the error code named, and what it means for this device.
std::string ErrorText(DWORD error);

// The interfaces of a class present now, in the system's order.
std::vector<std::string> InterfacePaths(const pellor::Guid& interface_class);
// The device instance an interface path belongs to ("USB\VID_5A52&PID_0103\1"), or "" when the
// path is not of the system's form.
std::string InstanceOfPath(const std::string& path);

// The input stage as the HID function reports it.
struct InputStage {
    int mode = 0;     // 0 line, 1 mic, 2 hiz, 3 mic-hiz
    bool phantom = false;
    int loop = 0;     // 0: recording 3/4 take playback 1/2; 1: playback 3/4
};

struct HidIdentity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t version = 0;
    uint16_t inputReportBytes = 0;
    uint16_t outputReportBytes = 0;
    // The device's strings (HidD_Get*String) in UTF-8; none when the device has no such string
    // or did not give it.
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
    std::optional<std::string> serialNumber;
};

// 16-bit WCHARs up to their null (or `units`) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8OfWide(const WCHAR* text, size_t units);

class DeviceSession {
public:
    DeviceSession();
    ~DeviceSession();
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    // Opens every core device; false with the reason in *error (no device, or the system
    // refused this process the access the tool needs).
    bool open(std::string* error);
    int count() const;
    const std::vector<std::string>& paths() const { return paths_; }
    int number(int index) const { return numbers_[static_cast<size_t>(index)]; }
    // "1", "1 and 2", "1, 2 and 3": the numbers of the devices present.
    std::string numbers() const;
    // Makes `index` (0 = first listed) the device every call below addresses; false when there
    // is no such device.
    bool select(int index);
    // The device numbered `number`; false when there is none.
    bool selectNumber(int number);
    int selected() const { return selected_; }

    // ---- the mixer state, read and changed as the panel does (read, change one field, write) ----
    bool readState(pellor::MixerState* state);
    uint32_t bufferFrames();
    uint32_t heartbeat();
    pellor::panel::PanelDeviceLink& link() { return link_; }
    pellor::panel::MixerCommands& commands() { return commands_; }
    // Replaces the routing fields (mirror flags and route table) as a preset load does: cleared
    // first, so every bus starts afresh, then written.
    void writeRouting(const pellor::MixerState& routing);

    // A copy of the status block, mapped for the read and released again; nothing (and the
    // reason) when the core refuses the mapping, e.g. while another program holds it.
    std::optional<pellor::SharedStatus> readStatus(std::string* error);

    // ---- the input stage through the HID function (first device only, as the panel finds it) ----
    bool readInputStage(InputStage* stage, std::string* error);
    // Sends a set-state report (loop < 0 keeps the device's), then reads the stage back.
    bool writeInputStage(int mode, bool phantom, int loop, InputStage* after, std::string* error);
    bool hidIdentity(HidIdentity* identity, std::string* error);

private:
    bool hidReachable(std::string* error) const;

    pellor::panel::PanelDeviceLink link_;
    pellor::panel::MixerCommands commands_;
    std::vector<std::string> paths_;
    std::vector<int> numbers_;
    int selected_ = 0;
};

}  // namespace pellorctl
