#include "platform/win32/remote_services.h"

#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace win32::remote {

namespace {

std::atomic<uint64_t> g_sessions{0};
constexpr sys::Status kInvalidParameter = static_cast<sys::Status>(0xC000000Du);  // STATUS_INVALID_PARAMETER

// The calling thread's connection to the machine, for one session.
struct ThreadConnection {
    uint64_t session = 0;
    int socket = -1;
    ~ThreadConnection() { drop(); }
    void drop() {
        if (socket >= 0) ::close(socket);
        socket = -1;
        session = 0;
    }
};
thread_local ThreadConnection t_connection;
thread_local uint32_t t_lastError = 0;
thread_local bool t_receiver = false;  // the thread that applies the machine's messages

int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a call answers when the machine has gone: every status the machine's absence, every
// flag false, every other value 0.
struct Failed {
    template <typename... T>
    void operator()(T&... values) {
        (fail(values), ...);
    }
    void fail(int32_t& status) { status = kMachineGone; }
    void fail(bool& flag) { flag = false; }
    template <typename T>
        requires std::is_integral_v<T>
    void fail(T& value) {
        value = 0;
    }
    template <typename T>
    void fail(T& value) {
        if constexpr (HasFields<T>) value.fields(*this);
        else value = T{};
    }
};

// The two pointer-sized words of an OVERLAPPED (Internal, InternalHigh) at `address`, written
// as the system writes them: the status last, so a reader that sees it final sees the count.
void WriteStatusBlock(uint64_t address, sys::Status status, uint64_t moved) {
    auto* words = reinterpret_cast<uintptr_t*>(static_cast<uintptr_t>(address));
    std::atomic_ref<uintptr_t>(words[1]).store(static_cast<uintptr_t>(moved), std::memory_order_relaxed);
    std::atomic_ref<uintptr_t>(words[0]).store(static_cast<uint32_t>(status), std::memory_order_release);
}

}  // namespace

