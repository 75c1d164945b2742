#include "platform/pc/installation.h"

#include <algorithm>

#include "platform/nt/registry.h"
#include "platform/nt/security.h"

namespace machine {

namespace {
constexpr char kControlSet[] = "SYSTEM\\CurrentControlSet\\";

// A REG_SZ as the machine's registry keeps it: UTF-16LE with its terminator.
std::string RegistryString(const std::string& text) {
    std::string data;
    for (char c : text + '\0') {
        data.push_back(c);
        data.push_back('\0');
    }
    return data;
}
}  // namespace

bool Installation::installFromInf(const InfFile& inf, const std::map<std::string, PDRIVER_INITIALIZE>& binaries,
                                  std::string* error) {
    auto drivers = InfDrivers(inf, error);
    if (!drivers) return false;
    std::vector<const InfDriver*> chosen;
    for (const auto& [service, entry] : binaries) {
        auto it = std::find_if(drivers->begin(), drivers->end(), [&wanted = service](const InfDriver& d) { return d.service == wanted; });
        if (it == drivers->end()) {
            *error = "the installation file installs no service " + service;
            return false;
        }
        for (const InfDriver& d : *drivers)
            if (d.service == service) chosen.push_back(&d);
    }
    for (const InfDriver* driver : chosen) {
        const std::string security = driver->hardwareValue("Security");
        nt::SecurityDescriptor* parsed = security.empty() ? nullptr : nt::ParseDeviceSddl(security.c_str());
        if (!security.empty() && parsed == nullptr) {
            *error = driver->hardwareId + ": Security \"" + security + "\" is not a device object's SDDL";
            return false;
        }
        nt::FreeSecurityDescriptor(parsed);
    }
    for (const InfDriver* driver : chosen)
        for (const InfRegistryValue& value : driver->softwareValues) {
            if (value.root != "HKLM") continue;
            if (value.subkey.rfind(kControlSet, 0) != 0 || value.flags != 0) {
                *error = "HKLM\\" + value.subkey + " " + value.name + ": outside the machine's registry model";
                return false;
            }
        }
    for (const InfDriver* driver : chosen) {
        for (const InfRegistryValue& value : driver->softwareValues)
            if (value.root == "HKLM")
                nt::RegistryWriteValue("Machine\\" + value.subkey.substr(sizeof kControlSet - 1), value.name, REG_SZ,
                                       RegistryString(value.data));
        std::lock_guard lock(lock_);
        drivers_[driver->hardwareId] =
            nt::DriverService{driver->service, binaries.at(driver->service), driver->hardwareValue("Security")};
        fromInf_[driver->hardwareId] = *driver;
    }
    return true;
}

std::optional<InfDriver> Installation::infDriverFor(const std::string& hardware_id) const {
    std::lock_guard lock(lock_);
    auto it = fromInf_.find(hardware_id);
    if (it == fromInf_.end()) return std::nullopt;
    return it->second;
}

void Installation::install(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry) {
    std::lock_guard lock(lock_);
    drivers_[hardware_id] = nt::DriverService{name, entry};
    fromInf_.erase(hardware_id);
}

std::optional<nt::DriverService> Installation::driverServing(const std::string& hardware_id) const {
    std::lock_guard lock(lock_);
    auto it = drivers_.find(hardware_id);
    if (it == drivers_.end()) return std::nullopt;
    return it->second;
}

}  // namespace machine
