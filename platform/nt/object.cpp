#include "platform/nt/object.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/machine/thread_local_slot.h"
#include "platform/nt/driver_context.h"
#include "platform/nt/kernel.h"
#include "platform/nt/pool.h"
#include "platform/nt/security.h"
#include "platform/nt/user_address_space.h"
#include "platform/nt/verifier.h"

struct EPROCESS {
    nt::Process* live;  // null once the process has ended (std::atomic_ref)
};

namespace {

struct alignas(16) ObjectHeader {
    POBJECT_TYPE type;
    std::atomic<LONG> references;
};

ObjectHeader* HeaderOf(PVOID body) { return static_cast<ObjectHeader*>(body) - 1; }

OBJECT_TYPE g_event_type{"Event", 'nevE', nullptr};
void DeleteDeviceObject(PVOID body) {
    nt::FreeSecurityDescriptor(static_cast<nt::SecurityDescriptor*>(static_cast<DEVICE_OBJECT*>(body)->SecurityDescriptor));
}
OBJECT_TYPE g_device_type{"Device", 'iveD', DeleteDeviceObject};
OBJECT_TYPE g_process_type{"Process", 'corP', nullptr};

thread_local nt::Process* t_process = nullptr;
const machine::ThreadLocalSlot process_slot([]() -> void* { return &t_process; }, sizeof t_process);
nt::ObjectManagerState& State() { return nt::CurrentKernel().objects; }

// Handles of the system process are kernel handles: their high bits are set, so they reach the
// system's table from any process context and never a user process's.
constexpr uintptr_t kKernelHandleBits = 0xFFFFFFFF80000000ull;
bool IsKernelHandle(HANDLE handle) { return (reinterpret_cast<uintptr_t>(handle) & kKernelHandleBits) == kKernelHandleBits; }
nt::Process& TableOf(HANDLE handle) { return IsKernelHandle(handle) ? nt::SystemProcess() : nt::CurrentProcess(); }

// Generic rights asked of a file become the file's specific ones, as its type maps them.
ACCESS_MASK MappedAccess(PVOID object, ACCESS_MASK desired) {
    return nt::ObjectTypeOf(object) == *IoFileObjectType ? nt::MapGenericFileAccess(desired) : desired;
}

}  // namespace

namespace {
POBJECT_TYPE g_event_type_export = &g_event_type;
POBJECT_TYPE g_device_type_export = &g_device_type;
}  // namespace
POBJECT_TYPE* ExEventObjectType = &g_event_type_export;
POBJECT_TYPE* IoDeviceObjectType = &g_device_type_export;

namespace nt {

PVOID ObCreateObject(POBJECT_TYPE type, size_t bytes) {
    auto* header = static_cast<ObjectHeader*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(ObjectHeader) + bytes, type->PoolTag));
    if (header == nullptr) return nullptr;
    std::memset(static_cast<void*>(header), 0, sizeof(ObjectHeader) + bytes);
    header->type = type;
    header->references.store(1);
    return header + 1;
}

POBJECT_TYPE ObjectTypeOf(PVOID body) { return HeaderOf(body)->type; }

}  // namespace nt

PEPROCESS PsGetCurrentProcess() { return nt::CurrentProcess().object(); }

void ObReferenceObject(PVOID body) { HeaderOf(body)->references.fetch_add(1); }

void ObDereferenceObject(PVOID body) {
    ObjectHeader* header = HeaderOf(body);
    LONG left = header->references.fetch_sub(1) - 1;
    if (left < 0) nt::VerifierViolation("ObDereferenceObject of a %s object with no reference left", header->type->Name);
    if (left != 0) return;
    if (header->type->Delete != nullptr) header->type->Delete(body);
    ULONG tag = header->type->PoolTag;
    header->~ObjectHeader();
    ExFreePoolWithTag(header, tag);
}

NTSTATUS ObReferenceObjectByHandle(HANDLE handle, ACCESS_MASK desired, POBJECT_TYPE type, KPROCESSOR_MODE mode,
                                   PVOID* body, OBJECT_HANDLE_INFORMATION* handle_information) {
    ACCESS_MASK granted = 0;
    if (mode == UserMode && IsKernelHandle(handle)) return STATUS_INVALID_HANDLE;
    PVOID object = TableOf(handle).referenceHandle(handle, &granted);
    if (object == nullptr) return STATUS_INVALID_HANDLE;
    NTSTATUS status = STATUS_SUCCESS;
    if (type != nullptr && nt::ObjectTypeOf(object) != type)
        status = STATUS_OBJECT_TYPE_MISMATCH;
    else if (mode == UserMode && (granted & MappedAccess(object, desired)) != MappedAccess(object, desired))
        status = STATUS_ACCESS_DENIED;
    if (!NT_SUCCESS(status)) {
        ObDereferenceObject(object);
        return status;
    }
    *body = object;
    if (handle_information != nullptr) *handle_information = OBJECT_HANDLE_INFORMATION{0, granted};
    return STATUS_SUCCESS;
}

