// Where hosts find ASIO drivers in the machine's registry, as an installer leaves them:
//   Machine\SOFTWARE\ASIO\<driver name>            CLSID = "{...}", Description = <driver name>
//   Machine\SOFTWARE\Classes\CLSID\{...}\InprocServer32   (default) = <library path>,
//                                                          ThreadingModel = "Apartment"
// String values are stored as the narrow Win32 calls store them: the text and its zero. Class
// identifiers travel in their registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <string>
#include <vector>

namespace asio_host {

struct AsioDriverEntry {
    std::string name;         // the key under SOFTWARE\ASIO
    std::string description;  // what hosts show
    std::string clsid;        // registry form
    std::string libraryPath;  // the class's in-process server; empty when not registered
};

// The installation step: writes both keys for one driver.
void RegisterAsioDriver(const std::string& name, const std::string& clsid, const std::string& library_path);

// Every driver under SOFTWARE\ASIO that names a CLSID, by key name, read through the Win32
// registry calls (pellor_asio_host).
std::vector<AsioDriverEntry> FindAsioDrivers();

}  // namespace asio_host