int ConnectToMachine(const std::string& socket_path) {
    sockaddr_un address{};
    if (socket_path.size() >= sizeof address.sun_path) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

RemoteServices::RemoteServices(std::string socket_path, uint64_t cookie, int64_t boot_instant_ns, std::string user_sid)
    : socketPath_(std::move(socket_path)),
      cookie_(cookie),
      bootInstantNs_(boot_instant_ns),
      userSid_(std::move(user_sid)),
      id_(++g_sessions) {}

RemoteServices::~RemoteServices() {
    if (t_connection.session == id_) t_connection.drop();
}

// ---- the calling thread's connection ---------------------------------------------------------

int RemoteServices::link() {
    if (t_connection.session == id_) return t_connection.socket;
    t_connection.drop();
    if (lost_.load(std::memory_order_acquire)) return -1;
    int socket = ConnectToMachine(socketPath_);
    ThreadHello::Reply reply{};
    Frame answer;
    if (socket < 0 || !SendFrame(socket, Frame{kKindOf<ThreadHello>, 0, Encode(ThreadHello::Request{cookie_}), -1}) ||
        ReceiveFrame(socket, &answer, false) != Received::Frame || answer.kind != kKindOf<ThreadHello> ||
        !Decode(answer.body, &reply) || reply.status != sys::kSuccess) {
        if (socket >= 0) ::close(socket);
        lost(false);
        return -1;
    }
    t_connection.session = id_;
    t_connection.socket = socket;
    return socket;
}

bool RemoteServices::join(uint64_t thread) {
    t_connection.drop();
    int socket = ConnectToMachine(socketPath_);
    ThreadHello::Reply reply{};
    Frame answer;
    if (socket < 0 || !SendFrame(socket, Frame{kKindOf<JoinThread>, 0, Encode(JoinThread::Request{cookie_, thread}), -1}) ||
        ReceiveFrame(socket, &answer, false) != Received::Frame || answer.kind != kKindOf<ThreadHello> ||
        !Decode(answer.body, &reply) || reply.status != sys::kSuccess) {
        if (socket >= 0) ::close(socket);
        return false;
    }
    t_connection.session = id_;
    t_connection.socket = socket;
    return true;
}

template <typename Record>
bool RemoteServices::call(const typename Record::Request& request, typename Record::Reply* reply) {
    int socket = link();
    Frame answer;
    if (socket >= 0 && SendFrame(socket, Frame{kKindOf<Record>, 0, Encode(request), -1}) &&
        ReceiveFrame(socket, &answer, false) == Received::Frame && answer.kind == kKindOf<Record> && Decode(answer.body, reply)) {
        // A view the call placed exists here before the call returns. The receiver itself (an
        // interface listener's call) cannot wait for what it has still to apply.
        if (t_receiver) return true;
        std::unique_lock held(lock_);
        viewsChanged_.wait(held, [&] { return viewsApplied_ >= answer.views || lost_.load(); });
        return true;
    }
    if (socket >= 0) t_connection.drop();
    lost(false);
    *reply = {};
    Failed{}.fail(*reply);
    return false;
}

void RemoteServices::lost(bool leaving) {
    if (!lost_.exchange(true) && !leaving) std::fprintf(stderr, "win32: the machine this program attached to has gone\n");
    std::lock_guard held(lock_);
    viewsChanged_.notify_all();
}

void RemoteServices::becomeReceiver() { t_receiver = true; }

void RemoteServices::viewsApplied(uint64_t count) {
    std::lock_guard held(lock_);
    viewsApplied_ = count;
    viewsChanged_.notify_all();
}

uint64_t RemoteServices::newToken() {
    // Odd, so that no token is ever an OVERLAPPED's address (those are pointer-aligned).
    std::lock_guard held(lock_);
    return (++nextToken_ << 1) | 1;
}

void RemoteServices::runApcs(const std::vector<uint64_t>& tokens) {
    for (uint64_t token : tokens) {
        std::function<void()> routine;
        {
            std::lock_guard held(lock_);
            auto found = apcs_.find(token);
            if (found == apcs_.end()) continue;
            routine = std::move(found->second);
            apcs_.erase(found);
        }
        routine();
    }
}

// ---- objects and files -----------------------------------------------------------------------

sys::Status RemoteServices::close(sys::Handle handle) {
    StatusReply reply;
    call<Close>({handle}, &reply);
    return reply.status;
}

sys::Status RemoteServices::open(const std::string& path, uint32_t access, uint32_t share, sys::Handle* handle) {
    HandleReply reply;
    call<Open>({path, access, share}, &reply);
    if (reply.status == sys::kSuccess) *handle = reply.handle;
    return reply.status;
}

sys::Status RemoteServices::deviceControl(sys::Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                                          uint32_t output_bytes, uint64_t* information) {
    *information = 0;
    if (input_bytes > kMaxBufferBytes || output_bytes > kMaxBufferBytes) return kInvalidParameter;
    DeviceControl::Request request{file, code, input == 0, input_bytes, {}, output == 0, output_bytes};
    if (input != 0) request.input.assign(reinterpret_cast<const char*>(static_cast<uintptr_t>(input)), input_bytes);
    DeviceControl::Reply reply;
    call<DeviceControl>(request, &reply);
    if (reply.output.size() > output_bytes) return kMachineGone;  // not what was asked for
    if (!reply.output.empty()) std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(output)), reply.output.data(), reply.output.size());
    *information = reply.information;
    return reply.status;
}

bool RemoteServices::endTransfer(uint64_t token, sys::Status status, uint64_t moved, const std::string& data) {
    PendingTransfer pending;
    {
        std::lock_guard held(lock_);
        auto found = transfers_.find(token);
        if (found == transfers_.end()) return false;
        pending = std::move(found->second);
        transfers_.erase(found);
    }
    moved = std::min<uint64_t>(moved, pending.bytes);
    if (!pending.write && !data.empty())
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(pending.buffer)), data.data(), std::min<size_t>(data.size(), pending.bytes));
    WriteStatusBlock(token, status, moved);
    if (!pending.apc) return pending.event;
    std::lock_guard held(lock_);
    apcs_[token] = [apc = std::move(pending.apc), status, moved] { apc(status, moved); };
    return true;
}

bool RemoteServices::applyEnd(const Ended& end) { return endTransfer(end.token, end.status, end.moved, end.data); }

