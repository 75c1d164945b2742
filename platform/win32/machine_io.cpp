// Reads and writes on files of the machine: the I/O manager's side of ReadFile and WriteFile
// with buffered I/O, their three ways of ending (the caller waits; the status block and event
// are set; an APC is queued to the issuing thread) and cancellation.
#include <algorithm>

#include "platform/nt/pool.h"
#include "platform/nt/user_memory.h"
#include "platform/win32/machine_services_state.h"

namespace win32 {

namespace {

constexpr ULONG kTransferBufferTag = 'fbTW';

}  // namespace

void WriteStatusBlock(uint64_t address, NTSTATUS status, uint64_t bytes) {
    if (address == 0) return;
    const ULONG_PTR block[2] = {static_cast<ULONG_PTR>(static_cast<uint32_t>(status)), static_cast<ULONG_PTR>(bytes)};
    nt::CopyToUser(address, block, sizeof block);  // a caller that freed its OVERLAPPED loses the result
}

void ReleaseIo(PendingIo* io) {
    nt::DriverScope system(nullptr);
    IoFreeIrp(io->irp);
    if (io->systemBuffer != nullptr) ExFreePoolWithTag(io->systemBuffer, kTransferBufferTag);
    if (io->event != nullptr) ObDereferenceObject(io->event);
    ObDereferenceObject(io->file);
    delete io;
}

void MachineServices::State::releaseFinished() {
    std::vector<PendingIo*> done;
    KIRQL old;
    KeAcquireSpinLock(&ioLock, &old);
    done.swap(finished);
    KeReleaseSpinLock(&ioLock, old);
    for (PendingIo* io : done) ReleaseIo(io);
}

namespace {

// The completion of every request the services sent: reports the result, then frees the
// request unless a canceller still holds it or the level forbids freeing files.
NTSTATUS TransferCompleted(DEVICE_OBJECT*, IRP* irp, PVOID context) {
    auto* state = static_cast<MachineServices::State*>(context);
    PendingIo* io = nullptr;
    KIRQL old;
    KeAcquireSpinLock(&state->ioLock, &old);
    for (PendingIo* p : state->pending)
        if (p->irp == irp) io = p;
    KeReleaseSpinLock(&state->ioLock, old);

    NTSTATUS status = irp->IoStatus.Status;
    uint64_t moved = NT_ERROR(status) ? 0 : std::min<uint64_t>(irp->IoStatus.Information, io->bytes);
    if (!io->write && moved != 0 && !NT_SUCCESS(nt::CopyToUser(io->userBuffer, io->systemBuffer, moved))) {
        status = STATUS_ACCESS_VIOLATION;
        moved = 0;
    }
    io->status = status;
    io->moved = moved;
    if (io->ended) io->ended(status, moved);
    WriteStatusBlock(io->statusBlock, status, moved);
    if (io->event != nullptr) KeSetEvent(io->event, IO_NO_INCREMENT, FALSE);
    if (io->apc) {
        sys::IoDone apc = io->apc;
        state->queueApcTo(io->thread, [apc, status, moved] { apc(status, moved); });
    }

    bool release;
    KeAcquireSpinLock(&state->ioLock, &old);
    io->completed = true;
    std::erase(state->pending, io);
    // A synchronous caller releases its own request after the wait.
    release = io->cancelRefs == 0 && io->waiter == nullptr;
    if (release && KeGetCurrentIrql() != PASSIVE_LEVEL) {
        state->finished.push_back(io);
        release = false;
    }
    KEVENT* waiter = io->waiter;
    KeReleaseSpinLock(&state->ioLock, old);
    if (waiter != nullptr) KeSetEvent(waiter, IO_NO_INCREMENT, FALSE);
    if (release) ReleaseIo(io);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

}  // namespace

sys::Status MachineServices::transfer(sys::Handle file, const Transfer& request, uint64_t* moved) {
    return transferOrTell(file, request, moved, {});
}

sys::Status MachineServices::transferTelling(sys::Handle file, const Transfer& request, sys::IoDone ended) {
    uint64_t moved = 0;
    return transferOrTell(file, request, &moved, std::move(ended));
}

sys::Status MachineServices::transferOrTell(sys::Handle file, const Transfer& request, uint64_t* moved, sys::IoDone ended) {
    *moved = 0;
    state_->releaseFinished();
    if (IsPipeHandle(file)) {
        // Pipe requests end before returning; an overlapped one reports as if completed at once.
        NTSTATUS status = PipeTransfer(*state_, file, request.write, request.buffer, request.bytes, moved);
        if (request.wait) return status;
        if (ended) {
            ended(status, *moved);
            return status;
        }
        WriteStatusBlock(request.statusBlock, status, *moved);
        if (request.event != 0) setEvent(request.event, true);
        if (request.apc) {
            sys::IoDone apc = request.apc;
            uint64_t bytes = *moved;
            state_->queueApcTo(machine::Scheduler::currentThread(), [apc, status, bytes] { apc(status, bytes); });
        }
        return status;
    }
    PVOID object;
    NTSTATUS status = ObReferenceObjectByHandle(AsHandle(file), request.write ? GENERIC_WRITE : GENERIC_READ, *IoFileObjectType,
                                                UserMode, &object, nullptr);
    if (!NT_SUCCESS(status)) return status;
    auto* io = new PendingIo{};
    io->file = static_cast<FILE_OBJECT*>(object);
    io->process = &nt::CurrentProcess();
    io->thread = machine::Scheduler::currentThread();
    io->statusBlock = ended ? 0 : request.statusBlock;
    io->tag = request.statusBlock;
    io->ended = std::move(ended);
    io->userBuffer = request.buffer;
    io->bytes = request.bytes;
    io->write = request.write;
    io->apc = request.apc;
    if (request.event != 0) {
        PVOID event;
        status = ObReferenceObjectByHandle(AsHandle(request.event), EVENT_MODIFY_STATE, *ExEventObjectType, UserMode, &event, nullptr);
        io->event = NT_SUCCESS(status) ? static_cast<KEVENT*>(event) : nullptr;
    }
    DEVICE_OBJECT* top = IoGetAttachedDevice(io->file->DeviceObject);
    {
        nt::DriverScope system(nullptr);
        if (NT_SUCCESS(status) && request.bytes != 0) {
            io->systemBuffer = ExAllocatePoolWithTag(NonPagedPoolNx, request.bytes, kTransferBufferTag);
            if (io->systemBuffer == nullptr) status = STATUS_INSUFFICIENT_RESOURCES;
            else if (request.write) status = nt::CopyFromUser(io->systemBuffer, request.buffer, request.bytes);
            else if (!NT_SUCCESS(nt::CopyToUser(request.buffer, io->systemBuffer, 0)) ||
                     !NT_SUCCESS(nt::CopyFromUser(io->systemBuffer, request.buffer, request.bytes)))
                status = STATUS_ACCESS_VIOLATION;  // the buffer to read into must be there
        }
        if (NT_SUCCESS(status)) {
            io->irp = IoAllocateIrp(top->StackSize, FALSE);
            if (io->irp == nullptr) status = STATUS_INSUFFICIENT_RESOURCES;
        }
    }
    if (!NT_SUCCESS(status)) {
        nt::DriverScope system(nullptr);
        if (io->systemBuffer != nullptr) ExFreePoolWithTag(io->systemBuffer, kTransferBufferTag);
        if (io->event != nullptr) ObDereferenceObject(io->event);
        ObDereferenceObject(io->file);
        delete io;
        return status;
    }

    IRP* irp = io->irp;
    irp->AllocatingDriver = nullptr;
    irp->RequestorMode = UserMode;
    irp->Tail.Overlay.OriginalFileObject = io->file;
    irp->AssociatedIrp.SystemBuffer = io->systemBuffer;
    irp->UserBuffer = reinterpret_cast<PVOID>(request.buffer);
    IO_STACK_LOCATION* stack = IoGetNextIrpStackLocation(irp);
    stack->MajorFunction = request.write ? IRP_MJ_WRITE : IRP_MJ_READ;
    stack->FileObject = io->file;
    if (request.write) stack->Parameters.Write.Length = request.bytes;
    else stack->Parameters.Read.Length = request.bytes;
    IoSetCompletionRoutine(irp, TransferCompleted, state_.get(), TRUE, TRUE, TRUE);

    KEVENT waiter;
    if (request.wait) {
        KeInitializeEvent(&waiter, NotificationEvent, FALSE);
        io->waiter = &waiter;
    }
    WriteStatusBlock(io->statusBlock, STATUS_PENDING, 0);
    KIRQL old;
    KeAcquireSpinLock(&state_->ioLock, &old);
    state_->pending.push_back(io);
    KeReleaseSpinLock(&state_->ioLock, old);
    IoCallDriver(top, irp);

    if (request.wait) {
        KeWaitForSingleObject(&waiter, UserRequest, UserMode, FALSE, nullptr);
        // Cancellers may still hold the request: wait for them to let go.
        for (;;) {
            KeAcquireSpinLock(&state_->ioLock, &old);
            bool held = io->cancelRefs != 0;
            KeReleaseSpinLock(&state_->ioLock, old);
            if (!held) break;
            Sched().yield();
        }
        status = io->status;
        *moved = io->moved;
        ReleaseIo(io);
        return status;
    }
    KeAcquireSpinLock(&state_->ioLock, &old);
    bool still_pending = std::find(state_->pending.begin(), state_->pending.end(), io) != state_->pending.end();
    KeReleaseSpinLock(&state_->ioLock, old);
    return still_pending ? STATUS_PENDING : STATUS_SUCCESS;
}

int MachineServices::cancel(sys::Handle file, uint64_t tag, bool thread_only) {
    state_->releaseFinished();
    PVOID object;
    if (!NT_SUCCESS(ObReferenceObjectByHandle(AsHandle(file), 0, *IoFileObjectType, UserMode, &object, nullptr))) return -1;
    MachineThread* self = machine::Scheduler::currentThread();
    std::vector<PendingIo*> chosen;
    KIRQL old;
    KeAcquireSpinLock(&state_->ioLock, &old);
    for (PendingIo* io : state_->pending) {
        if (io->file != object || io->completed) continue;
        if (tag != 0 ? io->tag != tag : thread_only && io->thread != self) continue;
        ++io->cancelRefs;
        chosen.push_back(io);
    }
    KeReleaseSpinLock(&state_->ioLock, old);
    ObDereferenceObject(object);
    for (PendingIo* io : chosen) {
        IoCancelIrp(io->irp);
        KeAcquireSpinLock(&state_->ioLock, &old);
        bool release = --io->cancelRefs == 0 && io->completed && io->waiter == nullptr;
        KeReleaseSpinLock(&state_->ioLock, old);
        if (release) ReleaseIo(io);
    }
    return static_cast<int>(chosen.size());
}

void MachineServices::endProcessIo(const void* process) {
    constexpr int kRoundsMax = 1000;  // 1 s of machine time for drivers that end requests late
    for (int round = 0; round < kRoundsMax; ++round) {
        std::vector<PendingIo*> chosen;
        KIRQL old;
        KeAcquireSpinLock(&state_->ioLock, &old);
        for (PendingIo* io : state_->pending)
            if (io->process == process && !io->completed) {
                ++io->cancelRefs;
                chosen.push_back(io);
            }
        KeReleaseSpinLock(&state_->ioLock, old);
        if (chosen.empty()) break;
        for (PendingIo* io : chosen) {
            IoCancelIrp(io->irp);
            KeAcquireSpinLock(&state_->ioLock, &old);
            bool release = --io->cancelRefs == 0 && io->completed && io->waiter == nullptr;
            KeReleaseSpinLock(&state_->ioLock, old);
            if (release) ReleaseIo(io);
        }
        Sched().sleepFor(machine::Milliseconds(1));  // a driver without a cancel routine ends it later
    }
    state_->releaseFinished();
}

}  // namespace win32
