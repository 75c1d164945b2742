// The PC's installation: its stand-in for installation files, the table of which driver serves
// which hardware ID. The Plug and Play manager asks it through the hook registered at boot
// (nt::PnpSetDriverServingHardwareId) and loads what it names.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/nt/pnp_manager.h"

namespace machine {

class Installation {
public:
    // From now on `name` (loaded through `entry`) serves devices with `hardware_id`; replaces
    // what served it before.
    void install(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry);
    // The driver installed for `hardware_id`, if any.
    std::optional<nt::DriverService> driverServing(const std::string& hardware_id) const;

private:
    mutable std::mutex lock_;  // guards drivers_; never held across a call out
    std::map<std::string, nt::DriverService> drivers_;  // by hardware ID
};

}  // namespace machine
