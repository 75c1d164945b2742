// The machine services' own state, shared by their files: thread objects and per-thread
// records, the requests in flight and the named pipes.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/nt/object.h"
#include "platform/nt/sync.h"
#include "platform/win32/machine_services.h"

namespace win32 {

using machine::MachineThread;

inline constexpr ACCESS_MASK kEventAllAccess = STANDARD_RIGHTS_ALL | SYNCHRONIZE | EVENT_MODIFY_STATE | 0x1;
inline constexpr ACCESS_MASK kThreadAllAccess = STANDARD_RIGHTS_ALL | SYNCHRONIZE | 0xFFFF;
inline constexpr NTSTATUS kThreadIsTerminating = static_cast<NTSTATUS>(0xC000004Bu);  // STATUS_THREAD_IS_TERMINATING

// A thread as an object: waitable (signalled when it has ended), with its priority and exit code.
struct ThreadObject {
    KEVENT exited;  // first, so the object is a dispatcher object
    uint32_t id;
    int priority;   // THREAD_PRIORITY_* as set; the machine schedules without it
    uint32_t exitCode;
    bool running;   // guarded by the dispatcher lock
};
extern OBJECT_TYPE g_thread_type;

inline HANDLE AsHandle(sys::Handle h) { return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(h)); }
inline sys::Handle FromHandle(HANDLE h) { return reinterpret_cast<uintptr_t>(h); }
inline machine::Scheduler& Sched() { return machine::Scheduler::current(); }

// A read or write in flight. Owned by the list of pending requests until its IRP completed
// and no canceller holds it.
struct PendingIo {
    IRP* irp;
    FILE_OBJECT* file;          // one reference, for the request's life
    const nt::Process* process; // the issuer's
    MachineThread* thread;      // the issuer
    uint64_t statusBlock;       // user address of Internal/InternalHigh, or 0
    uint64_t tag;               // names it for cancel(): the caller's status block
    KEVENT* event;              // referenced, or null
    KEVENT* waiter;             // a synchronous caller's, or null
    void* systemBuffer;
    uint64_t userBuffer;
    uint32_t bytes;
    bool write;
    sys::IoDone apc;
    sys::IoDone ended;          // told the end in place of the status block, event and APC
    NTSTATUS status = STATUS_PENDING;
    uint64_t moved = 0;
    int cancelRefs = 0;         // cancellers between finding it and IoCancelIrp returning
    bool completed = false;
};

// The machine's named pipes by name; guarded by the dispatcher lock (machine_pipes.cpp).
struct PipeInstance;
struct PipeName {
    uint32_t maxInstances;
    std::vector<PipeInstance*> instances;  // each lives while one of its ends does
    std::vector<AccessEntry> dacl;          // the first instance's descriptor
    bool rejectRemote = false;
};
using PipeNames = std::map<std::string, PipeName>;

struct MachineServices::State {
    struct ThreadRecord {
        ThreadObject* object = nullptr;  // one reference held by the record
        std::deque<std::function<void()>> apcs;
        machine::WaitQueue apcQueue{nullptr, "APC queue"};
        uint32_t lastError = 0;
        std::deque<sys::SystemServices::WindowMessage> messages;
        machine::WaitQueue messageQueue{nullptr, "message queue"};
        bool terminating = false;  // its process is being ended: blocking calls end at once
        machine::WaitQueue ending{nullptr, "thread ending"};  // woken when told to end
    };
    struct Window {
        MachineThread* owner;
        uint64_t procedure;
        int64_t userData;
    };
    struct NoticeRegistration {
        uint64_t window;
        bool allClasses;
        sys::Guid interfaceClass;
    };

    // Guarded by the scheduler's dispatcher lock.
    std::map<MachineThread*, ThreadRecord> threads;
    // APCs queued to a thread CreateThread made, before it started: it takes them when it
    // starts (they run in its first alertable wait).
    std::map<const ThreadObject*, std::deque<std::function<void()>>> earlyApcs;
    struct Spawned {
        machine::ThreadHandle thread;
        std::shared_ptr<std::atomic<bool>> done;  // its body has returned
    };
    std::vector<Spawned> spawned;
    std::map<std::string, std::function<void(const std::string&)>> programs;
    std::atomic<uint32_t> nextThreadId{0x100};
    std::atomic<uint32_t> nextMmTaskIndex{1};  // the multimedia class scheduler's
    // Window classes are the registering process's own (a procedure is an address in it):
    // by process and name, the atom and the procedure.
    std::map<std::pair<const nt::Process*, std::string>, std::pair<uint16_t, uint64_t>> classes;
    std::map<uint64_t, Window> windows;
    std::map<uint64_t, NoticeRegistration> notices;
    uint64_t nextWindow = 0x10000;  // window handles are even, as HWNDs are
    uint64_t nextRegistration = 1;
    uint16_t nextAtom = 0xC000;
    int interfaceListener = 0;
    PipeNames pipes;
    machine::WaitQueue pipeListening{nullptr, "WaitNamedPipe"};  // woken when an instance listens

    // With the dispatcher lock held: queues a message to a thread and wakes it.
    void enqueueLocked(MachineThread* thread, sys::SystemServices::WindowMessage message);

    // Guarded by ioLock (taken at up to DISPATCH_LEVEL).
    KSPIN_LOCK ioLock = 0;
    std::vector<PendingIo*> pending;
    std::vector<PendingIo*> finished;  // completed above PASSIVE_LEVEL: released by the next caller

    ThreadObject* newThreadObject();
    // Starts a thread for a program (CreateThread, ShellExecute), joined when the services go.
    // In real time, threads whose bodies have returned are joined first: a machine that runs
    // for days keeps no trail of its programs' threads.
    void spawnForProgram(std::string name, std::function<void()> body);
    // With the dispatcher lock held: blocks as Scheduler::block does, but also wakes, and then
    // returns false, when the calling thread is told to end (terminating() says so).
    bool block(std::unique_lock<std::mutex>& held, std::initializer_list<machine::WaitQueue*> queues, machine::TimeNs deadline);
    bool terminating();  // with the dispatcher lock held: the calling thread was told to end
    // With the dispatcher lock held: a thread has ended; its object is signalled, its record and
    // windows go. Returns the object, whose record's reference the caller drops unlocked.
    ThreadObject* endThreadLocked(MachineThread* thread, uint32_t exit_code);
    // The calling thread's record, with its thread object made on first use.
    ThreadRecord& current(std::unique_lock<std::mutex>& held);
    ThreadObject* referenceThread(sys::Handle handle);
    // Queues a routine to a thread (dropped when the thread has ended).
    void queueApcTo(MachineThread* thread, std::function<void()> routine);

    void releaseFinished();
};

// Releases what a finished request holds; at PASSIVE_LEVEL.
void ReleaseIo(PendingIo* io);
// Writes the final status and bytes where the caller's OVERLAPPED wants them.
void WriteStatusBlock(uint64_t address, NTSTATUS status, uint64_t bytes);

// The user of the calling thread's process (machine_process.cpp).
Account CurrentAccount();

// Named pipes (machine_pipes.cpp).
bool IsPipePath(const std::string& path);
bool IsPipeHandle(sys::Handle handle);
sys::Status OpenPipeClient(MachineServices::State& state, const std::string& path, uint32_t access, sys::Handle* handle);
// Unlinks the pipes still open when the machine's services go; their ends live on, nameless.
void ForgetPipes(PipeNames& pipes);
sys::Status PipeTransfer(MachineServices::State& state, sys::Handle handle, bool write, uint64_t buffer, uint32_t bytes, uint64_t* moved);

}  // namespace win32
