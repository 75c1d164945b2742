// The single-instance rule of the panel: the first instance owns a channel that only this user's
// programs in this session reach; a later start passes its command line through it and ends.
// The framework forwards command lines only on some systems, so the panel does it itself.
//
// On POSIX systems the channel is a local socket in the user's runtime directory (a folder only
// the user may enter, the socket itself mode 0600), and who is first is decided by an exclusive
// lock on a file beside it, held for the first instance's whole life, so a crashed instance
// leaves nothing that blocks the next start and two starts at once cannot both become first.
//
// On Windows (instance_channel_windows.cpp) who is first is decided by a named mutex in the
// session's namespace, held for the first instance's life (the system releases it with the
// process), and the command line travels as WM_COPYDATA to a message-only window of the first
// instance, which answers once it has taken the line.
#pragma once

#include <atomic>
#include <functional>
#ifdef _WIN32
#include <future>
#endif
#include <string>
#include <thread>

namespace pellor::panel {

class InstanceChannel {
public:
    static constexpr size_t kMaxCommandLineBytes = 4096;

    // `folder` empty: $XDG_RUNTIME_DIR when it is a folder of this user's that no one else may
    // enter, else /tmp/pellor-p3-<uid>, created with mode 0700. On Windows a non-empty `folder`
    // is a suffix of the mutex's and the window class's names (channels kept apart in tests).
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

    const std::string& socketPath() const { return socketFile; }  // on Windows: the window's class
    const std::string& error() const { return lastError; }

    static std::string DefaultFolder();

private:
    bool forward(const std::string& commandLine, int waitMs);
    bool fail(const std::string& what);  // records the error (with errno or GetLastError); false
    Role failed(const std::string& what, int error = 0);

    std::string folder, socketFile, lockFile, lastError;
    std::function<void(const std::string&)> onCommandLine;
    std::thread server;
#ifdef _WIN32
    void windowLoop(std::promise<void>& ready);  // the server thread: the message-only window

    void* firstMutex = nullptr;                    // HANDLE; held by the first instance
    std::atomic<unsigned long> serverThreadId{0};  // posted WM_QUIT on destruction
#else
    void acceptLoop();

    int lockFd = -1;
    int listenFd = -1;
    int wakeFd[2] = {-1, -1};  // written on destruction to end the accept loop
#endif
};

}  // namespace pellor::panel
