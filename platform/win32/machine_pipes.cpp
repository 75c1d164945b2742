// Named pipes: the machine's pipe file system. A name has up to its limit of instances; each
// instance pairs one server end with at most one client end and carries a byte stream each way
// (writes never block; a read returns what is there, up to its buffer, and waits only while
// nothing is). States of an instance: listening (a client may connect), connected, closing
// (the client left; the server must disconnect), disconnected (until the server connects again:
// a client meanwhile finds the pipe busy).
//
// Security, as the system checks it: the first instance of a name fixes its descriptor (the
// default one when none is given: its creator, the system and administrators; read for
// everyone) and whether remote clients are refused. A client must be granted the access it
// asks for; the creator of a further instance must be granted write access. A create with the
// first-instance flag fails with access denied when the name exists.
#include <deque>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/nt/user_memory.h"
#include "platform/win32/machine_services_state.h"

namespace win32 {

// Declared ahead because the two structs refer to each other: the instance points at its client's
// end, and each attached end points back at the instance.
struct PipeEnd;

// Shared by the ends attached to it and guarded by the dispatcher lock. It is freed in
// DropEndLocked when the last end goes, not when its name is forgotten.
struct PipeInstance {
    enum class State { Listening, Connected, Closing, Disconnected };
    PipeNames* names = nullptr;  // the machine's, or null once the machine's services are gone
    std::string name;
    // A new instance is already listening, so a client can connect before the server calls
    // connectPipe, which then answers STATUS_PIPE_CONNECTED.
    State state = State::Listening;
    // Closing the server end clears this but leaves state as it was, so a client has to look here,
    // not at state, to learn that its peer has gone.
    bool serverOpen = true;
    PipeEnd* client = nullptr;  // the connected client's end
    // Neither queue has a size limit, which is what lets a write finish without waiting for a
    // reader.
    std::deque<uint8_t> toServer;
    std::deque<uint8_t> toClient;
    // One queue serves blocked reads of both ends and connectPipe. Writes, connects, disconnects
    // and closes all wake it, so a woken thread must test its own condition again.
    machine::WaitQueue changed{nullptr, "named pipe"};
    // Starts at 1 for the server end; a connecting client makes it 2. Each end must be taken off
    // exactly once, either when its object is deleted or when the server disconnects it.
    int ends = 1;
};

// The object behind a pipe handle.
struct PipeEnd {
    PipeInstance* instance;  // null once the server disconnected this client
    bool server;
};

namespace {

constexpr char kPipePrefix[] = "\\\\.\\pipe\\";
// Both the highest limit createPipe accepts and the value that turns counting off: a limit of 254
// stops at 254 instances, 255 never stops.
constexpr uint32_t kUnlimitedInstances = 255;

// With the dispatcher lock held: one end is gone; the instance goes with its last end.
void DropEndLocked(PipeInstance* instance) {
    if (--instance->ends != 0) return;
    // A name is dropped with its last instance, so the next createPipe for it can set a new limit.
    // After ForgetPipes the pointer is null and the map must not be touched.
    if (instance->names != nullptr) {
        auto name = instance->names->find(instance->name);
        std::erase(name->second.instances, instance);
        if (name->second.instances.empty()) instance->names->erase(name);
    }
    delete instance;
}

// Runs when the last reference to an end goes, and takes the dispatcher lock itself. Releasing
// what may be the last reference while holding that lock would therefore deadlock.
void DeletePipeEnd(PVOID body) {
    auto* end = static_cast<PipeEnd*>(body);
    auto& s = Sched();
    std::lock_guard lock(s.dispatcherLock());
    PipeInstance* instance = end->instance;
    // The server already cut this client off and took its end off the count; a second drop could
    // free the instance under the server.
    if (instance == nullptr) return;
    if (end->server) {
        instance->serverOpen = false;
    } else {
        instance->client = nullptr;
        // Only a live connection turns to Closing. The server can still read what the client left
        // behind, and must call disconnectPipe before it can listen again.
        if (instance->state == PipeInstance::State::Connected) instance->state = PipeInstance::State::Closing;
    }
    // Waiters are woken before the drop, since the drop may delete the instance and its queue.
    s.wakeAll(instance->changed);
    DropEndLocked(instance);
}

OBJECT_TYPE g_pipe_type{"NamedPipe", 'epiP', DeletePipeEnd};

// Makes an end and a handle to it in the current process. On failure no end exists, so
// DeletePipeEnd will not run and the caller must take the end off the instance's count itself.
NTSTATUS NewEnd(PipeInstance* instance, bool server, ACCESS_MASK access, sys::Handle* handle, PipeEnd** made) {
    auto* end = static_cast<PipeEnd*>(nt::ObCreateObject(&g_pipe_type, sizeof(PipeEnd)));
    if (end == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    end->instance = instance;
    end->server = server;
    *handle = FromHandle(nt::CurrentProcess().insertHandle(end, access | SYNCHRONIZE));
    // Gives up the creation reference, leaving the handle to keep the end alive.
    ObDereferenceObject(end);
    if (made != nullptr) *made = end;
    return STATUS_SUCCESS;
}

// Returns the end with a reference the caller must release, or null with the reason in status. The
// reference keeps an end from being deleted while a thread is blocked on it, even if its handle is
// closed meanwhile.
PipeEnd* ReferenceEnd(sys::Handle handle, ACCESS_MASK desired, NTSTATUS* status) {
    PVOID body = nullptr;
    *status = ObReferenceObjectByHandle(AsHandle(handle), desired, &g_pipe_type, UserMode, &body, nullptr);
    return NT_SUCCESS(*status) ? static_cast<PipeEnd*>(body) : nullptr;
}

}  // namespace

bool IsPipePath(const std::string& path) { return path.rfind(kPipePrefix, 0) == 0; }

bool IsPipeHandle(sys::Handle handle) {
    PVOID body = nullptr;
    // No type is asked for, so a handle to another kind of object resolves too and is told apart
    // by the comparison below.
    if (!NT_SUCCESS(ObReferenceObjectByHandle(AsHandle(handle), 0, nullptr, UserMode, &body, nullptr))) return false;
    bool pipe = nt::ObjectTypeOf(body) == &g_pipe_type;
    ObDereferenceObject(body);
    return pipe;
}

sys::Status MachineServices::createPipe(const std::string& name, const PipeOptions& options, sys::Handle* server) {
    if (!IsPipePath(name) || name.size() == sizeof kPipePrefix - 1) return STATUS_OBJECT_NAME_INVALID;
    if (options.maxInstances == 0 || options.maxInstances > kUnlimitedInstances || !(options.inbound || options.outbound))
        return STATUS_INVALID_PARAMETER;
    const Account creator = CurrentAccount();
    std::vector<AccessEntry> dacl = DefaultPipeDacl(creator.sid);
    if (!options.dacl.empty() && !ParseSddl(options.dacl, &dacl)) return STATUS_INVALID_PARAMETER;
    PipeInstance* instance;
    {
        auto& s = Sched();
        std::lock_guard lock(s.dispatcherLock());
        auto existing = state_->pipes.find(name);
        if (existing != state_->pipes.end()) {
            if (options.firstInstance || !AccessAllowed(existing->second.dacl, creator, kWriteRight)) return STATUS_ACCESS_DENIED;
        }
        auto [it, created] = state_->pipes.try_emplace(name, PipeName{options.maxInstances, {}, std::move(dacl), options.rejectRemote});
        PipeName& entry = it->second;
        if (entry.maxInstances != kUnlimitedInstances && entry.instances.size() >= entry.maxInstances)
            return STATUS_INSTANCE_NOT_AVAILABLE;
        s.wakeAll(state_->pipeListening);
        instance = new PipeInstance{};
        instance->names = &state_->pipes;
        instance->name = name;
        entry.instances.push_back(instance);
    }
    ACCESS_MASK access = (options.inbound ? GENERIC_READ : 0) | (options.outbound ? GENERIC_WRITE : 0);
    NTSTATUS status = NewEnd(instance, true, access, server, nullptr);
    if (!NT_SUCCESS(status)) {
        std::lock_guard lock(Sched().dispatcherLock());
        DropEndLocked(instance);
    }
    return status;
}

sys::Status OpenPipeClient(MachineServices::State& state, const std::string& path, uint32_t access, sys::Handle* handle) {
    PipeNames& pipes = state.pipes;
    const Account client = CurrentAccount();
    PipeInstance* instance = nullptr;
    {
        std::lock_guard lock(Sched().dispatcherLock());
        auto name = pipes.find(path);
        if (name == pipes.end()) return STATUS_OBJECT_NAME_NOT_FOUND;
        if ((name->second.rejectRemote && client.network) ||
            !AccessAllowed(name->second.dacl, client, access & (kReadRight | kWriteRight)))
            return STATUS_ACCESS_DENIED;
        for (PipeInstance* candidate : name->second.instances)
            if (candidate->state == PipeInstance::State::Listening && candidate->client == nullptr && candidate->serverOpen)
                instance = candidate;
        if (instance == nullptr) return STATUS_PIPE_NOT_AVAILABLE;
        ++instance->ends;
        instance->state = PipeInstance::State::Connected;
    }
    PipeEnd* end = nullptr;
    NTSTATUS status = NewEnd(instance, false, access, handle, &end);
    auto& s = Sched();
    std::lock_guard lock(s.dispatcherLock());
    if (!NT_SUCCESS(status)) {
        instance->state = PipeInstance::State::Listening;
        DropEndLocked(instance);
        return status;
    }
    instance->client = end;
    s.wakeAll(instance->changed);
    return STATUS_SUCCESS;
}

// Cuts surviving instances loose from a map about to go. Their handles may outlive it, and they
// are freed later by their last end.
void ForgetPipes(PipeNames& pipes) {
    std::lock_guard lock(Sched().dispatcherLock());
    for (auto& [name, entry] : pipes)
        for (PipeInstance* instance : entry.instances) instance->names = nullptr;
    pipes.clear();
}

sys::Status MachineServices::connectPipe(sys::Handle server) {
    NTSTATUS status;
    PipeEnd* end = ReferenceEnd(server, 0, &status);
    if (end == nullptr) return status;
    auto& s = Sched();
    {
        std::unique_lock lock(s.dispatcherLock());
        PipeInstance* instance = end->instance;
        if (!end->server) status = STATUS_INVALID_PARAMETER;
        else if (instance->state == PipeInstance::State::Connected) status = STATUS_PIPE_CONNECTED;
        else if (instance->state == PipeInstance::State::Closing) status = STATUS_PIPE_CLOSING;
        else {
            instance->state = PipeInstance::State::Listening;
            s.wakeAll(state_->pipeListening);
            while (instance->state == PipeInstance::State::Listening && !state_->terminating())
                state_->block(lock, {&instance->changed}, machine::kNever);
            // The connect completed when a client came, even one that has left since.
            status = instance->state == PipeInstance::State::Connected || instance->state == PipeInstance::State::Closing
                         ? STATUS_SUCCESS
                     : state_->terminating() ? kThreadIsTerminating
                                             : STATUS_PIPE_BROKEN;
        }
    }
    ObDereferenceObject(end);
    return status;
}

sys::Status MachineServices::disconnectPipe(sys::Handle server) {
    NTSTATUS status;
    PipeEnd* end = ReferenceEnd(server, 0, &status);
    if (end == nullptr) return status;
    auto& s = Sched();
    {
        std::lock_guard lock(s.dispatcherLock());
        PipeInstance* instance = end->instance;
        if (!end->server) {
            status = STATUS_INVALID_PARAMETER;
        } else {
            if (instance->client != nullptr) {  // the client's handle stays, cut off
                // The client's next transfer sees null and returns STATUS_PIPE_DISCONNECTED, and
                // its later deletion leaves the count alone.
                instance->client->instance = nullptr;
                instance->client = nullptr;
                // A plain decrement is enough: the server end is still counted, so this cannot
                // reach zero.
                --instance->ends;
            }
            instance->state = PipeInstance::State::Disconnected;
            // Unread bytes are discarded both ways, so the next client starts with empty streams.
            instance->toServer.clear();
            instance->toClient.clear();
            s.wakeAll(instance->changed);
            status = STATUS_SUCCESS;
        }
    }
    ObDereferenceObject(end);
    return status;
}

sys::Status MachineServices::waitPipe(const std::string& name, int64_t timeout_ns) {
    auto& s = Sched();
    const machine::TimeNs deadline = timeout_ns == sys::kForever ? machine::kNever : s.now() + timeout_ns;
    std::unique_lock lock(s.dispatcherLock());
    for (;;) {
        auto entry = state_->pipes.find(name);
        if (entry == state_->pipes.end()) return STATUS_OBJECT_NAME_NOT_FOUND;
        for (PipeInstance* instance : entry->second.instances)
            if (instance->state == PipeInstance::State::Listening && instance->client == nullptr && instance->serverOpen)
                return STATUS_SUCCESS;
        if (s.now() >= deadline) return STATUS_IO_TIMEOUT;
        if (!state_->block(lock, {&state_->pipeListening}, deadline) && state_->terminating()) return kThreadIsTerminating;
    }
}

// A read or write on a pipe end; it ends before returning (a read waits for data).
sys::Status PipeTransfer(MachineServices::State& state, sys::Handle handle, bool write, uint64_t buffer, uint32_t bytes, uint64_t* moved) {
    *moved = 0;
    NTSTATUS status;
    PipeEnd* end = ReferenceEnd(handle, write ? GENERIC_WRITE : GENERIC_READ, &status);
    if (end == nullptr) return status;
    std::vector<uint8_t> data;
    if (write) {
        data.resize(bytes);
        status = nt::CopyFromUser(data.data(), buffer, bytes);
    }
    auto& s = Sched();
    if (NT_SUCCESS(status)) {
        std::unique_lock lock(s.dispatcherLock());
        for (;;) {
            PipeInstance* instance = end->instance;
            if (instance == nullptr) {
                status = STATUS_PIPE_DISCONNECTED;
                break;
            }
            bool peer = end->server ? instance->client != nullptr : instance->serverOpen;
            bool connected = instance->state == PipeInstance::State::Connected;
            std::deque<uint8_t>& out = end->server ? instance->toClient : instance->toServer;
            std::deque<uint8_t>& in = end->server ? instance->toServer : instance->toClient;
            if (write) {
                if (!connected || !peer) status = end->server && instance->state == PipeInstance::State::Listening
                                                      ? STATUS_PIPE_LISTENING
                                                      : STATUS_PIPE_CLOSING;
                else out.insert(out.end(), data.begin(), data.end()), *moved = bytes, s.wakeAll(instance->changed);
                break;
            }
            if (!in.empty()) {
                size_t take = std::min<size_t>(bytes, in.size());
                data.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(take));
                in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(take));
                *moved = take;
                break;
            }
            if (end->server && instance->state == PipeInstance::State::Listening) {
                status = STATUS_PIPE_LISTENING;
                break;
            }
            if (!connected || !peer) {
                status = STATUS_PIPE_BROKEN;
                break;
            }
            if (bytes == 0) break;
            if (!state.block(lock, {&instance->changed}, machine::kNever) && state.terminating()) {
                status = kThreadIsTerminating;
                break;
            }
        }
    }
    if (!write && *moved != 0 && !NT_SUCCESS(nt::CopyToUser(buffer, data.data(), *moved))) {
        status = STATUS_ACCESS_VIOLATION;  // what was taken from the pipe is lost, as with any bad buffer
        *moved = 0;
    }
    ObDereferenceObject(end);
    return status;
}

}  // namespace win32
