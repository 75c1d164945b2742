#include "platform/win32/machine_services.h"

#include "platform/win32/machine_services_state.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <iterator>
#include <map>

#include "platform/machine/scheduler.h"
#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/registry.h"
#include "platform/nt/sync.h"

namespace win32 {

namespace {

constexpr ULONG kUserComponent = 101;  // where user-mode debug output goes in the machine log
constexpr uint32_t kFileReadAccess = 1;   // bits 14-15 of a control code
constexpr uint32_t kFileWriteAccess = 2;

// The dispatcher header of a waitable object, or null.
DISPATCHER_HEADER* WaitableHeader(PVOID body) {
    // Types are told apart by the address of their type object. A thread is waited on through its
    // exit event; for other types, pipe ends included, the null makes wait() answer
    // STATUS_INVALID_HANDLE.
    POBJECT_TYPE type = nt::ObjectTypeOf(body);
    if (type == *ExEventObjectType) return &static_cast<KEVENT*>(body)->Header;
    if (type == &g_thread_type) return &static_cast<ThreadObject*>(body)->exited.Header;
    return nullptr;
}

// With the dispatcher lock held: takes a signalled object (a synchronisation event resets).
bool TrySatisfy(DISPATCHER_HEADER* header) {
    if (header->SignalState <= 0) return false;
    // Only a synchronisation event is used up, letting one waiter through per signal. A
    // notification event stays signalled for all who come.
    if (header->Type == SynchronizationEvent) header->SignalState = 0;
    return true;
}

}  // namespace

OBJECT_TYPE g_thread_type{"Thread", 'rhTW', nullptr};

// Returns an object carrying its creation reference, which the caller must store in a thread
// record or release; null if it could not be allocated.
ThreadObject* MachineServices::State::newThreadObject() {
    auto* object = static_cast<ThreadObject*>(nt::ObCreateObject(&g_thread_type, sizeof(ThreadObject)));
    if (object == nullptr) return nullptr;
    // A notification event, so a thread's end releases all its waiters and also satisfies waits
    // begun later.
    KeInitializeEvent(&object->exited, NotificationEvent, FALSE);
    object->exited.Header.WaitListHead.what = "thread";
    // Atomic because objects are made without the dispatcher lock. Ids go up in steps of 4.
    object->id = nextThreadId.fetch_add(4);
    object->running = true;
    return object;
}

// Returns the calling thread's record, making its thread object on first use. The lock may be
// released and retaken inside, so callers must not rely on anything they read under it before the
// call. The object is still null if allocation failed.
MachineServices::State::ThreadRecord& MachineServices::State::current(std::unique_lock<std::mutex>& held) {
    ThreadRecord& record = threads[machine::Scheduler::currentThread()];
    if (record.object == nullptr) {
        // The object is created unlocked. The record reference survives that because std::map does
        // not move its nodes, but the field is tested again once the lock is back.
        held.unlock();
        ThreadObject* object = newThreadObject();
        held.lock();
        if (record.object == nullptr) record.object = object;
        else if (object != nullptr) ObDereferenceObject(object);
    }
    return record;
}

// Takes a reference the caller must release. Null covers both a bad handle and one to another type
// of object.
ThreadObject* MachineServices::State::referenceThread(sys::Handle handle) {
    PVOID body;
    if (!NT_SUCCESS(ObReferenceObjectByHandle(AsHandle(handle), 0, &g_thread_type, UserMode, &body, nullptr))) return nullptr;
    return static_cast<ThreadObject*>(body);
}

bool MachineServices::State::block(std::unique_lock<std::mutex>& held, std::initializer_list<machine::WaitQueue*> queues,
                                   machine::TimeNs deadline) {
    auto record = threads.find(machine::Scheduler::currentThread());
    if (record == threads.end()) return Sched().block(held, queues, deadline);
    if (record->second.terminating) return false;
    machine::WaitQueue* all[machine::kMaxWaitObjects];
    size_t count = 0;
    for (machine::WaitQueue* queue : queues) all[count++] = queue;
    all[count++] = &record->second.ending;
    bool woken = Sched().block(held, std::span<machine::WaitQueue* const>(all, count), deadline);
    return woken && !record->second.terminating;
}

bool MachineServices::State::terminating() {
    auto record = threads.find(machine::Scheduler::currentThread());
    return record != threads.end() && record->second.terminating;
}

ThreadObject* MachineServices::State::endThreadLocked(MachineThread* thread, uint32_t exit_code) {
    auto record = threads.find(thread);
    if (record == threads.end()) return nullptr;
    ThreadObject* object = record->second.object;
    if (object != nullptr) {
        object->exitCode = exit_code;
        object->running = false;
        object->exited.Header.SignalState = 1;
        Sched().wakeAll(object->exited.Header.WaitListHead);
    }
    threads.erase(record);
    // Its windows go with it.
    std::erase_if(notices, [&](const auto& entry) {
        auto window = windows.find(entry.second.window);
        return window != windows.end() && window->second.owner == thread;
    });
    std::erase_if(windows, [&](const auto& entry) { return entry.second.owner == thread; });
    return object;
}

void MachineServices::terminateThread(machine::MachineThread* thread) {
    auto& s = Sched();
    std::lock_guard lock(s.dispatcherLock());
    auto record = state_->threads.find(thread);
    if (record == state_->threads.end()) return;
    record->second.terminating = true;
    s.wakeAll(record->second.ending);
    s.wakeAll(record->second.apcQueue);
    s.wakeAll(record->second.messageQueue);
}

void MachineServices::endCurrentThread(uint32_t exit_code) {
    ThreadObject* object;
    {
        std::lock_guard lock(Sched().dispatcherLock());
        object = state_->endThreadLocked(machine::Scheduler::currentThread(), exit_code);
    }
    if (object != nullptr) ObDereferenceObject(object);  // the record's reference
}

void MachineServices::State::spawnForProgram(std::string name, std::function<void()> body) {
    auto& s = Sched();
    if (!s.simulated()) {
        std::vector<Spawned> returned;
        {
            std::lock_guard lock(s.dispatcherLock());
            auto done = std::stable_partition(spawned.begin(), spawned.end(), [](const Spawned& t) { return !t.done->load(); });
            std::move(done, spawned.end(), std::back_inserter(returned));
            spawned.erase(done, spawned.end());
        }
        for (auto& thread : returned) s.join(thread.thread);
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    machine::ThreadHandle thread = s.spawn(std::move(name), [done, body = std::move(body)] {
        body();
        done->store(true);
    });
    std::lock_guard lock(s.dispatcherLock());
    spawned.push_back({thread, done});
}

void MachineServices::State::queueApcTo(MachineThread* thread, std::function<void()> routine) {
    auto& s = Sched();
    std::lock_guard lock(s.dispatcherLock());
    auto it = threads.find(thread);
    // A thread without a record, such as one that has ended, loses the routine silently. queueApc
    // reports that case instead.
    if (it == threads.end()) return;
    it->second.apcs.push_back(std::move(routine));
    s.wakeAll(it->second.apcQueue);
}

MachineServices::MachineServices() : state_(std::make_unique<State>()) {}

MachineServices::~MachineServices() {
    std::vector<State::Spawned> spawned;
    {
        std::lock_guard lock(Sched().dispatcherLock());
        spawned.swap(state_->spawned);
    }
    for (auto& thread : spawned) Sched().join(thread.thread);
    std::map<MachineThread*, State::ThreadRecord> threads;
    {
        std::lock_guard lock(Sched().dispatcherLock());
        threads.swap(state_->threads);
    }
    for (auto& [thread, record] : threads)
        if (record.object != nullptr) ObDereferenceObject(record.object);
    state_->releaseFinished();
    if (state_->interfaceListener != 0) nt::RemoveInterfaceListener(state_->interfaceListener);
    ForgetPipes(state_->pipes);
}

// ---- objects and files -----------------------------------------------------------------------

sys::Status MachineServices::close(sys::Handle handle) {
    state_->releaseFinished();
    return ZwClose(AsHandle(handle));
}

sys::Status MachineServices::open(const std::string& path, uint32_t access, uint32_t, sys::Handle* handle) {
    if (IsPipePath(path)) return OpenPipeClient(*state_, path, access, handle);
    HANDLE opened = nullptr;
    NTSTATUS status = nt::OpenInterface(path, access, &opened);
    if (NT_SUCCESS(status)) *handle = FromHandle(opened);
    return status;
}

sys::Status MachineServices::deviceControl(sys::Handle file, uint32_t code, uint64_t input, uint32_t input_bytes,
                                           uint64_t output, uint32_t output_bytes, uint64_t* information) {
    // The control code itself states the rights the handle must have: 0x8000 >> 14 = 2 asks for
    // write access, 0xC000 gives 3 for both, and 0 in these bits asks for none.
    uint32_t required = (code >> 14) & 3;
    ACCESS_MASK desired = ((required & kFileReadAccess) ? GENERIC_READ : 0) | ((required & kFileWriteAccess) ? GENERIC_WRITE : 0);
    PVOID object;
    NTSTATUS status = ObReferenceObjectByHandle(AsHandle(file), desired, *IoFileObjectType, UserMode, &object, nullptr);
    if (!NT_SUCCESS(status)) return status;
    // The reference served only to check the handle's type and rights; the control call below is
    // given the handle again.
    ObDereferenceObject(object);
    ULONG_PTR moved = 0;
    status = nt::DeviceIoControl(AsHandle(file), code, input, input_bytes, output, output_bytes, &moved);
    *information = moved;
    return status;
}

// ---- device interfaces -----------------------------------------------------------------------

std::vector<std::string> MachineServices::enabledInterfaces(const sys::Guid& interface_class) {
    return nt::EnabledInterfaces(std::bit_cast<GUID>(interface_class));
}

int MachineServices::subscribeInterfaces(std::function<void(const sys::Guid&, const std::string&, bool)> notice) {
    // The listener owns the callback and converts the GUID to the caller's type for each notice.
    // The token returned is what unsubscribe takes.
    return nt::AddInterfaceListener([notice = std::move(notice)](const GUID& guid, const std::string& path, bool arrived) {
        notice(std::bit_cast<sys::Guid>(guid), path, arrived);
    });
}

void MachineServices::unsubscribe(int token) { nt::RemoveInterfaceListener(token); }

// ---- events, threads, waits, time ------------------------------------------------------------

sys::Status MachineServices::createEvent(bool manual_reset, bool signalled, sys::Handle* event) {
    HANDLE handle = nullptr;
    NTSTATUS status = ZwCreateEvent(&handle, kEventAllAccess, nullptr, manual_reset ? NotificationEvent : SynchronizationEvent,
                                    signalled ? TRUE : FALSE);
    if (NT_SUCCESS(status)) *event = FromHandle(handle);
    return status;
}

sys::Status MachineServices::setEvent(sys::Handle event, bool signalled) {
    PVOID body;
    // The handle must carry the right to modify the event, and the type check keeps thread handles
    // from being signalled this way.
    NTSTATUS status = ObReferenceObjectByHandle(AsHandle(event), EVENT_MODIFY_STATE, *ExEventObjectType, UserMode, &body, nullptr);
    if (!NT_SUCCESS(status)) return status;
    if (signalled) KeSetEvent(static_cast<KEVENT*>(body), IO_NO_INCREMENT, FALSE);
    else KeResetEvent(static_cast<KEVENT*>(body));
    ObDereferenceObject(body);
    return STATUS_SUCCESS;
}

sys::Status MachineServices::wait(std::span<const sys::Handle> objects, bool all, int64_t timeout_ns, bool alertable) {
    // One wait block stays for the APC queue.
    if (objects.size() + 1 > machine::kMaxWaitObjects) return STATUS_INVALID_PARAMETER;
    PVOID bodies[machine::kMaxWaitObjects];
    DISPATCHER_HEADER* headers[machine::kMaxWaitObjects];
    machine::WaitQueue* queues[machine::kMaxWaitObjects];
    size_t count = 0;
    NTSTATUS status = STATUS_SUCCESS;
    for (sys::Handle handle : objects) {
        status = ObReferenceObjectByHandle(AsHandle(handle), SYNCHRONIZE, nullptr, UserMode, &bodies[count], nullptr);
        if (!NT_SUCCESS(status)) break;
        headers[count] = WaitableHeader(bodies[count]);
        ++count;
        if (headers[count - 1] == nullptr) {
            status = STATUS_INVALID_HANDLE;
            break;
        }
        queues[count - 1] = &headers[count - 1]->WaitListHead;
    }
    auto release = [&] {
        for (size_t i = 0; i < count; ++i) ObDereferenceObject(bodies[i]);
    };
    if (!NT_SUCCESS(status)) {
        release();
        return status;
    }

    auto& s = Sched();
    machine::TimeNs deadline = timeout_ns < 0 ? machine::kNever : s.now() + timeout_ns;
    std::unique_lock lock(s.dispatcherLock());
    State::ThreadRecord& me = state_->current(lock);
    size_t queue_count = count;
    queues[queue_count++] = alertable ? &me.apcQueue : &me.ending;  // both are woken when the thread is told to end
    auto satisfied = [&]() -> sys::Status {
        if (all) {
            for (size_t i = 0; i < count; ++i)
                if (headers[i]->SignalState <= 0) return -1;
            for (size_t i = 0; i < count; ++i) TrySatisfy(headers[i]);
            return 0;
        }
        for (size_t i = 0; i < count; ++i)
            if (TrySatisfy(headers[i])) return static_cast<sys::Status>(i);
        return -1;
    };
    sys::Status result;
    for (;;) {
        if (me.terminating) {
            result = kThreadIsTerminating;
            break;
        }
        if (alertable && !me.apcs.empty()) {
            result = sys::kUserApc;
            break;
        }
        if ((result = satisfied()) >= 0) break;
        if (!s.block(lock, std::span<machine::WaitQueue* const>(queues, queue_count), deadline)) {
            if ((result = satisfied()) < 0) result = me.terminating ? kThreadIsTerminating : sys::kTimeout;
            break;
        }
    }
    std::deque<std::function<void()>> apcs;
    if (result == sys::kUserApc) apcs.swap(me.apcs);
    lock.unlock();
    release();
    for (auto& apc : apcs) apc();
    return result;
}

sys::Status MachineServices::createThread(std::string name, std::function<uint32_t()> body, sys::Handle* thread,
                                          uint32_t* id) {
    ThreadObject* object = state_->newThreadObject();
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    nt::Process* process = &nt::CurrentProcess();
    HANDLE handle = process->insertHandle(object, kThreadAllAccess);
    if (id != nullptr) *id = object->id;
    *thread = FromHandle(handle);
    State* state = state_.get();
    state_->spawnForProgram(std::move(name), [state, object, process, body = std::move(body)] {
        {
            std::lock_guard held(Sched().dispatcherLock());
            State::ThreadRecord& record = state->threads[machine::Scheduler::currentThread()];
            record.object = object;  // takes the creation reference
            if (auto early = state->earlyApcs.find(object); early != state->earlyApcs.end()) {
                record.apcs = std::move(early->second);
                state->earlyApcs.erase(early);
            }
        }
        uint32_t code = 0;
        if (nt::ProcessIsAlive(process)) {
            nt::ProcessScope in_process(*process);
            code = body();
        }
        {
            std::lock_guard held(Sched().dispatcherLock());
            state->endThreadLocked(machine::Scheduler::currentThread(), code);
        }
        ObDereferenceObject(object);  // the record's reference
    });
    return STATUS_SUCCESS;
}

// Every call adds a new handle to the current process, which the caller has to close. Returns 0 if
// the thread object could not be made.
sys::Handle MachineServices::currentThread() {
    ThreadObject* object;
    {
        std::unique_lock lock(Sched().dispatcherLock());
        object = state_->current(lock).object;
        if (object == nullptr) return 0;
        // Keeps the object alive between leaving the lock and the handle taking its own reference.
        ObReferenceObject(object);
    }
    HANDLE handle = nt::CurrentProcess().insertHandle(object, kThreadAllAccess);
    ObDereferenceObject(object);
    return FromHandle(handle);
}

uint32_t MachineServices::currentThreadId() {
    std::unique_lock lock(Sched().dispatcherLock());
    ThreadObject* object = state_->current(lock).object;
    return object != nullptr ? object->id : 0;
}

sys::Status MachineServices::threadPriority(sys::Handle thread, int* priority) {
    ThreadObject* object = state_->referenceThread(thread);
    if (object == nullptr) return STATUS_INVALID_HANDLE;
    *priority = object->priority;
    ObDereferenceObject(object);
    return STATUS_SUCCESS;
}

sys::Status MachineServices::setThreadPriority(sys::Handle thread, int priority) {
    ThreadObject* object = state_->referenceThread(thread);
    if (object == nullptr) return STATUS_INVALID_HANDLE;
    // Stored in the thread object for threadPriority to return; the scheduler is not told here.
    object->priority = priority;
    ObDereferenceObject(object);
    return STATUS_SUCCESS;
}

sys::Status MachineServices::threadExitCode(sys::Handle thread, uint32_t* code, bool* running) {
    ThreadObject* object = state_->referenceThread(thread);
    if (object == nullptr) return STATUS_INVALID_HANDLE;
    {
        // Read under the lock so that the flag and the code belong together: a caller cannot see
        // running as false with a code not yet set.
        std::lock_guard lock(Sched().dispatcherLock());
        *running = object->running;
        *code = object->exitCode;
    }
    ObDereferenceObject(object);
    return STATUS_SUCCESS;
}

sys::Status MachineServices::queueApc(sys::Handle thread, std::function<void()> routine) {
    ThreadObject* object = state_->referenceThread(thread);
    if (object == nullptr) return STATUS_INVALID_HANDLE;
    NTSTATUS status = STATUS_INVALID_HANDLE;  // the thread has ended
    {
        auto& s = Sched();
        std::lock_guard lock(s.dispatcherLock());
        for (auto& [machine_thread, record] : state_->threads) {
            if (record.object != object) continue;
            record.apcs.push_back(std::move(routine));
            s.wakeAll(record.apcQueue);
            status = STATUS_SUCCESS;
            break;
        }
        // Made and not yet started: it takes the APC when it starts, to run in its first
        // alertable wait.
        if (status != STATUS_SUCCESS && object->running) {
            state_->earlyApcs[object].push_back(std::move(routine));
            status = STATUS_SUCCESS;
        }
    }
    ObDereferenceObject(object);
    return status;
}

bool MachineServices::requestRealTime(bool on) { return Sched().requestRealTime(on); }

uint32_t MachineServices::newMmTaskIndex() { return state_->nextMmTaskIndex++; }

int64_t MachineServices::now() { return Sched().now(); }

sys::Status MachineServices::sleep(int64_t duration_ns, bool alertable) {
    if (!alertable) {
        Sched().sleepFor(duration_ns);
        return STATUS_SUCCESS;
    }
    // An alertable sleep is a wait on no objects. It must ask for any, not all, since all of
    // nothing is satisfied at once. Running out of time is the normal end here, so kTimeout is
    // reported as success; a negative duration sleeps until an APC arrives.
    sys::Status result = wait({}, false, duration_ns, true);
    return result == sys::kUserApc ? sys::kUserApc : STATUS_SUCCESS;
}

// ---- registry, shell, debugger, thread record -------------------------------------------------

bool MachineServices::registryKeyExists(const std::string& key) { return nt::RegistryKeyExists(key); }
void MachineServices::registryCreateKey(const std::string& key) { nt::RegistryCreateKey(key); }

bool MachineServices::registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) {
    ULONG value_type = 0;
    // When the value is missing, type is left untouched and only the return value tells the
    // caller.
    if (!nt::RegistryReadValue(key, name, data, &value_type)) return false;
    *type = value_type;
    return true;
}

void MachineServices::registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) {
    nt::RegistryWriteValue(key, name, type, data);
}

