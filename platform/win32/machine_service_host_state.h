// The service host's records, shared by its files: the programs' processes, their threads'
// connections, their overlapped transfers between start and acknowledged end, and the queue of
// messages to each program's process connection.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/win32/machine_process.h"
#include "platform/win32/machine_service_host.h"
#include "platform/win32/machine_services.h"
#include "platform/win32/remote_wire.h"

struct KEVENT;

namespace nt {
class Process;
}

namespace win32::remote {

struct RemoteProcess;

// One program thread's connection, served by one machine thread of the process.
struct ThreadLink {
    RemoteProcess* process;
    int socket;
    machine::MachineThread* thread = nullptr;
    std::vector<uint64_t> apcs;  // the program's APC routines its last wait ran; its own thread's
    bool exited = false;         // a CreateThread thread said ExitThread
    uint32_t exitCode = 0;
};
// The link the calling machine thread serves, or null.
ThreadLink* CurrentLink();

// An overlapped transfer from its start to the program's acknowledgement of its end.
struct PendingTransfer {
    uint64_t token;              // the program's OVERLAPPED address
    std::string buffer;          // the machine's copy of the program's buffer
    bool write;
    KEVENT* event = nullptr;     // referenced: signalled once the program applied the end
    uint64_t thread = 0;         // a handle to the issuing thread, for the APC; closed at the end
    bool apc = false;
    bool told = false;           // its end goes to the program as a message (it outlived the call)
    bool ended = false;
    sys::Status status = 0;
    uint64_t moved = 0;
};

struct RemoteProcess : std::enable_shared_from_this<RemoteProcess> {
    ServiceHost::Impl* host;
    MachineServices* services;
    MachineRequests* requests;
    std::string name;
    Account account;
    pid_t pid;
    uint64_t cookie;
    int socket;                            // the process connection
    std::unique_ptr<UserProcess> process;  // until the process has ended
    nt::Process* kernel = nullptr;         // its kernel process, for ending its requests

    std::mutex lock;  // guards everything below
    bool ending = false;
    std::vector<ThreadLink*> links;
    int running = 0;  // machine threads still serving its links
    std::condition_variable changed;  // a link ended, a join came, the process is ending
    std::map<uint64_t, std::shared_ptr<PendingTransfer>> transfers;
    std::map<uint64_t, int> joins;           // CreateThread join cookie → the joining socket (-1: not yet)
    uint64_t nextJoin = 1;
    std::map<uint64_t, int> subscriptions;   // program listener token → machine listener
    std::deque<remote::Frame> outbox;        // to the process connection, in order
    size_t outboxBytes = 0;
    bool outboxClosed = false;
    uint64_t viewsQueued = 0;  // view changes put in the outbox so far
    std::thread sender;

    // Queues a message to the process connection; a program that lets too much pile up is ended.
    void post(remote::Frame frame, bool view_change);
    uint64_t views();
    // Asks the process to end: its process connection is shut, so its process thread ends it.
    void end();
    // The end of an overlapped transfer, in whichever thread ended it.
    void transferEnded(const std::shared_ptr<PendingTransfer>& transfer, sys::Status status, uint64_t moved);
    // The program applied the end of `token`: signals its event and queues its APC. False when
    // no such end was waiting (a malformed acknowledgement).
    bool endApplied(uint64_t token);
    // Releases what a transfer holds on the machine (its event, its thread handle).
    void release(PendingTransfer& transfer);
    // Serves a thread connection on the calling machine thread until it hangs up or exits.
    // `record` false: the machine thread is the services' own (CreateThread), which ends its
    // record itself.
    uint32_t serveLink(int socket, bool record);
    // The body of a thread CreateThread made: serves the connection the program's thread joins
    // with, and returns the thread's exit code.
    uint32_t runJoined(uint64_t join);
};

// Answers one request of a thread connection: false when it is not a well-formed request of a
// service a thread may call (the process is then ended).
bool AnswerCall(ThreadLink& link, const remote::Frame& request, remote::Frame* reply);

}  // namespace win32::remote
