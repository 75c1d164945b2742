/*
 * Keeps the table of drivers by hardware ID under one lock; a lookup returns a copy, so a later
 * install cannot change what the caller already holds.
 */
#include "platform/pc/installation.h"

namespace machine {

void Installation::install(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry) {
    std::lock_guard lock(lock_);
    drivers_[hardware_id] = nt::DriverService{name, entry};
}

std::optional<nt::DriverService> Installation::driverServing(const std::string& hardware_id) const {
    std::lock_guard lock(lock_);
    auto it = drivers_.find(hardware_id);
    if (it == drivers_.end()) return std::nullopt;
    return it->second;
}

}  // namespace machine
