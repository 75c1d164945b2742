// The listening end of the machine service: the runtime folder (made 0700 if missing; refused
// when another user owns it or others may enter it), a lock beside the socket so one machine
// serves a folder, and the socket itself (0600; a socket left by a machine that died is
// replaced, since holding the lock proves nobody serves it).
#pragma once

#include <sys/types.h>

#include <string>

namespace tools {

// Makes `folder` (mode 0700) when missing, with its missing parents. False with a sentence in
// *error when it cannot be made, is not a folder of its own (a link, a file), belongs to
// another user or is open to group or others.
bool PrepareRuntimeFolder(const std::string& folder, std::string* error);

// Whether `socket_path` fits a local socket's address; false with a sentence when it is too long.
bool SocketPathFits(const std::string& socket_path, std::string* error);

struct PeerCredentials {
    pid_t pid = 0;
    uid_t uid = 0;
};

class ServiceListener {
public:
    ServiceListener() = default;
    // Closes the socket and removes it and the lock file, if this listener made them.
    ~ServiceListener();
    ServiceListener(const ServiceListener&) = delete;
    ServiceListener& operator=(const ServiceListener&) = delete;

    // Takes the lock `socket_path`.lock in a prepared folder. False with a sentence when another
    // running machine holds it (naming its process) or the file cannot be made.
    bool lock(const std::string& socket_path, std::string* error);
    // With the lock held: binds and listens on the socket, mode 0600.
    bool listen(std::string* error);
    // The listening descriptor, for poll.
    int descriptor() const { return socket_; }
    // Accepts one waiting connection (close-on-exec); -1 when none was waiting. *peer gets the
    // connecting process's credentials as the kernel saw them at connect.
    int accept(PeerCredentials* peer);
    // Stops listening and removes the socket file; the lock stays until destruction.
    void close();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
    int socket_ = -1;
};

}  // namespace tools
