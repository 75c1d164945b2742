// The services a program's thread calls over its connection, answered on the machine thread
// that serves it, in the program's process: one Answer per record of the table. Buffers are the
// machine's copies of the program's: input travels with the request, output with the reply.
// An Answer returns false only for a request that is not well formed (a count or size out of
// bounds); the program's process is then ended.
#include <algorithm>
#include <array>

#include "platform/win32/machine_service_host_state.h"
#include "platform/win32/machine_services_state.h"
#include "platform/win32/remote_protocol.h"

namespace win32::remote {

namespace {

MachineServices& Services(ThreadLink& link) { return *link.process->services; }
uint64_t Address(std::string& buffer) { return reinterpret_cast<uintptr_t>(buffer.data()); }

// The routine of a program's APC, run on the thread it was queued to: the thread's wait tells
// the program which of its routines to run.
std::function<void()> ProgramApc(uint64_t token) {
    return [token] {
        if (ThreadLink* link = CurrentLink()) link->apcs.push_back(token);
    };
}

WaitReply Waited(ThreadLink& link, sys::Status status) {
    WaitReply reply{status, {}};
    reply.apcs.swap(link.apcs);
    return reply;
}

// ---- objects, files and transfers ----

bool Answer(Close, ThreadLink& l, const HandleRequest& q, StatusReply& r) {
    r.status = Services(l).close(q.handle);
    return true;
}

bool Answer(Open, ThreadLink& l, const Open::Request& q, HandleReply& r) {
    r.status = Services(l).open(q.path, q.access, q.share, &r.handle);
    return true;
}

bool Answer(DeviceControl, ThreadLink& l, const DeviceControl::Request& q, DeviceControl::Reply& r) {
    if (q.inputBytes > kMaxBufferBytes || q.outputBytes > kMaxBufferBytes) return false;
    if (q.inputNull ? !q.input.empty() : q.input.size() != q.inputBytes) return false;
    std::string input = q.input;  // a string's data has an address even when it is empty
    std::string output(q.outputBytes, '\0');
    r.status = Services(l).deviceControl(q.file, q.code, q.inputNull ? 0 : Address(input), q.inputBytes,
                                         q.outputNull ? 0 : Address(output), q.outputBytes, &r.information);
    if (!NT_ERROR(r.status) && !q.outputNull) output.resize(std::min<uint64_t>(r.information, q.outputBytes));
    else output.clear();
    r.output = std::move(output);
    return true;
}

bool Answer(Transfer, ThreadLink& l, const Transfer::Request& q, Transfer::Reply& r) {
    if (q.bytes > kMaxBufferBytes || q.data.size() != (q.write ? q.bytes : 0u)) return false;
    if (q.wait) {
        std::string buffer = q.write ? q.data : std::string(q.bytes, '\0');
        sys::SystemServices::Transfer request{q.write, Address(buffer), q.bytes, true, 0, 0, {}};
        r.status = Services(l).transfer(q.file, request, &r.moved);
        r.moved = std::min<uint64_t>(r.moved, q.bytes);
        if (!q.write) r.data = buffer.substr(0, r.moved);
        return true;
    }
    if (q.token == 0) return false;  // an overlapped request is named by its OVERLAPPED
    RemoteProcess& p = *l.process;
    auto transfer = std::make_shared<PendingTransfer>();
    transfer->token = q.token;
    transfer->buffer = q.write ? q.data : std::string(q.bytes, '\0');
    transfer->write = q.write;
    transfer->apc = q.apc;
    if (q.event != 0) {
        PVOID event = nullptr;
        r.status = ObReferenceObjectByHandle(AsHandle(q.event), EVENT_MODIFY_STATE, *ExEventObjectType, UserMode, &event, nullptr);
        if (!NT_SUCCESS(r.status)) return true;
        transfer->event = static_cast<KEVENT*>(event);
    }
    if (q.apc) transfer->thread = Services(l).currentThread();
    {
        std::lock_guard held(p.lock);
        // One request per OVERLAPPED at a time: it belongs to the request until it ended.
        if (!p.transfers.try_emplace(q.token, transfer).second) r.status = STATUS_INVALID_PARAMETER;
    }
    if (r.status != sys::kSuccess) {
        p.release(*transfer);
        return true;
    }
    std::weak_ptr<RemoteProcess> process = p.shared_from_this();
    sys::SystemServices::Transfer request{q.write, Address(transfer->buffer), q.bytes, false, q.token, 0, {}};
    r.status = Services(l).transferTelling(q.file, request, [process, transfer](sys::Status status, uint64_t moved) {
        if (auto alive = process.lock()) alive->transferEnded(transfer, status, moved);
    });
    bool release = false;
    {
        std::lock_guard held(p.lock);
        if (transfer->ended) {
            // It ended in the call: the program applies the end and then acknowledges it, unless
            // there is nothing to signal.
            r.ended = true;
            r.endStatus = transfer->status;
            r.moved = transfer->moved;
            if (!q.write) r.data = transfer->buffer.substr(0, transfer->moved);
            release = transfer->event == nullptr && !transfer->apc;
        } else if (NT_SUCCESS(r.status)) {
            transfer->told = true;  // its end comes as a message
        } else {
            release = true;  // it never started
        }
        if (release) p.transfers.erase(q.token);
    }
    if (release) p.release(*transfer);
    return true;
}

bool Answer(Cancel, ThreadLink& l, const Cancel::Request& q, Cancel::Reply& r) {
    r.asked = Services(l).cancel(q.file, q.token, q.threadOnly);
    return true;
}

bool Answer(EndApplied, ThreadLink& l, const U64Request& q, Empty&) { return l.process->endApplied(q.value); }

// ---- named pipes ----

bool Answer(CreatePipe, ThreadLink& l, const CreatePipe::Request& q, HandleReply& r) {
    sys::SystemServices::PipeOptions options{q.maxInstances, q.inbound, q.outbound, q.firstInstance, q.rejectRemote, q.dacl};
    r.status = Services(l).createPipe(q.name, options, &r.handle);
    return true;
}
bool Answer(WaitPipe, ThreadLink& l, const WaitPipe::Request& q, StatusReply& r) {
    r.status = Services(l).waitPipe(q.name, q.timeoutNs);
    return true;
}
bool Answer(ConnectPipe, ThreadLink& l, const HandleRequest& q, StatusReply& r) {
    r.status = Services(l).connectPipe(q.handle);
    return true;
}
bool Answer(DisconnectPipe, ThreadLink& l, const HandleRequest& q, StatusReply& r) {
    r.status = Services(l).disconnectPipe(q.handle);
    return true;
}

// ---- windows and message queues ----

bool Answer(RegisterClass, ThreadLink& l, const RegisterClass::Request& q, U64Reply& r) {
    r.value = Services(l).registerClass(q.name, q.procedure);
    return true;
}
bool Answer(UnregisterClass, ThreadLink& l, const NameRequest& q, BoolReply& r) {
    r.value = Services(l).unregisterClass(q.name);
    return true;
}
bool Answer(ClassProcedure, ThreadLink& l, const NameRequest& q, U64Reply& r) {
    r.value = Services(l).classProcedure(q.name);
    return true;
}
bool Answer(CreateWindow, ThreadLink& l, const U64Request& q, U64Reply& r) {
    r.value = Services(l).createWindow(q.value);
    return true;
}
bool Answer(DestroyWindow, ThreadLink& l, const U64Request& q, StatusReply& r) {
    r.status = Services(l).destroyWindow(q.value);
    return true;
}
bool Answer(WindowProcedure, ThreadLink& l, const U64Request& q, WindowProcedure::Reply& r) {
    r.found = Services(l).windowProcedure(q.value, &r.procedure);
    return true;
}
bool Answer(ExchangeUserData, ThreadLink& l, const ExchangeUserData::Request& q, ExchangeUserData::Reply& r) {
    r.value = q.value;
    r.found = Services(l).exchangeUserData(q.window, q.set, &r.value);
    return true;
}
bool Answer(PostToWindow, ThreadLink& l, const PostToWindow::Request& q, BoolReply& r) {
    r.value = Services(l).postMessage(q.message);
    return true;
}
bool Answer(NextMessage, ThreadLink& l, const NextMessage::Request& q, NextMessage::Reply& r) {
    r.found = Services(l).getMessage(q.window, q.min, q.max, q.wait, q.remove, &r.message);
    return true;
}
bool Answer(RegisterNotices, ThreadLink& l, const RegisterNotices::Request& q, U64Reply& r) {
    r.value = Services(l).registerNotices(q.window, q.allClasses, q.interfaceClass);
    return true;
}
bool Answer(UnregisterNotices, ThreadLink& l, const U64Request& q, BoolReply& r) {
    r.value = Services(l).unregisterNotices(q.value);
    return true;
}

// ---- device interfaces ----

bool Answer(EnabledInterfaces, ThreadLink& l, const EnabledInterfaces::Request& q, EnabledInterfaces::Reply& r) {
    r.paths = Services(l).enabledInterfaces(q.interfaceClass);
    return true;
}
bool Answer(SubscribeInterfaces, ThreadLink& l, const U64Request& q, Empty&) {
    RemoteProcess& p = *l.process;
    {
        std::lock_guard held(p.lock);
        if (p.subscriptions.contains(q.value)) return false;
    }
    std::weak_ptr<RemoteProcess> process = p.shared_from_this();
    uint64_t token = q.value;
    int listener = Services(l).subscribeInterfaces([process, token](const sys::Guid& guid, const std::string& path, bool arrived) {
        if (auto alive = process.lock()) alive->post(Frame{kKindOf<Notice>, 0, Encode(Notice{token, guid, path, arrived}), -1}, false);
    });
    std::lock_guard held(p.lock);
    p.subscriptions[token] = listener;
    return true;
}
bool Answer(Unsubscribe, ThreadLink& l, const U64Request& q, Empty&) {
    RemoteProcess& p = *l.process;
    int listener;
    {
        std::lock_guard held(p.lock);
        auto found = p.subscriptions.find(q.value);
        if (found == p.subscriptions.end()) return true;
        listener = found->second;
        p.subscriptions.erase(found);
    }
    Services(l).unsubscribe(listener);
    return true;
}

// ---- events, threads, waits ----

bool Answer(NewEvent, ThreadLink& l, const NewEvent::Request& q, HandleReply& r) {
    r.status = Services(l).createEvent(q.manualReset, q.signalled, &r.handle);
    return true;
}
bool Answer(SetEvent, ThreadLink& l, const SetEvent::Request& q, StatusReply& r) {
    r.status = Services(l).setEvent(q.event, q.signalled);
    return true;
}
bool Answer(Wait, ThreadLink& l, const Wait::Request& q, WaitReply& r) {
    r = Waited(l, Services(l).wait(q.objects, q.all, q.timeoutNs, q.alertable));
    return true;
}
bool Answer(Sleep, ThreadLink& l, const Sleep::Request& q, WaitReply& r) {
    sys::Status status;
    if (q.alertable) {
        status = Services(l).sleep(q.durationNs, true);
    } else {
        // A wait on nothing, so that the process's end ends it too.
        status = Services(l).wait({}, false, q.durationNs, false);
        if (status == sys::kTimeout) status = sys::kSuccess;
    }
    r = Waited(l, status);
    return true;
}
bool Answer(CreateThread, ThreadLink& l, const NameRequest& q, CreateThread::Reply& r) {
    RemoteProcess& p = *l.process;
    uint64_t join;
    {
        std::lock_guard held(p.lock);
        join = p.nextJoin++;
        p.joins[join] = -1;
        ++p.running;
    }
    std::shared_ptr<RemoteProcess> process = p.shared_from_this();
    r.status = Services(l).createThread(q.name, [process, join] { return process->runJoined(join); }, &r.thread, &r.id);
    if (r.status != sys::kSuccess) {
        std::lock_guard held(p.lock);
        p.joins.erase(join);
        --p.running;
        p.changed.notify_all();
        return true;
    }
    r.join = join;
    return true;
}
bool Answer(ExitThread, ThreadLink& l, const U64Request& q, Empty&) {
    if (q.value > UINT32_MAX) return false;
    l.exited = true;
    l.exitCode = static_cast<uint32_t>(q.value);
    return true;
}
bool Answer(CurrentThread, ThreadLink& l, const Empty&, U64Reply& r) {
    r.value = Services(l).currentThread();
    return true;
}
bool Answer(CurrentThreadId, ThreadLink& l, const Empty&, U64Reply& r) {
    r.value = Services(l).currentThreadId();
    return true;
}
bool Answer(ThreadPriority, ThreadLink& l, const HandleRequest& q, ThreadPriority::Reply& r) {
    int priority = 0;
    r.status = Services(l).threadPriority(q.handle, &priority);
    r.priority = priority;
    return true;
}
bool Answer(SetThreadPriority, ThreadLink& l, const SetThreadPriority::Request& q, StatusReply& r) {
    r.status = Services(l).setThreadPriority(q.thread, q.priority);
    return true;
}
bool Answer(ThreadExitCode, ThreadLink& l, const HandleRequest& q, ThreadExitCode::Reply& r) {
    r.status = Services(l).threadExitCode(q.handle, &r.code, &r.running);
    return true;
}
bool Answer(QueueApc, ThreadLink& l, const QueueApc::Request& q, StatusReply& r) {
    r.status = Services(l).queueApc(q.thread, ProgramApc(q.token));
    return true;
}
bool Answer(NewMmTaskIndex, ThreadLink& l, const Empty&, U64Reply& r) {
    r.value = Services(l).newMmTaskIndex();
    return true;
}
bool Answer(RequestRealTime, ThreadLink& l, const RequestRealTime::Request& q, BoolReply& r) {
    r.value = Services(l).requestRealTime(q.on);
    return true;
}

// ---- registry, shell, debugger, the machine ----

bool Answer(RegistryKeyExists, ThreadLink& l, const NameRequest& q, BoolReply& r) {
    r.value = Services(l).registryKeyExists(q.name);
    return true;
}
bool Answer(RegistryCreateKey, ThreadLink& l, const NameRequest& q, Empty&) {
    Services(l).registryCreateKey(q.name);
    return true;
}
bool Answer(RegistryRead, ThreadLink& l, const RegistryRead::Request& q, RegistryRead::Reply& r) {
    r.found = Services(l).registryRead(q.key, q.name, &r.data, &r.type);
    return true;
}
bool Answer(RegistryWrite, ThreadLink& l, const RegistryWrite::Request& q, Empty&) {
    Services(l).registryWrite(q.key, q.name, q.type, q.data);
    return true;
}
bool Answer(RegistrySubkeys, ThreadLink& l, const NameRequest& q, RegistrySubkeys::Reply& r) {
    r.names = Services(l).registrySubkeys(q.name);
    return true;
}
bool Answer(StartProgram, ThreadLink& l, const StartProgram::Request& q, BoolReply& r) {
    r.value = Services(l).shellExecute(q.file, q.parameters);
    return true;
}
bool Answer(DebugOutput, ThreadLink& l, const NameRequest& q, Empty&) {
    Services(l).debugOutput(q.name);
    return true;
}
bool Answer(MachineRequest, ThreadLink& l, const MachineRequest::Request& q, MachineRequest::Reply& r) {
    std::string reply, error;
    r.ok = l.process->requests->request(l.process->account, q.verb, q.arguments, &reply, &error);
    r.text = r.ok ? std::move(reply) : std::move(error);
    return true;
}

// ---- the table ----

using Handler = bool (*)(ThreadLink&, const Frame&, Frame*);

template <typename Record>
bool Serve(ThreadLink& link, const Frame& in, Frame* out) {
    typename Record::Request request{};
    if (!Decode(in.body, &request)) return false;
    typename Record::Reply reply{};
    if (!Answer(Record{}, link, request, reply)) return false;
    *out = Frame{in.kind, 0, Encode(reply), -1};
    return true;
}

// A record a thread may send has an Answer; the others (the handshake, the machine's messages)
// are refused on a thread's connection.
template <typename Record>
concept Answered = requires { typename Record::Request; typename Record::Reply; } &&
                   requires(ThreadLink& l, const typename Record::Request& q, typename Record::Reply& r) { Answer(Record{}, l, q, r); };

template <typename Record>
constexpr Handler HandlerOf() {
    if constexpr (Answered<Record>) return &Serve<Record>;
    else return nullptr;
}

template <typename... Record>
constexpr auto MakeTable(RecordList<Record...>) {
    return std::array<Handler, sizeof...(Record)>{HandlerOf<Record>()...};
}

constexpr auto kHandlers = MakeTable(Records{});

}  // namespace

bool AnswerCall(ThreadLink& link, const Frame& request, Frame* reply) {
    if (request.kind >= kHandlers.size() || kHandlers[request.kind] == nullptr) return false;
    return kHandlers[request.kind](link, request, reply);
}

}  // namespace win32::remote
