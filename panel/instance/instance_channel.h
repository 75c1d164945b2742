// The single-instance rule of the panel on this system: the first instance owns a local socket
// in the user's runtime directory (a folder only the user may enter, the socket itself mode
// 0600); a later start passes its command line through it and ends. The framework forwards
// command lines only on some systems, so the panel does it itself.
//
// Who is first is decided by an exclusive lock on a file beside the socket, held for the first
// instance's whole life, so a crashed instance leaves nothing that blocks the next start and
// two starts at once cannot both become first.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace pellor::panel {

class InstanceChannel {
public:
    static constexpr size_t kMaxCommandLineBytes = 4096;

    // `folder` empty: $XDG_RUNTIME_DIR when it is a folder of this user's that no one else may
    // enter, else /tmp/pellor-p3-<uid>, created with mode 0700.
    explicit InstanceChannel(std::string folder = {});
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;
    ~InstanceChannel();

    enum class Role { first, forwarded, failed };
    // Becomes the first instance, or passes `commandLine` to the running one, waiting up to
    // `waitMs` for it to take the line (it may still be starting). `failed`: the folder or
    // socket could not be used, or the running instance did not answer in time.
    Role claim(const std::string& commandLine, int waitMs = 20000);

    // First instance only: serves later starts on a thread of its own; each command line read
    // is handed to `received` on that thread. Stops when the channel is destroyed.
    void serve(std::function<void(const std::string& commandLine)> received);

    const std::string& socketPath() const { return socketFile; }
    const std::string& error() const { return lastError; }

    static std::string DefaultFolder();

private:
    bool forward(const std::string& commandLine, int waitMs);
    void acceptLoop();
    bool fail(const std::string& what);  // records the error (with errno); false
    Role failed(const std::string& what, int error = 0);

    std::string folder, socketFile, lockFile, lastError;
    int lockFd = -1;
    int listenFd = -1;
    int wakeFd[2] = {-1, -1};  // written on destruction to end the accept loop
    std::function<void(const std::string&)> onCommandLine;
    std::thread server;
};

}  // namespace pellor::panel