sys::Status RemoteServices::transfer(sys::Handle file, const Transfer& request, uint64_t* moved) {
    *moved = 0;
    if (request.bytes > kMaxBufferBytes) return kInvalidParameter;
    auto* buffer = reinterpret_cast<char*>(static_cast<uintptr_t>(request.buffer));
    remote::Transfer::Request wire{file, request.write, request.bytes, {}, request.wait, request.wait ? 0 : request.statusBlock,
                           request.event, static_cast<bool>(request.apc)};
    if (request.write && request.bytes != 0) wire.data.assign(buffer, request.bytes);
    if (!request.wait) {
        // The OVERLAPPED and the buffer belong to the request until it ends.
        std::lock_guard held(lock_);
        if (request.statusBlock == 0 || transfers_.contains(request.statusBlock)) return kInvalidParameter;
        WriteStatusBlock(request.statusBlock, sys::kPending, 0);
        transfers_[request.statusBlock] = {request.buffer, request.bytes, request.write, request.apc, request.event != 0};
    }
    remote::Transfer::Reply reply;
    bool answered = call<remote::Transfer>(wire, &reply);
    if (reply.data.size() > request.bytes || reply.moved > request.bytes) answered = false, reply.status = kMachineGone;
    if (request.wait) {
        if (!reply.data.empty()) std::memcpy(buffer, reply.data.data(), reply.data.size());
        *moved = reply.moved;
        return reply.status;
    }
    if (!answered || (!reply.ended && reply.status < 0)) {
        std::lock_guard held(lock_);
        transfers_.erase(request.statusBlock);  // it never started
        return reply.status;
    }
    if (reply.ended && endTransfer(request.statusBlock, reply.endStatus, reply.moved, reply.data)) {
        Empty done;
        call<EndApplied>({request.statusBlock}, &done);
    }
    return reply.status;
}

int RemoteServices::cancel(sys::Handle file, uint64_t tag, bool thread_only) {
    Cancel::Reply reply;
    call<Cancel>({file, tag, thread_only}, &reply);
    return reply.asked;
}

// ---- named pipes -----------------------------------------------------------------------------

sys::Status RemoteServices::createPipe(const std::string& name, const PipeOptions& options, sys::Handle* server) {
    HandleReply reply;
    call<CreatePipe>({name, options.maxInstances, options.inbound, options.outbound, options.firstInstance, options.rejectRemote,
                      options.dacl},
                     &reply);
    if (reply.status == sys::kSuccess) *server = reply.handle;
    return reply.status;
}

sys::Status RemoteServices::waitPipe(const std::string& name, int64_t timeout_ns) {
    StatusReply reply;
    call<WaitPipe>({name, timeout_ns}, &reply);
    return reply.status;
}

sys::Status RemoteServices::connectPipe(sys::Handle server) {
    StatusReply reply;
    call<ConnectPipe>({server}, &reply);
    return reply.status;
}

sys::Status RemoteServices::disconnectPipe(sys::Handle server) {
    StatusReply reply;
    call<DisconnectPipe>({server}, &reply);
    return reply.status;
}

// ---- windows and message queues --------------------------------------------------------------

uint16_t RemoteServices::registerClass(const std::string& name, uint64_t procedure) {
    U64Reply reply;
    call<RegisterClass>({name, procedure}, &reply);
    return static_cast<uint16_t>(reply.value);
}

bool RemoteServices::unregisterClass(const std::string& name) {
    BoolReply reply;
    call<UnregisterClass>({name}, &reply);
    return reply.value;
}

uint64_t RemoteServices::classProcedure(const std::string& name) {
    U64Reply reply;
    call<ClassProcedure>({name}, &reply);
    return reply.value;
}

uint64_t RemoteServices::createWindow(uint64_t procedure) {
    U64Reply reply;
    call<CreateWindow>({procedure}, &reply);
    return reply.value;
}

sys::Status RemoteServices::destroyWindow(uint64_t window) {
    StatusReply reply;
    call<DestroyWindow>({window}, &reply);
    return reply.status;
}

bool RemoteServices::windowProcedure(uint64_t window, uint64_t* procedure) {
    WindowProcedure::Reply reply;
    call<WindowProcedure>({window}, &reply);
    if (reply.found) *procedure = reply.procedure;
    return reply.found;
}

