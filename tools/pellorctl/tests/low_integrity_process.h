// A process of the machine that runs at low integrity (the interactive user's sandboxed
// program), with the calling thread inside it for the object's life. Its handles close when it
// goes. The header names no kernel type, so it sits beside <windows.h>.
#pragma once

#include <memory>

namespace pellorctl::testing {

class LowIntegrityProcess {
public:
    LowIntegrityProcess();
    ~LowIntegrityProcess();
    LowIntegrityProcess(const LowIntegrityProcess&) = delete;
    LowIntegrityProcess& operator=(const LowIntegrityProcess&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pellorctl::testing
