#include "platform/asio/driver_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/win32/loader_lock.h"

namespace asio_host {

namespace {

// A private copy of the library next to the temporary files; removed again once mapped.
std::string PrivateCopy(const std::string& path, std::string* error) {
    std::string copy = (std::filesystem::temp_directory_path() / "pellor-asio-XXXXXX").string();
    const int fd = mkstemp(copy.data());
    if (fd < 0) {
        *error = "cannot create a copy of " + path;
        return {};
    }
    close(fd);
    std::error_code failed;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) {
        std::filesystem::remove(copy, failed);
        *error = "cannot read " + path + ": " + failed.message();
        return {};
    }
    return copy;
}

}  // namespace

std::unique_ptr<DriverLibrary> DriverLibrary::load(const std::string& path, std::string* error) {
    const std::string copy = PrivateCopy(path, error);
    if (copy.empty()) return nullptr;
    void* handle = nullptr;
    {
        win32::LoaderLockScope entry_point;  // the library's entry point runs inside
        handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);  // the mapping stays
    if (handle == nullptr) {
        const char* reason = dlerror();
        *error = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown reason");
        return nullptr;
    }
    std::unique_ptr<DriverLibrary> library(new DriverLibrary());
    library->handle_ = handle;
    library->getClassObject_ = reinterpret_cast<GetClassObject>(dlsym(handle, "DllGetClassObject"));
    library->canUnloadNow_ = reinterpret_cast<CanUnloadNow>(dlsym(handle, "DllCanUnloadNow"));
    if (library->getClassObject_ == nullptr || library->canUnloadNow_ == nullptr) {
        *error = path + " does not export DllGetClassObject and DllCanUnloadNow";
        return nullptr;  // the destructor unloads it
    }
    return library;
}

DriverLibrary::~DriverLibrary() {
    if (handle_ == nullptr || (canUnloadNow_ != nullptr && canUnloadNow_() != S_OK)) return;
    win32::LoaderLockScope entry_point;
    dlclose(handle_);
}

HRESULT DriverLibrary::getClassObject(const CLSID& clsid, const IID& iid, void** object) const {
    return getClassObject_(clsid, iid, object);
}

HRESULT DriverLibrary::canUnloadNow() const { return canUnloadNow_(); }

HRESULT DriverLibrary::createDriver(const CLSID& clsid, IASIO** driver) const {
    *driver = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject_(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result)) return result;
    result = factory->CreateInstance(nullptr, clsid, reinterpret_cast<void**>(driver));
    factory->Release();
    return result;
}

}  // namespace asio_host
