#include "panel/instance/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pellor::panel {

namespace {

constexpr int kReadTimeoutMs = 2000;  // a client that connects and sends nothing is dropped

// A folder this user owns and no one else may enter.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

bool WriteAll(int fd, const void* data, size_t bytes) {
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::send(fd, p, bytes, MSG_NOSIGNAL);
        if (n <= 0) return false;
        p += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t bytes, int timeoutMs = kReadTimeoutMs) {
    auto* p = static_cast<char*>(data);
    while (bytes > 0) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0) return false;
        const ssize_t n = ::recv(fd, p, bytes, 0);
        if (n <= 0) return false;
        p += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

bool MakeAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

std::string InstanceChannel::DefaultFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && IsPrivateFolder(runtime))
        return runtime;
    return "/tmp/pellor-p3-" + std::to_string(geteuid());
}

InstanceChannel::InstanceChannel(std::string chosenFolder)
    : folder(chosenFolder.empty() ? DefaultFolder() : std::move(chosenFolder)),
      socketFile(folder + "/Pellorp3Pan.socket"),
      lockFile(folder + "/Pellorp3Pan.lock") {}

InstanceChannel::~InstanceChannel() {
    if (server.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write(wakeFd[1], &stop, 1);
        server.join();
    }
    for (int fd : {wakeFd[0], wakeFd[1]})
        if (fd >= 0) ::close(fd);
    if (listenFd >= 0) {
        ::close(listenFd);
        ::unlink(socketFile.c_str());
    }
    if (lockFd >= 0) ::close(lockFd);  // releases the lock
}

bool InstanceChannel::fail(const std::string& what) {
    lastError = what + " (" + socketFile + "): " + std::strerror(errno);
    return false;
}

InstanceChannel::Role InstanceChannel::failed(const std::string& what, int error) {
    if (error != 0) errno = error;
    fail(what);
    return Role::failed;
}

InstanceChannel::Role InstanceChannel::claim(const std::string& commandLine, int waitMs) {
    // The folder: made private if it is ours to make, refused if someone else could enter it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return failed("cannot create the folder");
    if (!IsPrivateFolder(folder)) return failed("the folder is not private to this user", EPERM);
    lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0) return failed("cannot open the lock file");
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        lockFd = -1;
        return forward(commandLine, waitMs) ? Role::forwarded : Role::failed;
    }

    // First: a socket left by an instance that crashed is ours to replace. Nobody else can
    // reach it between bind and chmod, as the folder is private.
    ::unlink(socketFile.c_str());
    sockaddr_un address;
    if (!MakeAddress(socketFile, address)) return failed("socket path too long", ENAMETOOLONG);
    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketFile.c_str(), 0600) != 0 || ::listen(listenFd, 8) != 0)
        return failed("cannot listen on the socket");
    return Role::first;
}

bool InstanceChannel::forward(const std::string& commandLine, int waitMs) {
    if (commandLine.size() > kMaxCommandLineBytes) {
        errno = E2BIG;
        return fail("command line too long");
    }
    sockaddr_un address;
    if (!MakeAddress(socketFile, address)) return fail("socket path too long");
    // The first instance may hold the lock but not listen yet: try again until it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return fail("cannot create a socket");
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const auto length = static_cast<uint32_t>(commandLine.size());
            const bool sent = WriteAll(fd, &length, sizeof length) && WriteAll(fd, commandLine.data(), length);
            // The first instance confirms once it has taken the line; it may still be starting.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            char done = 0;
            const bool confirmed = sent && ReadAll(fd, &done, 1, std::max<int>(static_cast<int>(left.count()), 1));
            ::close(fd);
            return confirmed || fail("the running instance did not take the command line");
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline) return fail("the running instance does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void InstanceChannel::serve(std::function<void(const std::string&)> received) {
    if (listenFd < 0 || server.joinable() || ::pipe2(wakeFd, O_CLOEXEC) != 0) return;
    onCommandLine = std::move(received);
    server = std::thread([this] { acceptLoop(); });
}

void InstanceChannel::acceptLoop() {
    for (;;) {
        pollfd ready[2] = {{listenFd, POLLIN, 0}, {wakeFd[0], POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready[1].revents != 0) return;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Only this user's own programs may speak here (the folder keeps others out already).
        ucred peer{};
        socklen_t peerBytes = sizeof peer;
        uint32_t length = 0;
        std::string commandLine;
        const bool ours = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerBytes) == 0 && peer.uid == geteuid();
        if (ours && ReadAll(fd, &length, sizeof length) && length <= kMaxCommandLineBytes) {
            commandLine.resize(length);
            if (ReadAll(fd, commandLine.data(), length)) {
                const char done = 1;
                WriteAll(fd, &done, 1);
                ::close(fd);
                onCommandLine(commandLine);
                continue;
            }
        }
        ::close(fd);
    }
}

}  // namespace pellor::panel
