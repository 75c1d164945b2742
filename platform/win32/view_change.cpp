#include "platform/win32/view_change.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace win32::remote {

namespace {

enum : uint32_t { kMapped = 1, kUnmapped = 2 };

// Both ends run on one host: native byte order.
struct Record {
    uint32_t kind;
    uint32_t reserved;  // 0
    uint64_t address;
    uint64_t bytes;
    uint64_t offset;
};
static_assert(sizeof(Record) == 32);
static_assert(offsetof(Record, address) == 8 && offsetof(Record, bytes) == 16 && offsetof(Record, offset) == 24);

union FileSlot {  // ancillary space for one descriptor, aligned as cmsghdr needs
    char bytes[CMSG_SPACE(sizeof(int))];
    cmsghdr align;
};

// The rest of a record after a short first read or write (a stream socket may split it).
bool Finish(int socket, char* record, size_t done, bool sending) {
    while (done < sizeof(Record)) {
        ssize_t n = sending ? send(socket, record + done, sizeof(Record) - done, MSG_NOSIGNAL)
                            : recv(socket, record + done, sizeof(Record) - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool SendViewChange(int socket, const ViewChange& change) {
    Record record{change.mapped ? kMapped : kUnmapped, 0, change.address, change.bytes, change.offset};
    iovec data{&record, sizeof record};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    FileSlot slot{};
    if (change.mapped) {
        message.msg_control = slot.bytes;
        message.msg_controllen = sizeof slot.bytes;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &change.file, sizeof(int));
    }
    ssize_t sent;
    do sent = sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent <= 0) return false;
    return Finish(socket, reinterpret_cast<char*>(&record), static_cast<size_t>(sent), true);
}

bool ReceiveViewChange(int socket, ViewChange* change) {
    Record record{};
    iovec data{&record, sizeof record};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    FileSlot slot{};
    message.msg_control = slot.bytes;
    message.msg_controllen = sizeof slot.bytes;
    ssize_t got;
    do got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    if (got <= 0) return false;

    int files[sizeof slot.bytes / sizeof(int)];
    size_t file_count = 0;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count && file_count < std::size(files); ++i)
            std::memcpy(&files[file_count++], CMSG_DATA(header) + i * sizeof(int), sizeof(int));
    }
    bool whole = Finish(socket, reinterpret_cast<char*>(&record), static_cast<size_t>(got), false);
    const bool mapped = record.kind == kMapped;
    const bool well_formed = whole && !(message.msg_flags & MSG_CTRUNC) && record.reserved == 0 &&
                             (mapped ? file_count == 1 : record.kind == kUnmapped && file_count == 0);
    if (!well_formed) {
        for (size_t i = 0; i < file_count; ++i) close(files[i]);
        return false;
    }
    *change = ViewChange{mapped, static_cast<uintptr_t>(record.address), static_cast<size_t>(record.bytes),
                         record.offset, mapped ? files[0] : -1};
    return true;
}

}  // namespace win32::remote
