// The installer's step: it writes the machine's registry directly, as a setup program with the
// machine's rights would.
#include "platform/asio/asio_registry.h"

#include "platform/nt/registry.h"

namespace asio_host {

namespace {

const std::string kAsioKey = "Machine\\SOFTWARE\\ASIO";
const std::string kClassesKey = "Machine\\SOFTWARE\\Classes\\CLSID\\";

std::string Sz(const std::string& text) { return text + '\0'; }

}  // namespace

void RegisterAsioDriver(const std::string& name, const std::string& id, const std::string& library_path) {
    nt::RegistryWriteValue(kAsioKey + "\\" + name, "CLSID", REG_SZ, Sz(id));
    nt::RegistryWriteValue(kAsioKey + "\\" + name, "Description", REG_SZ, Sz(name));
    nt::RegistryWriteValue(kClassesKey + id + "\\InprocServer32", "", REG_SZ, Sz(library_path));
    nt::RegistryWriteValue(kClassesKey + id + "\\InprocServer32", "ThreadingModel", REG_SZ, Sz("Apartment"));
}

}  // namespace asio_host