bool RemoteServices::exchangeUserData(uint64_t window, bool set, int64_t* value) {
    ExchangeUserData::Reply reply;
    call<ExchangeUserData>({window, set, *value}, &reply);
    if (reply.found) *value = reply.value;
    return reply.found;
}

bool RemoteServices::postMessage(const WindowMessage& message) {
    BoolReply reply;
    call<PostToWindow>({message}, &reply);
    return reply.value;
}

bool RemoteServices::getMessage(uint64_t window, uint32_t min, uint32_t max, bool wait, bool remove, WindowMessage* message) {
    NextMessage::Reply reply;
    call<NextMessage>({window, min, max, wait, remove}, &reply);
    if (reply.found) *message = std::move(reply.message);
    return reply.found;
}

uint64_t RemoteServices::registerNotices(uint64_t window, bool all_classes, const sys::Guid& interface_class) {
    U64Reply reply;
    call<RegisterNotices>({window, all_classes, interface_class}, &reply);
    return reply.value;
}

bool RemoteServices::unregisterNotices(uint64_t registration) {
    BoolReply reply;
    call<UnregisterNotices>({registration}, &reply);
    return reply.value;
}

// ---- device interfaces -----------------------------------------------------------------------

std::vector<std::string> RemoteServices::enabledInterfaces(const sys::Guid& interface_class) {
    EnabledInterfaces::Reply reply;
    call<EnabledInterfaces>({interface_class}, &reply);
    return std::move(reply.paths);
}

int RemoteServices::subscribeInterfaces(std::function<void(const sys::Guid&, const std::string&, bool)> notice) {
    int token;
    {
        std::lock_guard held(lock_);
        token = nextListener_++;
        listeners_[token] = std::move(notice);
    }
    Empty done;
    call<SubscribeInterfaces>({static_cast<uint64_t>(token)}, &done);
    return token;
}

void RemoteServices::unsubscribe(int token) {
    Empty done;
    call<Unsubscribe>({static_cast<uint64_t>(token)}, &done);
    std::lock_guard held(lock_);
    listeners_.erase(token);
}

void RemoteServices::notice(const Notice& notice) {
    std::function<void(const sys::Guid&, const std::string&, bool)> listener;
    {
        std::lock_guard held(lock_);
        auto found = notice.token <= INT32_MAX ? listeners_.find(static_cast<int>(notice.token)) : listeners_.end();
        if (found == listeners_.end()) return;
        listener = found->second;
    }
    listener(notice.interfaceClass, notice.path, notice.arrived);
}

// ---- events, threads, waits, time ------------------------------------------------------------

sys::Status RemoteServices::createEvent(bool manual_reset, bool signalled, sys::Handle* event) {
    HandleReply reply;
    call<NewEvent>({manual_reset, signalled}, &reply);
    if (reply.status == sys::kSuccess) *event = reply.handle;
    return reply.status;
}

sys::Status RemoteServices::setEvent(sys::Handle event, bool signalled) {
    StatusReply reply;
    call<SetEvent>({event, signalled}, &reply);
    return reply.status;
}

sys::Status RemoteServices::wait(std::span<const sys::Handle> objects, bool all, int64_t timeout_ns, bool alertable) {
    WaitReply reply;
    call<Wait>({std::vector<sys::Handle>(objects.begin(), objects.end()), all, timeout_ns, alertable}, &reply);
    runApcs(reply.apcs);
    return reply.status;
}

sys::Status RemoteServices::sleep(int64_t duration_ns, bool alertable) {
    WaitReply reply;
    call<Sleep>({duration_ns, alertable}, &reply);
    runApcs(reply.apcs);
    return reply.status;
}

sys::Status RemoteServices::createThread(std::string name, std::function<uint32_t()> body, sys::Handle* thread, uint32_t* id) {
    CreateThread::Reply reply;
    call<CreateThread>({name}, &reply);
    if (reply.status != sys::kSuccess) return reply.status;
    *thread = reply.thread;
    if (id != nullptr) *id = reply.id;
    std::thread([self = shared_from_this(), join = reply.join, body = std::move(body)] {
        if (!self->join(join)) return;
        uint32_t code = body();
        Empty done;
        self->call<ExitThread>({code}, &done);
        t_connection.drop();
    }).detach();
    return sys::kSuccess;
}

