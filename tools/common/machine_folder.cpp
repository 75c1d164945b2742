#include "tools/common/machine_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tools {

std::string DefaultMachineFolder(const std::string& tool) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/" + tool;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') return std::string(cache) + "/" + tool;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/" + tool;
    std::error_code ignored;
    return (std::filesystem::temp_directory_path(ignored) / (tool + "-" + std::to_string(getuid()))).string();
}

MachineFolderLock::~MachineFolderLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

bool MachineFolderLock::acquire(const std::string& folder, std::string* error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        *error = "cannot make the machine folder " + folder + ": " + failure.message();
        return false;
    }
    const std::string path = folder + "/machine.lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        *error = "cannot write in the machine folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        char pid[32] = {};
        const ssize_t got = pread(fd_, pid, sizeof pid - 1, 0);
        close(fd_);
        fd_ = -1;
        *error = why == EWOULDBLOCK ? "the machine folder " + folder + " is in use by another running machine" +
                                          (got > 0 ? " (process " + std::string(pid, static_cast<size_t>(got)) + ")" : std::string()) +
                                          "; give another with --folder"
                                    : "cannot lock the machine folder " + folder + ": " + std::strerror(why);
        return false;
    }
    const std::string me = std::to_string(getpid());
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, me.data(), me.size(), 0) != static_cast<ssize_t>(me.size())) {
        *error = "cannot write in the machine folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tools
