// The PC's installation: the table of which driver serves which hardware ID, filled from the
// drivers' installation file (INF) as Windows' setup fills it, or one driver at a time for a
// test's own drivers. The Plug and Play manager asks it through the hook registered at boot
// (nt::PnpSetDriverServingHardwareId) and loads what it names.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/nt/pnp_manager.h"
#include "platform/pc/inf_file.h"

namespace pc {

class Installation {
public:
    // From now on `name` (loaded through `entry`) serves devices with `hardware_id`; replaces
    // what served it before.
    void install(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry);
    // Installs every driver of the file whose service `binaries` names (its entry point, standing
    // in for the file the INF copies): the driver table's entry for its hardware ID with the
    // device's security setting (the .HW section's Security, which the Plug and Play manager
    // applies to the device's stack), and the HKLM values of its install section written to the
    // machine's registry (under "Machine\" for "SYSTEM\CurrentControlSet\"). false and `error`
    // when the file is not a valid installation, a binary is one the file does not install, a
    // security setting is not device-object SDDL, or a value lies outside what the machine
    // models; nothing is installed then.
    bool installFromInf(const InfFile& inf, const std::map<std::string, PDRIVER_INITIALIZE>& binaries, std::string* error);
    // What the installation file said of the driver serving `hardware_id`, when it was installed
    // from one (its device security, its interfaces).
    std::optional<InfDriver> infDriverFor(const std::string& hardware_id) const;
    // The driver installed for `hardware_id`, if any.
    std::optional<nt::DriverService> driverServing(const std::string& hardware_id) const;

private:
    mutable std::mutex lock_;  // guards drivers_; never held across a call out
    std::map<std::string, nt::DriverService> drivers_;  // by hardware ID
    std::map<std::string, InfDriver> fromInf_;          // by hardware ID
};

}  // namespace pc