sys::Handle RemoteServices::currentThread() {
    U64Reply reply;
    call<CurrentThread>({}, &reply);
    return reply.value;
}

uint32_t RemoteServices::currentThreadId() {
    U64Reply reply;
    call<CurrentThreadId>({}, &reply);
    return static_cast<uint32_t>(reply.value);
}

sys::Status RemoteServices::threadPriority(sys::Handle thread, int* priority) {
    ThreadPriority::Reply reply;
    call<ThreadPriority>({thread}, &reply);
    if (reply.status == sys::kSuccess) *priority = reply.priority;
    return reply.status;
}

sys::Status RemoteServices::setThreadPriority(sys::Handle thread, int priority) {
    StatusReply reply;
    call<SetThreadPriority>({thread, priority}, &reply);
    return reply.status;
}

sys::Status RemoteServices::threadExitCode(sys::Handle thread, uint32_t* code, bool* running) {
    ThreadExitCode::Reply reply;
    call<ThreadExitCode>({thread}, &reply);
    *code = reply.code;
    *running = reply.running;
    return reply.status;
}

sys::Status RemoteServices::queueApc(sys::Handle thread, std::function<void()> routine) {
    uint64_t token = newToken();
    {
        std::lock_guard held(lock_);
        apcs_[token] = std::move(routine);
    }
    StatusReply reply;
    call<QueueApc>({thread, token}, &reply);
    if (reply.status != sys::kSuccess) {
        std::lock_guard held(lock_);
        apcs_.erase(token);
    }
    return reply.status;
}

bool RemoteServices::requestRealTime(bool on) {
    // As the machine asks for its own audio threads: SCHED_FIFO a little above its lowest. The
    // machine thread that serves this one follows, since each of its waits wakes both.
    sched_param param{};
    param.sched_priority = on ? sched_get_priority_min(SCHED_FIFO) + 10 : 0;
    const bool mine = pthread_setschedparam(pthread_self(), on ? SCHED_FIFO : SCHED_OTHER, &param) == 0;
    BoolReply serving;
    call<RequestRealTime>({on}, &serving);
    return mine && serving.value;
}

uint32_t RemoteServices::newMmTaskIndex() {
    U64Reply reply;
    call<NewMmTaskIndex>({}, &reply);
    return static_cast<uint32_t>(reply.value);
}

int64_t RemoteServices::now() { return MonotonicNs() - bootInstantNs_; }

// ---- registry, shell, debugger, the thread's record -------------------------------------------

bool RemoteServices::registryKeyExists(const std::string& key) {
    BoolReply reply;
    call<RegistryKeyExists>({key}, &reply);
    return reply.value;
}

void RemoteServices::registryCreateKey(const std::string& key) {
    Empty done;
    call<RegistryCreateKey>({key}, &done);
}

bool RemoteServices::registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) {
    RegistryRead::Reply reply;
    call<RegistryRead>({key, name}, &reply);
    if (!reply.found) return false;
    *data = std::move(reply.data);
    *type = reply.type;
    return true;
}

void RemoteServices::registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) {
    Empty done;
    call<RegistryWrite>({key, name, type, data}, &done);
}

std::vector<std::string> RemoteServices::registrySubkeys(const std::string& key) {
    RegistrySubkeys::Reply reply;
    call<RegistrySubkeys>({key}, &reply);
    return std::move(reply.names);
}

bool RemoteServices::shellExecute(const std::string& file, const std::string& parameters) {
    BoolReply reply;
    call<StartProgram>({file, parameters}, &reply);
    return reply.value;
}

void RemoteServices::debugOutput(const std::string& text) {
    Empty done;
    call<DebugOutput>({text}, &done);
}

bool RemoteServices::machineRequest(const std::string& verb, const std::vector<std::string>& arguments, MachineRequest::Reply* reply) {
    return call<MachineRequest>({verb, arguments}, reply);
}

std::string RemoteServices::processUserSid() { return userSid_; }
uint32_t RemoteServices::lastError() { return t_lastError; }
void RemoteServices::setLastError(uint32_t error) { t_lastError = error; }

}  // namespace win32::remote