std::vector<std::string> MachineServices::registrySubkeys(const std::string& key) { return nt::RegistrySubkeys(key); }

void MachineServices::registerProgram(const std::string& file, std::function<void(const std::string&)> program) {
    std::lock_guard lock(Sched().dispatcherLock());
    // Registering the same file name again replaces the earlier program.
    state_->programs[file] = std::move(program);
}

bool MachineServices::shellExecute(const std::string& file, const std::string& parameters) {
    std::function<void(const std::string&)> program;
    {
        std::lock_guard lock(Sched().dispatcherLock());
        auto it = state_->programs.find(file);
        if (it != state_->programs.end()) program = it->second;
    }
    DbgPrintEx(kUserComponent, 0, "ShellExecute \"%s\" \"%s\"%s\n", file.c_str(), parameters.c_str(),
               program ? "" : ": no such program");
    if (!program) return false;
    state_->spawnForProgram(file, [program, parameters] { program(parameters); });
    return true;
}

// Passed as an argument and not as the format, so percent signs in the text are printed as they
// are.
void MachineServices::debugOutput(const std::string& text) { DbgPrintEx(kUserComponent, 0, "%s", text.c_str()); }

uint32_t MachineServices::lastError() {
    std::unique_lock lock(Sched().dispatcherLock());
    // Reaches the record directly and not through current(), so using the last error creates no
    // thread object; the record itself is added on first use.
    return state_->threads[machine::Scheduler::currentThread()].lastError;
}

void MachineServices::setLastError(uint32_t error) {
    std::unique_lock lock(Sched().dispatcherLock());
    state_->threads[machine::Scheduler::currentThread()].lastError = error;
}

}  // namespace win32
