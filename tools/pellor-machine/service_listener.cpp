#include "tools/pellor-machine/service_listener.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tools {

namespace {

std::string Mode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

bool PrepareRuntimeFolder(const std::string& folder, std::string* error) {
    const std::filesystem::path path(folder);
    std::error_code failure;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), failure);
    if (failure) {
        *error = "cannot make the runtime folder " + folder + ": " + failure.message();
        return false;
    }
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot make the runtime folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat seen{};
    if (lstat(folder.c_str(), &seen) != 0) {
        *error = "cannot read the runtime folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(seen.st_mode)) {
        *error = "the runtime folder " + folder + " is not a folder (a link or a file is there)";
        return false;
    }
    if (seen.st_uid != geteuid()) {
        *error = "the runtime folder " + folder + " belongs to user " + std::to_string(seen.st_uid) +
                 ", not to this user (" + std::to_string(geteuid()) + "); give another with --runtime";
        return false;
    }
    if ((seen.st_mode & 077) != 0) {
        *error = "the runtime folder " + folder + " is open to other users (mode " + Mode(seen.st_mode) +
                 "); make it 0700 or give another with --runtime";
        return false;
    }
    return true;
}

bool SocketPathFits(const std::string& socket_path, std::string* error) {
    if (socket_path.size() < sizeof(sockaddr_un::sun_path)) return true;
    *error = "the socket path " + socket_path + " is longer than a local socket's " +
             std::to_string(sizeof(sockaddr_un::sun_path) - 1) + " characters; give a shorter --runtime";
    return false;
}

ServiceListener::~ServiceListener() {
    close();
    if (lock_ >= 0) {
        // Unlinked while still held, so no second machine takes a file about to vanish.
        unlink((path_ + ".lock").c_str());
        ::close(lock_);
    }
}

bool ServiceListener::lock(const std::string& socket_path, std::string* error) {
    path_ = socket_path;
    const std::string lock_path = socket_path + ".lock";
    for (;;) {
        const int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            *error = "cannot make the lock " + lock_path + ": " + std::strerror(errno);
            return false;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            char pid[32] = {};
            const ssize_t got = pread(fd, pid, sizeof pid - 1, 0);
            ::close(fd);
            *error = why == EWOULDBLOCK
                         ? "another machine is running on " + socket_path +
                               (got > 0 ? " (process " + std::string(pid, static_cast<size_t>(got)) + ")" : std::string()) +
                               "; stop it first or give another --runtime"
                         : "cannot lock " + lock_path + ": " + std::strerror(why);
            return false;
        }
        // A machine that was stopping may have removed the file between our open and our lock:
        // the lock then holds an orphan, and the path is tried again.
        struct stat held{}, named{};
        if (fstat(fd, &held) == 0 && stat(lock_path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            lock_ = fd;
            break;
        }
        ::close(fd);
    }
    const std::string me = std::to_string(getpid());
    if (ftruncate(lock_, 0) != 0 || pwrite(lock_, me.data(), me.size(), 0) != static_cast<ssize_t>(me.size())) {
        *error = "cannot write the lock " + lock_path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ServiceListener::listen(std::string* error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!SocketPathFits(path_, error)) return false;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    // Under our lock nobody serves this path: whatever socket is there was left by a machine
    // that died. Anything else is not ours to remove.
    struct stat seen{};
    if (lstat(path_.c_str(), &seen) == 0) {
        if (!S_ISSOCK(seen.st_mode)) {
            *error = path_ + " exists and is not a socket; remove it or give another --runtime";
            return false;
        }
        if (unlink(path_.c_str()) != 0) {
            *error = "cannot remove the stale socket " + path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0) {
        *error = std::string("cannot make a socket: ") + std::strerror(errno);
        return false;
    }
    // The folder is 0700, so nobody reaches the socket before its mode is set.
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || chmod(path_.c_str(), 0600) != 0 ||
        ::listen(socket_, 64) != 0) {
        *error = "cannot listen on " + path_ + ": " + std::strerror(errno);
        ::close(socket_);
        socket_ = -1;
        unlink(path_.c_str());
        return false;
    }
    return true;
}

int ServiceListener::accept(PeerCredentials* peer) {
    const int fd = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return -1;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        ::close(fd);
        return -1;
    }
    peer->pid = credentials.pid;
    peer->uid = credentials.uid;
    return fd;
}

void ServiceListener::close() {
    if (socket_ < 0) return;
    ::close(socket_);
    socket_ = -1;
    unlink(path_.c_str());
}

}  // namespace tools
