// The Plug and Play manager of the machine: the device tree, loading and unloading drivers,
// enumeration (IDs, AddDevice, start, bus relations), and the stop, removal, surprise-removal
// and power sequences, run on the manager's own thread one at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/nt/pnp.h"

namespace nt {

// A driver as installation names it: its service name and entry point, and the device's
// security setting its INF gives (SDDL; empty for none), which the manager applies to every
// device object of the device's stack once AddDevice has built it, as Windows' PnP manager does.
struct DriverService {
    std::string name;
    PDRIVER_INITIALIZE entry;
    std::string security;
};
// Installation's answer to "which driver serves this hardware ID?", nullopt for none. The
// manager asks it for each of a new device's hardware IDs in turn, most specific first, and
// loads the first driver named at the first device that needs it (one load per service name);
// it unloads the driver after that driver's last device goes. Called on the manager's thread
// with none of its locks held.
using DriverServingHardwareId = std::function<std::optional<DriverService>(const std::string& hardware_id)>;
// Registered at boot by whoever owns installation, after PnpStart; PnpStop forgets it.
void PnpSetDriverServingHardwareId(DriverServingHardwareId answer);

// Adds a root-enumerated device (a host controller) whose hardware is `hardware`, and
// enumerates it. The driver on it reads the hardware with PnpDeviceHardware at start.
DEVICE_OBJECT* PnpAddRootDevice(const std::string& hardware_id, void* hardware);
void* PnpDeviceHardware(DEVICE_OBJECT* pdo);
// Removes a root device and everything below it (machine shutdown).
void PnpRemoveRootDevice(DEVICE_OBJECT* pdo);

// Starts the manager's thread; PnpStop removes every device and ends it.
void PnpStart();
void PnpStop();
// Waits until the manager has nothing left to do.
void PnpWaitIdle();
// From the I/O manager: the last file open on `device` has closed. A surprise-removed device
// whose removal waited for it is removed now (on the manager's thread; this does not wait).
void PnpLastFileClosed(DEVICE_OBJECT* device);

// What a user does in the device manager, each run to the end before it returns:
// disabling asks the device and everything below it whether it may be removed (a veto gives
// STATUS_UNSUCCESSFUL and cancels) and removes it, keeping the device node; enabling builds
// and starts it again; rebalancing asks it to stop, stops it and starts it again.
NTSTATUS PnpDisableDevice(DEVICE_OBJECT* pdo);
NTSTATUS PnpEnableDevice(DEVICE_OBJECT* pdo);
NTSTATUS PnpRebalanceDevice(DEVICE_OBJECT* pdo);

// System sleep (S3) and resume (S0): a system power request to every started device, children
// first when sleeping and parents first when waking.
void PnpSleep();
void PnpResume();

// For the power manager: runs work on the manager's thread and waits; visits started devices.
void PnpQueueWork(std::function<void()> work);
void PnpForEachStarted(bool children_first, const std::function<void(DEVICE_OBJECT*)>& visit);
void PowerManagerStart();
void PowerManagerStop();

struct DeviceNodeInfo {
    DEVICE_OBJECT* pdo;
    std::string deviceId;      // "USB\VID_…&PID_…"
    std::string instanceId;
    std::vector<std::string> hardwareIds;
    std::string service;       // the driver's name, empty when none was found
    bool started;
};
std::vector<DeviceNodeInfo> PnpDeviceTree();
// "<device ID>\<instance ID>" of the device node of a PDO; the PDO's name when it has none.
std::string PnpInstancePath(DEVICE_OBJECT* pdo);

}  // namespace nt
