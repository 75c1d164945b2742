#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_thread.h"
#include "platform/machine/scheduler.h"

namespace machine {

SimulatedScheduler::SimulatedScheduler(uint64_t seed) : Scheduler(seed) {
    std::lock_guard lock(dispatcherLock());
    main_ = newThread("main");
    main_->state = MachineThread::State::Running;
    running_ = main_;
    setCurrentThread(main_);
}

SimulatedScheduler::~SimulatedScheduler() {
    std::unique_lock lock(dispatcherLock());
    for (const auto& thread : threads_) {
        if (thread.get() != main_ && thread->state != MachineThread::State::Done) {
            std::fprintf(stderr, "machine: shut down while thread '%s' still runs\n", thread->name.c_str());
            std::abort();
        }
    }
    lock.unlock();
    for (const auto& thread : threads_) finishThread(thread.get());
    setCurrentThread(nullptr);
}

TimeNs SimulatedScheduler::now() const {
    return __atomic_load_n(&now_, __ATOMIC_RELAXED);
}

ThreadHandle SimulatedScheduler::spawn(std::string name, std::function<void()> body) {
    std::lock_guard lock(dispatcherLock());
    MachineThread* thread = newThread(std::move(name));
    thread->state = MachineThread::State::Runnable;
    thread->os = std::thread(&SimulatedScheduler::threadMain, this, thread, std::move(body));
    return ThreadHandle(thread);
}

void SimulatedScheduler::threadMain(MachineThread* self, std::function<void()> body) {
    {
        std::unique_lock lock(dispatcherLock());
        while (running_ != self) self->cv.wait(lock);
    }
    setCurrentThread(self);
    body();
    std::unique_lock lock(dispatcherLock());
    self->state = MachineThread::State::Done;
    wakeAll(self->exited);
    switchAway(lock, self);
}

void SimulatedScheduler::yield() {
    MachineThread* self = threadForBlocking();
    std::unique_lock lock(dispatcherLock());
    self->state = MachineThread::State::Runnable;
    switchAway(lock, self);
}

void SimulatedScheduler::waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) {
    switchAway(held, self);
}

void SimulatedScheduler::makeRunnable(MachineThread* thread) {
    thread->state = MachineThread::State::Runnable;
}

MachineThread* SimulatedScheduler::threadForBlocking() {
    MachineThread* self = currentThread();
    if (self == nullptr || self != running_) {
        std::fprintf(stderr, "machine: a thread the simulated machine does not run made a blocking call\n");
        std::abort();
    }
    return self;
}

void SimulatedScheduler::switchAway(std::unique_lock<std::mutex>& held, MachineThread* self) {
    MachineThread* next = chooseNext();
    if (traceMax_ > trace_.size()) trace_.push_back(std::to_string(now_) + " " + next->name);
    next->state = MachineThread::State::Running;
    running_ = next;
    if (next == self) return;
    next->cv.notify_one();
    if (self->state == MachineThread::State::Done) return;
    while (running_ != self) self->cv.wait(held);
}

MachineThread* SimulatedScheduler::chooseNext() {
    std::vector<MachineThread*> runnable;
    for (const auto& thread : threads_)
        if (thread->state == MachineThread::State::Runnable) runnable.push_back(thread.get());

    if (runnable.empty()) {
        // Everyone waits: time moves straight to the earliest deadline.
        TimeNs earliest = kNever;
        for (const auto& thread : threads_)
            if (thread->state == MachineThread::State::Blocked) earliest = std::min(earliest, thread->deadline);
        if (earliest == kNever) reportDeadlock();
        __atomic_store_n(&now_, earliest, __ATOMIC_RELAXED);
        for (const auto& thread : threads_) {
            if (thread->state == MachineThread::State::Blocked && thread->deadline <= earliest) {
                dequeue(thread.get());
                thread->signalled = false;
                thread->state = MachineThread::State::Runnable;
                runnable.push_back(thread.get());
            }
        }
    }
    return runnable[random() % runnable.size()];
}

void SimulatedScheduler::reportDeadlock() {
    std::fprintf(stderr, "machine: deadlock at %lld ns: every thread waits without a time-out\n",
                 static_cast<long long>(now_));
    for (const auto& thread : threads_) {
        if (thread->state != MachineThread::State::Blocked) continue;
        std::fprintf(stderr, "  thread '%s' waits on", thread->name.c_str());
        for (size_t i = 0; i < thread->waitCount; ++i) {
            const char* what = thread->waitBlocks[i].queue->what;
            std::fprintf(stderr, " %s", what != nullptr ? what : "an object");
        }
        if (thread->waitCount == 0) std::fprintf(stderr, " nothing");
        std::fprintf(stderr, "\n");
    }
    std::abort();
}

void SimulatedScheduler::enableTrace(size_t max_entries) {
    std::lock_guard lock(dispatcherLock());
    traceMax_ = max_entries;
    trace_.clear();
}

std::vector<std::string> SimulatedScheduler::trace() const {
    return trace_;
}

}  // namespace machine
