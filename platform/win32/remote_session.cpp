// The session: the attach handshake, the installed services, and the receiver of the process
// connection, which applies what the machine sends (ends of transfers, interface notices, view
// changes) in order.
#include "platform/win32/remote_session.h"

#include <atomic>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/win32/remote_services.h"
#include "platform/win32/view_arena.h"

namespace win32::remote {

namespace {

constexpr int kAttachTimeoutS = 10;  // a machine that does not answer the attach in this long is not running
constexpr size_t kArenaBytes = size_t{1} << 30;  // address space reserved for the views

}  // namespace

struct Session::Impl {
    std::unique_ptr<ViewArena> arena;  // where the machine places the process's views
    int socket = -1;                   // the process connection
    std::shared_ptr<RemoteServices> services;
    std::function<void()> onMachineGone;
    std::atomic<bool> leaving{false};  // the program leaves: the connection's end is its own
    std::thread receiver;

    void receive();
};

void Session::Impl::receive() {
    RemoteServices::becomeReceiver();
    uint64_t views = 0;
    for (;;) {
        Frame frame;
        if (ReceiveFrame(socket, &frame, true) != Received::Frame) break;
        bool understood = false;
        if (frame.kind == kKindOf<Ended>) {
            Ended end;
            understood = Decode(frame.body, &end);
            if (understood && services->applyEnd(end))
                understood = SendFrame(socket, Frame{kKindOf<EndApplied>, 0, Encode(U64Request{end.token}), -1});
        } else if (frame.kind == kKindOf<Notice>) {
            Notice notice;
            understood = Decode(frame.body, &notice);
            if (understood) services->notice(notice);
        } else if (frame.kind == kKindOf<ViewChanged>) {
            ViewChanged change;
            understood = Decode(frame.body, &change) && change.mapped == (frame.file >= 0);
            if (understood) {
                // A view the machine placed that cannot be had here would leave the driver
                // writing where the program sees nothing: the program cannot go on.
                understood = arena->apply({change.mapped, static_cast<uintptr_t>(change.address), static_cast<size_t>(change.bytes),
                                           change.offset, frame.file}) ||
                             !change.mapped;
                frame.file = -1;  // applying took it
                services->viewsApplied(++views);
            }
        }
        if (frame.file >= 0) ::close(frame.file);
        if (!understood) break;
    }
    ::shutdown(socket, SHUT_RDWR);  // the machine ends the process when the program cannot follow it
}

Session::Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Session> Session::attach(const std::string& socket_path, const AttachOptions& options, std::string* error) {
    auto impl = std::make_unique<Impl>();
    try {
        impl->arena = std::make_unique<ViewArena>(kArenaBytes);
    } catch (const std::system_error& failure) {
        *error = std::string("no address space for the machine's views (") + failure.what() + ")";
        return nullptr;
    }
    int socket = ConnectToMachine(socket_path);
    if (socket < 0) {
        *error = "no machine is running at " + socket_path + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    timeval limit{kAttachTimeoutS, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    Attach::Request request{kProtocolVersion,         options.name,          options.account.sid, options.account.network,
                            options.account.lowIntegrity, impl->arena->base(), impl->arena->bytes()};
    Frame answer;
    Attach::Reply reply{};
    bool answered = SendFrame(socket, Frame{kKindOf<Attach>, 0, Encode(request), -1}) &&
                    ReceiveFrame(socket, &answer, false) == Received::Frame && answer.kind == kKindOf<Attach> &&
                    Decode(answer.body, &reply);
    if (!answered || reply.status != sys::kSuccess) {
        ::close(socket);
        *error = !answered ? "the machine at " + socket_path + " refused the connection"
                           : "the machine refused the program: " + reply.error;
        return nullptr;
    }
    timeval none{0, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &none, sizeof none);

    impl->socket = socket;
    impl->services = std::make_shared<RemoteServices>(socket_path, reply.cookie, reply.bootInstantNs, options.account.sid);
    impl->onMachineGone = options.onMachineGone;
    impl->receiver = std::thread([impl = impl.get()] {
        impl->receive();
        impl->services->lost(false);
        if (!impl->leaving && impl->onMachineGone) impl->onMachineGone();
    });
    sys::InstallServices(impl->services.get());
    return std::unique_ptr<Session>(new Session(std::move(impl)));
}

Session::~Session() {
    sys::InstallServices(nullptr);
    impl_->leaving = true;
    impl_->services->lost(true);
    ::shutdown(impl_->socket, SHUT_RDWR);
    impl_->receiver.join();
    ::close(impl_->socket);
}

bool Session::request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply, std::string* error) {
    MachineRequest::Reply answer;
    if (!impl_->services->machineRequest(verb, arguments, &answer)) {
        *error = "the machine has gone";
        return false;
    }
    (answer.ok ? *reply : *error) = std::move(answer.text);
    return answer.ok;
}

}  // namespace win32::remote