NTSTATUS ZwCreateEvent(HANDLE* handle, ACCESS_MASK access, void*, EVENT_TYPE type, BOOLEAN signalled) {
    auto* event = static_cast<KEVENT*>(nt::ObCreateObject(*ExEventObjectType, sizeof(KEVENT)));
    if (event == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    KeInitializeEvent(event, type, signalled);
    *handle = nt::CurrentProcess().insertHandle(event, access);
    ObDereferenceObject(event);  // the handle holds the object now
    return STATUS_SUCCESS;
}

NTSTATUS ZwClose(HANDLE handle) { return TableOf(handle).closeHandle(handle); }

namespace nt {

Process::Process(std::string name, Account account) : name_(std::move(name)), token_(TokenFor(account)) {
    {
        std::lock_guard lock(State().processesLock);
        State().processes.push_back(this);
    }
    if (account != Account::System) object();  // the system process's is made when first asked for
}

PEPROCESS Process::object() {
    std::lock_guard lock(lock_);
    if (object_ == nullptr) {
        DriverScope system(nullptr);
        object_ = static_cast<PEPROCESS>(ObCreateObject(&g_process_type, sizeof(EPROCESS)));
        if (object_ != nullptr) std::atomic_ref<Process*>(object_->live).store(this);
    }
    return object_;
}

Process* LiveProcessOf(PEPROCESS process) {
    return process != nullptr ? std::atomic_ref<Process*>(process->live).load() : nullptr;
}

bool ProcessIsAlive(const Process* process) {
    std::lock_guard lock(State().processesLock);
    return std::find(State().processes.begin(), State().processes.end(), process) != State().processes.end();
}

// As Windows runs a process down: its handles are closed first, while its address space is
// still there (a driver's cleanup may unmap the views it gave it), then the views left go, and
// only then has the process ended.
Process::~Process() {
    std::vector<PVOID> open;
    {
        std::lock_guard lock(lock_);
        for (auto& [value, entry] : handles_) open.push_back(entry.body);
        handles_.clear();
    }
    for (PVOID body : open) ObDereferenceObject(body);
    std::map<uintptr_t, size_t> left;
    {
        std::lock_guard lock(lock_);
        left.swap(views_);
    }
    for (auto& [address, bytes] : left) unmapView(address, bytes);
    {
        std::lock_guard lock(State().processesLock);
        std::erase(State().processes, this);
    }
    if (object_ != nullptr) {
        std::atomic_ref<Process*>(object_->live).store(nullptr);
        ObDereferenceObject(object_);
    }
}

void Process::setAddressSpace(std::shared_ptr<UserAddressSpace> space) {
    std::lock_guard lock(lock_);
    if (!views_.empty()) VerifierViolation("process %s gets an address space with views mapped", name_.c_str());
    space_ = std::move(space);
}

bool Process::hasAddressSpace() {
    std::lock_guard lock(lock_);
    return space_ != nullptr;
}

// The address space is asked without the lock held: placing a view in another Linux process
// may wait for its connection.
uintptr_t Process::mapView(int file, uint64_t offset, size_t bytes) {
    std::shared_ptr<UserAddressSpace> space;
    {
        std::lock_guard lock(lock_);
        space = space_;
    }
    uintptr_t view = 0;
    if (space != nullptr) {
        view = space->map(file, offset, bytes);
    } else {
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, static_cast<off_t>(offset));
        if (mapped != MAP_FAILED) view = reinterpret_cast<uintptr_t>(mapped);
    }
    if (view == 0) return 0;
    std::lock_guard lock(lock_);
    views_[view] = bytes;
    return view;
}

bool Process::removeView(uintptr_t address) {
    size_t bytes;
    {
        std::lock_guard lock(lock_);
        auto it = views_.find(address);
        if (it == views_.end()) return false;
        bytes = it->second;
        views_.erase(it);
    }
    unmapView(address, bytes);
    return true;
}

void Process::unmapView(uintptr_t address, size_t bytes) {
    std::shared_ptr<UserAddressSpace> space;
    {
        std::lock_guard lock(lock_);
        space = space_;
    }
    if (space != nullptr)
        space->unmap(address, bytes);
    else
        munmap(reinterpret_cast<void*>(address), bytes);
}

HANDLE Process::insertHandle(PVOID body, ACCESS_MASK granted) {
    ObReferenceObject(body);
    std::lock_guard lock(lock_);
    uintptr_t value = nextHandle_;
    nextHandle_ += 4;
    if (this == &SystemProcess()) value |= kKernelHandleBits;
    handles_[value] = {body, granted};
    return reinterpret_cast<HANDLE>(value);
}

NTSTATUS Process::closeHandle(HANDLE handle) {
    PVOID body;
    {
        std::lock_guard lock(lock_);
        auto it = handles_.find(reinterpret_cast<uintptr_t>(handle));
        if (it == handles_.end()) return STATUS_INVALID_HANDLE;
        body = it->second.body;
        handles_.erase(it);
    }
    ObDereferenceObject(body);
    return STATUS_SUCCESS;
}

PVOID Process::referenceHandle(HANDLE handle, ACCESS_MASK* granted) {
    std::lock_guard lock(lock_);
    auto it = handles_.find(reinterpret_cast<uintptr_t>(handle));
    if (it == handles_.end()) return nullptr;
    ObReferenceObject(it->second.body);
    *granted = it->second.granted;
    return it->second.body;
}

size_t Process::viewCount() {
    std::lock_guard lock(lock_);
    return views_.size();
}

size_t Process::handleCount() {
    std::lock_guard lock(lock_);
    return handles_.size();
}

Process& SystemProcess() { return CurrentKernel().systemProcess; }

Process& CurrentProcess() { return t_process != nullptr ? *t_process : SystemProcess(); }

ProcessScope::ProcessScope(Process& process) : previous_(t_process) { t_process = &process; }
ProcessScope::~ProcessScope() { t_process = previous_; }

}  // namespace nt
