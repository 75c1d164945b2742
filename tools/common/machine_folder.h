// A machine folder a tool keeps between runs: made if missing, checked writable, and held with a
// lock for as long as the machine runs, so two machines never share one registry.
#pragma once

#include <string>

namespace tools {

// The folder a tool's machine uses when none is given: per user, under $XDG_RUNTIME_DIR, else
// $XDG_CACHE_HOME, else ~/.cache, else the temporary folder with the user's ID in its name.
std::string DefaultMachineFolder(const std::string& tool);

class MachineFolderLock {
public:
    MachineFolderLock() = default;
    ~MachineFolderLock();
    MachineFolderLock(const MachineFolderLock&) = delete;
    MachineFolderLock& operator=(const MachineFolderLock&) = delete;

    // Makes `folder` if needed and takes its lock. False with a sentence in *error when the
    // folder cannot be made or written, or another running machine holds it.
    bool acquire(const std::string& folder, std::string* error);

private:
    int fd_ = -1;
};

}  // namespace tools
