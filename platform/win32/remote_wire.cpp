#include "platform/win32/remote_wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win32::remote {

namespace {

bool SendAll(int socket, const char* data, size_t bytes) {
    while (bytes != 0) {
        ssize_t sent = ::send(socket, data, bytes, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        bytes -= static_cast<size_t>(sent);
    }
    return true;
}

// Fills `bytes` from the socket; false when it hung up or failed first.
bool ReceiveAll(int socket, char* data, size_t bytes) {
    while (bytes != 0) {
        ssize_t got = ::recv(socket, data, bytes, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        bytes -= static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

bool SendFrame(int socket, const Frame& frame) {
    if (frame.body.size() > kMaxFrameBytes) return false;
    FrameHeader header{static_cast<uint32_t>(frame.body.size()), frame.kind, 0, frame.views};
    iovec parts[2] = {{&header, sizeof header}, {const_cast<char*>(frame.body.data()), frame.body.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = frame.body.empty() ? 1 : 2;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (frame.file >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* slot = CMSG_FIRSTHDR(&message);
        slot->cmsg_level = SOL_SOCKET;
        slot->cmsg_type = SCM_RIGHTS;
        slot->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(slot), &frame.file, sizeof(int));
    }
    ssize_t sent;
    do sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent < 0) return false;
    // The descriptor went with the first byte; the rest is plain data.
    size_t done = static_cast<size_t>(sent);
    const size_t total = sizeof header + frame.body.size();
    if (done < sizeof header) {
        if (!SendAll(socket, reinterpret_cast<const char*>(&header) + done, sizeof header - done)) return false;
        done = sizeof header;
    }
    return SendAll(socket, frame.body.data() + (done - sizeof header), total - done);
}

Received ReceiveFrame(int socket, Frame* frame, bool accept_file) {
    FrameHeader header{};
    size_t got = 0;
    int file = -1;
    bool extra_files = false;
    while (got < sizeof header) {
        iovec part{reinterpret_cast<char*>(&header) + got, sizeof header - got};
        alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))];
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t n = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR) continue;
        for (cmsghdr* slot = CMSG_FIRSTHDR(&message); slot != nullptr; slot = CMSG_NXTHDR(&message, slot)) {
            if (slot->cmsg_level != SOL_SOCKET || slot->cmsg_type != SCM_RIGHTS) continue;
            size_t count = (slot->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < count; ++i) {
                int passed;
                std::memcpy(&passed, CMSG_DATA(slot) + i * sizeof(int), sizeof passed);
                if (file < 0) file = passed;
                else ::close(passed), extra_files = true;
            }
        }
        if ((message.msg_flags & MSG_CTRUNC) != 0) extra_files = true;
        if (n <= 0) {
            if (file >= 0) ::close(file);
            return got == 0 && n == 0 ? Received::HungUp : Received::Malformed;
        }
        got += static_cast<size_t>(n);
    }
    if (extra_files || (file >= 0 && !accept_file) || header.flags != 0 || header.bytes > kMaxFrameBytes) {
        if (file >= 0) ::close(file);
        return Received::Malformed;
    }
    frame->kind = header.kind;
    frame->views = header.views;
    frame->body.resize(header.bytes);
    if (!ReceiveAll(socket, frame->body.data(), header.bytes)) {
        if (file >= 0) ::close(file);
        return Received::Malformed;
    }
    frame->file = file;
    return Received::Frame;
}

bool PeerCredentials(int socket, pid_t* pid, uid_t* uid) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) return false;
    *pid = credentials.pid;
    *uid = credentials.uid;
    return true;
}

}  // namespace win32::remote
