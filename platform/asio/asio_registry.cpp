#include "platform/asio/asio_registry.h"

#include "platform/nt/registry.h"

namespace asio_host {

namespace {

const std::string kAsioKey = "Machine\\SOFTWARE\\ASIO";
const std::string kClassesKey = "Machine\\SOFTWARE\\Classes\\CLSID\\";

std::string Sz(const std::string& text) { return text + '\0'; }

std::string ReadSz(const std::string& key, const std::string& name) {
    std::string data;
    ULONG type = 0;
    if (!nt::RegistryReadValue(key, name, &data, &type) || type != REG_SZ) return {};
    return data.substr(0, data.find('\0'));
}

}  // namespace

void RegisterAsioDriver(const std::string& name, const std::string& id, const std::string& library_path) {
    nt::RegistryWriteValue(kAsioKey + "\\" + name, "CLSID", REG_SZ, Sz(id));
    nt::RegistryWriteValue(kAsioKey + "\\" + name, "Description", REG_SZ, Sz(name));
    nt::RegistryWriteValue(kClassesKey + id + "\\InprocServer32", "", REG_SZ, Sz(library_path));
    nt::RegistryWriteValue(kClassesKey + id + "\\InprocServer32", "ThreadingModel", REG_SZ, Sz("Apartment"));
}

std::vector<AsioDriverEntry> FindAsioDrivers() {
    std::vector<AsioDriverEntry> drivers;
    for (const std::string& name : nt::RegistrySubkeys(kAsioKey)) {
        const std::string key = kAsioKey + "\\" + name;
        const std::string clsid = ReadSz(key, "CLSID");
        if (clsid.empty()) continue;
        const std::string description = ReadSz(key, "Description");
        drivers.push_back({name, description.empty() ? name : description, clsid,
                           ReadSz(kClassesKey + clsid + "\\InprocServer32", "")});
    }
    return drivers;
}

}  // namespace asio_host
