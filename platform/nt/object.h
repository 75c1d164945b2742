// The object manager and processes: reference-counted kernel objects, per-process handle tables
// with granted access, and the current process of each thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/nt/io.h"
#include "platform/nt/security.h"

// An object type: its name and what happens when the last reference goes.
struct OBJECT_TYPE {
    const char* Name;
    ULONG PoolTag;               // objects live in nonpaged pool under this tag
    void (*Delete)(PVOID body);  // may be null
};
using POBJECT_TYPE = OBJECT_TYPE*;
// The system's types, reached through one more pointer as Windows exports them
// (ObReferenceObjectByHandle(handle, access, *ExEventObjectType, …)).
extern POBJECT_TYPE* ExEventObjectType;  // body: KEVENT
extern POBJECT_TYPE* IoFileObjectType;   // body: FILE_OBJECT
extern POBJECT_TYPE* IoDeviceObjectType; // body: DEVICE_OBJECT and its extension

void ObReferenceObject(PVOID body);
void ObDereferenceObject(PVOID body);  // the last reference runs the type's Delete and frees
// Takes a reference on the object behind a handle of the current process. With UserMode the
// handle's granted access must include `desired`. Errors: STATUS_INVALID_HANDLE,
// STATUS_OBJECT_TYPE_MISMATCH, STATUS_ACCESS_DENIED.
struct OBJECT_HANDLE_INFORMATION {
    ULONG HandleAttributes;
    ACCESS_MASK GrantedAccess;
};
NTSTATUS ObReferenceObjectByHandle(HANDLE handle, ACCESS_MASK desired, POBJECT_TYPE type, KPROCESSOR_MODE mode,
                                   PVOID* body, OBJECT_HANDLE_INFORMATION* handle_information);
// Creates an event object and a handle to it in the current process.
NTSTATUS ZwCreateEvent(HANDLE* handle, ACCESS_MASK access, void* attributes, EVENT_TYPE type, BOOLEAN signalled);
// Closes a handle of the current process.
NTSTATUS ZwClose(HANDLE handle);

// A process as kernel objects see it. A driver that must reach a process later (to unmap a view
// in it) takes a reference, which keeps the object, not the process; the process may end
// meanwhile (windows_seam.h tells).
struct EPROCESS;
using PEPROCESS = EPROCESS*;
PEPROCESS PsGetCurrentProcess();  // no reference taken

namespace nt {

class UserAddressSpace;

// The process behind a process object, or nullptr once it has ended.
class Process;
Process* LiveProcessOf(PEPROCESS process);

// Allocates an object of `bytes` zeroed bytes with one reference from pool, on behalf of the
// current driver; returns its body, or nullptr when the pool is exhausted.
PVOID ObCreateObject(POBJECT_TYPE type, size_t bytes);
POBJECT_TYPE ObjectTypeOf(PVOID body);

class Process {
public:
    explicit Process(std::string name, Account account = Account::StandardUser);
    ~Process();  // closes every handle still open
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    const std::string& name() const { return name_; }
    const Token& token() const { return token_; }  // who it runs as (security.h)
    HANDLE insertHandle(PVOID body, ACCESS_MASK granted);  // takes a reference of its own
    NTSTATUS closeHandle(HANDLE handle);
    // The object and its granted access, with a new reference; null body when not found.
    PVOID referenceHandle(HANDLE handle, ACCESS_MASK* granted);
    size_t handleCount();
    // Where its views go. Without an address space of its own a process shares the machine's,
    // and the machine maps its views itself; a process that lives in another Linux process has
    // one (user_address_space.h), set before its first view.
    void setAddressSpace(std::shared_ptr<UserAddressSpace> space);
    bool hasAddressSpace();
    // Views of kernel memory in this process: `bytes` of a memory file from `offset`, both whole
    // pages; 0 when the view cannot be made. Those left are unmapped when it ends.
    uintptr_t mapView(int file, uint64_t offset, size_t bytes);
    bool removeView(uintptr_t address);  // unmaps it; false when it is not one of ours
    size_t viewCount();
    PEPROCESS object();  // its process object

private:
    struct Entry {
        PVOID body;
        ACCESS_MASK granted;
    };
    void unmapView(uintptr_t address, size_t bytes);

    std::string name_;
    Token token_;
    std::mutex lock_;
    std::map<uintptr_t, Entry> handles_;
    std::map<uintptr_t, size_t> views_;     // address -> bytes
    std::shared_ptr<UserAddressSpace> space_;  // null: the machine's own
    uintptr_t nextHandle_ = 4;
    PEPROCESS object_ = nullptr;  // one reference of ours, released when the process ends
};

Process& SystemProcess();
// Whether a process still exists (a process that ended took its views and handles with it).
bool ProcessIsAlive(const Process* process);
Process& CurrentProcess();
// Runs the current thread in `process` until the scope ends.
class ProcessScope {
public:
    explicit ProcessScope(Process& process);
    ~ProcessScope();
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

private:
    Process* previous_;
};

}  // namespace nt
