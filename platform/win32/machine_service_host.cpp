// The service host: connections, the programs' processes from attach to their end, and the
// messages to a program's process connection. The services themselves are answered in
// machine_remote_calls.cpp.
#include "platform/win32/machine_service_host.h"

#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/win32/machine_remote_views.h"
#include "platform/win32/machine_service_host_state.h"
#include "platform/win32/machine_services_state.h"
#include "platform/win32/remote_protocol.h"

namespace win32::remote {

namespace {

constexpr int kHelloTimeoutMs = 5000;            // a connection that says nothing for so long is closed
constexpr size_t kOutboxBytesMax = 64u << 20;    // unread messages to a program that end it
constexpr size_t kNameBytesMax = 256;            // a process's name
constexpr auto kEndingPoll = std::chrono::milliseconds(10);  // re-telling threads that block late

thread_local ThreadLink* t_link = nullptr;

uint64_t RandomCookie() {
    uint64_t value = 0;
    while (value == 0)
        if (getrandom(&value, sizeof value, 0) != sizeof value) value = 0;
    return value;
}

int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetReceiveTimeout(int socket, int milliseconds) {
    timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

template <typename Record>
bool Reply(int socket, const typename Record::Reply& reply) {
    return SendFrame(socket, Frame{kKindOf<Record>, 0, Encode(reply), -1});
}

bool IsSidText(const std::string& sid) {
    return sid.size() < 200 && sid.find_first_not_of("S0123456789-") == std::string::npos;
}

}  // namespace

ThreadLink* CurrentLink() { return t_link; }

bool LesserAccount(const Account& account) {
    if (account.sid == kInteractiveUserSid) return true;
    // Another ordinary user (S-1-5-21-…), but never the built-in administrator (RID 500).
    return IsSidText(account.sid) && account.sid.rfind("S-1-5-21-", 0) == 0 && !account.sid.ends_with("-500");
}

struct ServiceHost::Impl {
    Impl(MachineServices& s, MachineRequests& r) : services(s), requests(r) {}

    MachineServices& services;
    MachineRequests& requests;

    mutable std::mutex lock;  // guards what follows; held while a process's record is released
    bool stopped = false;
    std::map<uint64_t, std::shared_ptr<RemoteProcess>> processes;  // by cookie
    struct Served {
        machine::ThreadHandle thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Served> threads;

