#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_thread.h"
#include "platform/machine/scheduler.h"
#include "platform/machine/thread_local_slot.h"

namespace machine {

namespace {
// Deep enough for the drivers' call chains under the sanitizers' larger frames; pages are only
// committed when touched.
constexpr size_t kFiberStackBytes = 1024 * 1024;
}  // namespace

unsigned StressProcessors() {
    const char* text = std::getenv("PELLOR_PROCESSORS");
    return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 0;
}

SimulatedScheduler::SimulatedScheduler(uint64_t seed, unsigned processors) : Scheduler(seed), processors_(processors) {
    std::lock_guard lock(dispatcherLock());
    main_ = newThread("main");
    main_->state = MachineThread::State::Running;
    running_ = main_;
    setCurrentThread(main_);
    setSwitchPoints(processors_ > 0);
}

SimulatedScheduler::~SimulatedScheduler() {
    std::lock_guard lock(dispatcherLock());
    for (const auto& thread : threads_) {
        if (thread.get() != main_ && thread->state != MachineThread::State::Done) {
            std::fprintf(stderr, "machine: shut down while thread '%s' still runs\n", thread->name.c_str());
            std::abort();
        }
    }
    setSwitchPoints(false);
    setCurrentThread(nullptr);
}

TimeNs SimulatedScheduler::now() const {
    return __atomic_load_n(&now_, __ATOMIC_RELAXED);
}

ThreadHandle SimulatedScheduler::spawn(std::string name, std::function<void()> body) {
    std::lock_guard lock(dispatcherLock());
    MachineThread* thread = newThread(std::move(name));
    thread->state = MachineThread::State::Runnable;
    thread->body = std::move(body);
    thread->threadLocals = ThreadLocalSlot::initialValues();
    thread->fiber.start(&SimulatedScheduler::fiberEntry, kFiberStackBytes);
    return ThreadHandle(thread);
}

// Every fiber starts here, switched to with the dispatcher lock held.
void SimulatedScheduler::fiberEntry() {
    Fiber::entered();
    auto& self = static_cast<SimulatedScheduler&>(current());
    self.threadMain(self.running_);
}

void SimulatedScheduler::threadMain(MachineThread* self) {
    dispatcherLock().unlock();  // handed over by the thread that switched here
    self->body();
    self->body = nullptr;
    std::unique_lock lock(dispatcherLock());
    self->state = MachineThread::State::Done;
    wakeAll(self->exited);
    switchAway(lock, self);  // never returns: the stack is freed once the thread is joined
    std::abort();
}

void SimulatedScheduler::yield() {
    MachineThread* self = threadForBlocking();
    std::unique_lock lock(dispatcherLock());
    self->state = MachineThread::State::Runnable;
    switchAway(lock, self);
}

void SimulatedScheduler::preempt() {
    MachineThread* self = currentThread();
    if (self == nullptr || self != running_) return;  // a thread of no machine is not scheduled
    std::unique_lock lock(dispatcherLock());
    self->state = MachineThread::State::Runnable;
    switchAway(lock, self);
}

bool SimulatedScheduler::spinWait(const void* owner) {
    MachineThread* self = threadForBlocking();
    std::unique_lock lock(dispatcherLock());
    // Only a holder that lost the CPU at a switch point will come back to release the lock.
    bool preempted = false;
    for (const auto& thread : threads_)
        preempted = preempted || (thread.get() == owner && thread->state == MachineThread::State::Runnable);
    if (!preempted) return false;
    self->state = MachineThread::State::Runnable;
    switchAway(lock, self, self);
    return true;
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

// The dispatcher lock stays locked across the switch and belongs to whichever thread resumes:
// every thread leaves and resumes here (or starts in fiberEntry) holding it.
void SimulatedScheduler::switchAway(std::unique_lock<std::mutex>& held, MachineThread* self, MachineThread* avoid) {
    MachineThread* next = chooseNext(avoid);
    if (traceMax_ > trace_.size()) trace_.push_back(std::to_string(now_) + " " + next->name);
    next->state = MachineThread::State::Running;
    running_ = next;
    if (next == self) return;
    bool finishing = self->state == MachineThread::State::Done;
    if (finishing) held.release();
    ThreadLocalSlot::save(self->threadLocals);
    ThreadLocalSlot::load(next->threadLocals);
    setCurrentThread(next);
    self->fiber.switchTo(next->fiber, finishing, &dispatcherLock());
}

MachineThread* SimulatedScheduler::chooseNext(MachineThread* avoid) {
    std::vector<MachineThread*>& runnable = runnable_;
    runnable.clear();
    for (const auto& thread : threads_)
        if (thread->state == MachineThread::State::Runnable && thread.get() != avoid) runnable.push_back(thread.get());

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
    if (processors_ > 0) keepProcessorsBusy(runnable);
    return runnable[random() % runnable.size()];
}

// A thread at DISPATCH_LEVEL that lost the CPU at a switch point still holds its processor
// (Windows never preempts it there; another processor ran meanwhile). Whoever runs next needs
// a processor too: with every processor held, only one of their holders may run.
void SimulatedScheduler::keepProcessorsBusy(std::vector<MachineThread*>& runnable) {
    size_t held = 0;
    for (const auto& thread : threads_)
        held += thread->atDispatchLevel && thread->state == MachineThread::State::Runnable;
    if (held < processors_) return;
    size_t holders = 0;
    for (MachineThread* thread : runnable)
        if (thread->atDispatchLevel) runnable[holders++] = thread;
    if (holders != 0) runnable.resize(holders);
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
