// The host side of loading an ASIO driver, as hosts do it: the library named as the driver
// class's in-process server is loaded into the calling process, its class object obtained
// through DllGetClassObject, and the driver created through the factory with the class
// identifier passed as the interface identifier (the ASIO convention).
//
// Loading stands in for LoadLibrary: every load maps a private copy of the library, so each
// process of the machine (and each load after an unload) gets the library's own globals, as a
// DLL's data is per process on Windows. The library's imports (the Win32 calls) resolve against
// the host program, which exports the machine's Win32 layer.
#pragma once

#include <memory>
#include <string>

#include "platform/asio/asio.h"

namespace asio_host {

class DriverLibrary {
public:
    // Loads `path`; null with the reason in *error when the file cannot be loaded or lacks the
    // exports.
    static std::unique_ptr<DriverLibrary> load(const std::string& path, std::string* error);
    // Unloads when DllCanUnloadNow allows it; otherwise the library stays mapped (as COM
    // leaves a library that is still in use).
    ~DriverLibrary();
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;

    HRESULT getClassObject(const CLSID& clsid, const IID& iid, void** object) const;
    HRESULT canUnloadNow() const;
    // Class object (IClassFactory), CreateInstance(no outer, clsid as interface), factory
    // released: the driver with one reference, or the failure.
    HRESULT createDriver(const CLSID& clsid, IASIO** driver) const;

private:
    using GetClassObject = HRESULT (*)(const CLSID&, const IID&, void**);
    using CanUnloadNow = HRESULT (*)();

    DriverLibrary() = default;

    void* handle_ = nullptr;
    GetClassObject getClassObject_ = nullptr;
    CanUnloadNow canUnloadNow_ = nullptr;
};

}  // namespace asio_host
