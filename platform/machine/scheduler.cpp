#include "platform/machine/scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_thread.h"

namespace machine {

namespace {
Scheduler* g_current = nullptr;
thread_local MachineThread* t_current = nullptr;
const std::string kForeignName = "(not a machine thread)";
}  // namespace

Scheduler::Scheduler(uint64_t seed) : randomState_(seed) {
    if (g_current != nullptr) {
        std::fprintf(stderr, "machine: a second scheduler was created while one runs\n");
        std::abort();
    }
    g_current = this;
    ++created_;
    lastSeed_ = seed;
}

Scheduler::~Scheduler() { g_current = nullptr; }

Scheduler& Scheduler::current() {
    if (g_current == nullptr) {
        std::fprintf(stderr, "machine: no scheduler is running\n");
        std::abort();
    }
    return *g_current;
}

bool Scheduler::exists() { return g_current != nullptr; }

MachineThread* Scheduler::currentThread() { return t_current; }

const std::string& Scheduler::currentThreadName() {
    return t_current != nullptr ? t_current->name : kForeignName;
}

void Scheduler::setCurrentThread(MachineThread* thread) { t_current = thread; }

void Scheduler::noteDispatchLevel(bool at_dispatch) {
    if (t_current != nullptr) t_current->atDispatchLevel = at_dispatch;
}

MachineThread* Scheduler::newThread(std::string name) {
    threads_.push_back(std::make_unique<MachineThread>(nextThreadId_++, std::move(name)));
    return threads_.back().get();
}

void Scheduler::forget(MachineThread* thread) {
    std::erase_if(threads_, [thread](const auto& t) { return t.get() == thread; });
}

void Scheduler::dequeue(MachineThread* thread) {
    for (size_t i = 0; i < thread->waitCount; ++i) {
        WaitBlock* block = &thread->waitBlocks[i];
        for (WaitBlock** link = &block->queue->head; *link != nullptr; link = &(*link)->next) {
            if (*link == block) {
                *link = block->next;
                break;
            }
        }
    }
    thread->waitCount = 0;
}

void Scheduler::finishThread(MachineThread* thread) {
    if (thread->os.joinable()) thread->os.join();
}

bool Scheduler::block(std::unique_lock<std::mutex>& held, std::span<WaitQueue* const> queues, TimeNs deadline) {
    MachineThread* self = threadForBlocking();
    if (deadline <= now()) return false;
    self->signalled = false;
    self->deadline = deadline;
    if (queues.size() > kMaxWaitObjects) {
        std::fprintf(stderr, "machine: a wait on more than %zu objects\n", kMaxWaitObjects);
        std::abort();
    }
    for (WaitQueue* queue : queues) {
        self->waitBlocks[self->waitCount++] = WaitBlock{self, queue, queue->head};
        queue->head = &self->waitBlocks[self->waitCount - 1];
    }
    self->state = MachineThread::State::Blocked;
    waitBlocked(held, self);
    dequeue(self);
    self->deadline = kNever;
    return self->signalled;
}

void Scheduler::wakeAll(WaitQueue& queue) {
    while (queue.head != nullptr) {
        MachineThread* thread = queue.head->thread;
        dequeue(thread);  // unlinks it from this queue and every other it waits on
        thread->signalled = true;
        makeRunnable(thread);
    }
}

void Scheduler::sleepUntil(TimeNs deadline) {
    std::unique_lock lock(dispatcherLock_);
    while (now() < deadline) block(lock, {}, deadline);
}

void Scheduler::join(ThreadHandle& handle) {
    MachineThread* thread = handle.thread_;
    if (thread == nullptr) return;
    {
        std::unique_lock lock(dispatcherLock_);
        while (thread->state != MachineThread::State::Done) block(lock, {&thread->exited}, kNever);
    }
    finishThread(thread);
    std::lock_guard lock(dispatcherLock_);
    forget(thread);
    handle = ThreadHandle();
}

uint64_t Scheduler::random() {
    // splitmix64: small, fast, and the same sequence for the same seed on every platform.
    std::lock_guard lock(randomLock_);
    uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace machine