    void handshake(int socket);
    void attach(int socket, pid_t pid, const Frame& hello);
    void endProcess(const std::shared_ptr<RemoteProcess>& process);
    std::shared_ptr<RemoteProcess> find(uint64_t cookie, pid_t pid);
};

ServiceHost::ServiceHost(MachineServices& services, MachineRequests& requests)
    : impl_(std::make_unique<Impl>(services, requests)) {}

ServiceHost::~ServiceHost() { stop(); }

void ServiceHost::serve(int connected_socket) {
    std::lock_guard lock(impl_->lock);
    if (impl_->stopped) {
        ::close(connected_socket);
        return;
    }
    // Threads that have finished are joined here, so a long-running machine keeps no trail.
    std::erase_if(impl_->threads, [](Impl::Served& served) {
        if (!served.done->load(std::memory_order_acquire)) return false;
        Sched().join(served.thread);
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    Impl* impl = impl_.get();
    machine::ThreadHandle thread = Sched().spawn("program connection", [impl, connected_socket, done] {
        impl->handshake(connected_socket);
        done->store(true, std::memory_order_release);
    });
    impl_->threads.push_back({thread, done});
}

void ServiceHost::stop() {
    std::vector<std::shared_ptr<RemoteProcess>> ending;
    std::vector<Impl::Served> threads;
    {
        std::lock_guard lock(impl_->lock);
        impl_->stopped = true;
        for (auto& [cookie, process] : impl_->processes) ending.push_back(process);
    }
    for (auto& process : ending) process->end();
    {
        std::lock_guard lock(impl_->lock);
        threads.swap(impl_->threads);
    }
    for (auto& served : threads) Sched().join(served.thread);
}

std::vector<ServiceHost::ProcessInfo> ServiceHost::processes() const {
    std::lock_guard lock(impl_->lock);
    std::vector<ProcessInfo> list;
    for (const auto& [cookie, p] : impl_->processes)
        list.push_back({p->pid, p->name, p->account.sid, p->process->handleCount(), p->process->viewCount()});
    return list;
}

std::shared_ptr<RemoteProcess> ServiceHost::Impl::find(uint64_t cookie, pid_t pid) {
    std::lock_guard held(lock);
    auto found = processes.find(cookie);
    if (found == processes.end() || found->second->pid != pid) return nullptr;
    return found->second;
}

void ServiceHost::Impl::handshake(int socket) {
    pid_t pid = 0;
    uid_t uid = 0;
    if (!PeerCredentials(socket, &pid, &uid) || uid != ::geteuid()) {
        ::close(socket);  // another user's process: nothing is said to it
        return;
    }
    SetReceiveTimeout(socket, kHelloTimeoutMs);
    Frame hello;
    if (ReceiveFrame(socket, &hello, false) != Received::Frame) {
        ::close(socket);
        return;
    }
    SetReceiveTimeout(socket, 0);
    if (hello.kind == kKindOf<Attach>) {
        attach(socket, pid, hello);
        return;
    }
    ThreadHello::Request thread{};
    JoinThread::Request join{};
    std::shared_ptr<RemoteProcess> process;
    if (hello.kind == kKindOf<ThreadHello> && Decode(hello.body, &thread)) {
        process = find(thread.cookie, pid);
        if (process != nullptr) {
            process->serveLink(socket, true);
            return;
        }
    } else if (hello.kind == kKindOf<JoinThread> && Decode(hello.body, &join)) {
        process = find(join.cookie, pid);
        if (process != nullptr) {
            std::lock_guard held(process->lock);
            auto slot = process->joins.find(join.thread);
            if (!process->ending && slot != process->joins.end() && slot->second < 0) {
                slot->second = socket;  // the thread CreateThread made takes it from here
                process->changed.notify_all();
                return;
            }
        }
    }
    Reply<ThreadHello>(socket, {static_cast<sys::Status>(STATUS_ACCESS_DENIED)});
    ::close(socket);
}

void ServiceHost::Impl::attach(int socket, pid_t pid, const Frame& hello) {
    Attach::Request request{};
    if (!Decode(hello.body, &request)) {
        ::close(socket);
        return;
    }
    auto refuse = [&](std::string sentence) {
        Reply<Attach>(socket, {static_cast<sys::Status>(STATUS_ACCESS_DENIED), std::move(sentence), 0, 0});
        ::close(socket);
    };
    if (request.version != kProtocolVersion)
        return refuse("the program speaks version " + std::to_string(request.version) + " of the machine's protocol; this machine speaks " +
                      std::to_string(kProtocolVersion));
    Account account{request.sid, request.network, request.lowIntegrity};
    if (!LesserAccount(account))
        return refuse("a program may run as the interactive user or another ordinary user, not as " +
                      (IsSidText(request.sid) ? request.sid : std::string("that account")));
    // The name goes into the machine's logs and lists: no control characters.
    if (request.name.empty() || request.name.size() > kNameBytesMax ||
        std::any_of(request.name.begin(), request.name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return refuse("a process needs a name of 1 to 256 bytes without control characters");

    auto process = std::make_shared<RemoteProcess>();
    process->host = this;
    process->services = &services;
    process->requests = &requests;
    process->name = request.name;
    process->account = account;
    process->pid = pid;
    process->cookie = RandomCookie();
    process->socket = socket;
    // Its views go to the arena the program reserved, never into the machine's own memory.
    std::weak_ptr<RemoteProcess> owner = process;
    auto views = std::make_shared<RemoteViews>(
        static_cast<uintptr_t>(request.arenaBase), static_cast<size_t>(request.arenaBytes), [owner](ViewChange change) {
            ViewChanged changed{change.mapped, change.address, change.bytes, change.offset};
            Frame frame{kKindOf<ViewChanged>, 0, Encode(changed), change.file};
            if (auto alive = owner.lock()) alive->post(std::move(frame), true);
            else if (change.file >= 0) ::close(change.file);
        });
    process->process = std::make_unique<UserProcess>(request.name, account, std::move(views));
    {
        std::lock_guard held(lock);
        if (stopped) {
            process->process.reset();
            return refuse("the machine is stopping");
        }
        processes[process->cookie] = process;
    }
    Reply<Attach>(socket, {sys::kSuccess, {}, process->cookie, MonotonicNs() - Sched().now()});

    RemoteProcess* p = process.get();
    process->sender = std::thread([p] {
        std::unique_lock held(p->lock);
        for (;;) {
            p->changed.wait(held, [p] { return p->outboxClosed || !p->outbox.empty(); });
            if (p->outbox.empty()) return;
            Frame frame = std::move(p->outbox.front());
            p->outbox.pop_front();
            held.unlock();
            SendFrame(p->socket, frame);
            if (frame.file >= 0) ::close(frame.file);
            held.lock();
            p->outboxBytes -= frame.body.size();
        }
    });

    {
        UserProcess::Scope scope(*process->process);
        process->kernel = &nt::CurrentProcess();
        // The process connection carries only the program's acknowledgements of ends.
        for (;;) {
            Frame frame;
            if (ReceiveFrame(socket, &frame, false) != Received::Frame) break;
            U64Request applied{};
            if (frame.kind != kKindOf<EndApplied> || !Decode(frame.body, &applied) || !process->endApplied(applied.value)) break;
        }
    }
    endProcess(process);
}

void ServiceHost::Impl::endProcess(const std::shared_ptr<RemoteProcess>& process) {
    RemoteProcess& p = *process;
    std::unique_lock held(p.lock);
    p.ending = true;
    p.changed.notify_all();
    ::shutdown(p.socket, SHUT_RDWR);
    // Every thread's blocking call ends; a thread that was about to block is told again.
    for (;;) {
        for (ThreadLink* link : p.links) {
            ::shutdown(link->socket, SHUT_RDWR);
            services.terminateThread(link->thread);
        }
        held.unlock();
        services.endProcessIo(p.kernel);
        held.lock();
        if (p.running == 0) break;
        p.changed.wait_for(held, kEndingPoll);
        if (p.running == 0) break;
    }
    std::map<uint64_t, int> subscriptions;
    subscriptions.swap(p.subscriptions);
    for (auto& [token, join] : p.joins)
        if (join >= 0) ::close(join);
    p.joins.clear();
    p.outboxClosed = true;
    p.changed.notify_all();
    held.unlock();
    if (p.sender.joinable()) p.sender.join();
    for (Frame& frame : p.outbox)
        if (frame.file >= 0) ::close(frame.file);
    p.outbox.clear();
    for (auto& [token, listener] : subscriptions) services.unsubscribe(listener);
    services.forgetProcessClasses(p.kernel);
    {
        UserProcess::Scope scope(*p.process);
        for (auto& [token, transfer] : p.transfers) p.release(*transfer);
        p.transfers.clear();
    }
    {
        std::lock_guard host(lock);
        p.process.reset();  // its handles close and its views go
        processes.erase(p.cookie);
    }
    ::close(p.socket);
    services.endCurrentThread(0);
}

// ---- a process's own records -----------------------------------------------------------------

void RemoteProcess::post(Frame frame, bool view_change) {
    bool overflow;
    {
        std::lock_guard held(lock);
        if (outboxClosed) {
            if (frame.file >= 0) ::close(frame.file);
            return;
        }
        if (view_change) ++viewsQueued;
        outboxBytes += frame.body.size();
        overflow = outbox.size() > 65536 || outboxBytes > kOutboxBytesMax;
        outbox.push_back(std::move(frame));
        changed.notify_all();
    }
    if (overflow) end();  // it reads nothing of what it is sent
}

uint64_t RemoteProcess::views() {
    std::lock_guard held(lock);
    return viewsQueued;
}

void RemoteProcess::end() {
    std::lock_guard held(lock);
    if (!ending) ::shutdown(socket, SHUT_RDWR);
}

void RemoteProcess::transferEnded(const std::shared_ptr<PendingTransfer>& transfer, sys::Status status, uint64_t moved) {
    Frame told;
    {
        std::lock_guard held(lock);
        transfer->ended = true;
        transfer->status = status;
        transfer->moved = std::min<uint64_t>(moved, transfer->buffer.size());
        if (!transfer->told || ending) return;
        Ended end{transfer->token, status, transfer->moved, transfer->write ? std::string() : transfer->buffer.substr(0, transfer->moved)};
        told = Frame{kKindOf<Ended>, 0, Encode(end), -1};
        if (transfer->event == nullptr && !transfer->apc) transfers.erase(transfer->token);  // nothing to signal after it
    }
    post(std::move(told), false);
}

bool RemoteProcess::endApplied(uint64_t token) {
    std::shared_ptr<PendingTransfer> transfer;
    {
        std::lock_guard held(lock);
        auto found = transfers.find(token);
        if (found == transfers.end() || !found->second->ended) return false;
        transfer = found->second;
        transfers.erase(found);
    }
    if (transfer->event != nullptr) KeSetEvent(transfer->event, IO_NO_INCREMENT, FALSE);
    if (transfer->apc)
        services->queueApc(transfer->thread, [token] {
            if (ThreadLink* link = CurrentLink()) link->apcs.push_back(token);
        });
    release(*transfer);
    return true;
}

void RemoteProcess::release(PendingTransfer& transfer) {
    if (transfer.event != nullptr) ObDereferenceObject(transfer.event);
    transfer.event = nullptr;
    if (transfer.thread != 0) services->close(transfer.thread);
    transfer.thread = 0;
}

uint32_t RemoteProcess::serveLink(int link_socket, bool record) {
    ThreadLink link{this, link_socket};
    UserProcess::Scope scope(*process);
    if (record) services->currentThreadId();  // its record, so that it can be told to end
    link.thread = machine::Scheduler::currentThread();
    {
        std::lock_guard held(lock);
        if (ending) {
            ::close(link_socket);
            return 0;
        }
        links.push_back(&link);
        if (record) ++running;
    }
    t_link = &link;
    if (Reply<ThreadHello>(link_socket, {sys::kSuccess})) {
        for (;;) {
            Frame request;
            Received received = ReceiveFrame(link_socket, &request, false);
            if (received == Received::HungUp) break;
            Frame reply;
            if (received == Received::Malformed || !AnswerCall(link, request, &reply)) {
                end();  // a program that speaks nonsense is ended, never the machine
                break;
            }
            reply.views = views();
            if (!SendFrame(link_socket, reply) || link.exited) break;
        }
    }
    t_link = nullptr;
    if (record) services->endCurrentThread(0);
    {
        std::lock_guard held(lock);
        std::erase(links, &link);
        if (record) --running;
        changed.notify_all();
    }
    ::close(link_socket);
    return link.exitCode;
}

uint32_t RemoteProcess::runJoined(uint64_t join) {
    int joined;
    {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return ending || joins[join] >= 0; });
        joined = joins[join];
        joins.erase(join);
    }
    uint32_t code = joined >= 0 ? serveLink(joined, false) : 0;
    std::lock_guard held(lock);
    --running;
    changed.notify_all();
    return code;
}

}  // namespace win32::remote
