#include <chrono>
#include <pthread.h>
#include <sched.h>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_thread.h"
#include "platform/machine/scheduler.h"

namespace machine {

namespace {
int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// A thread that is not a machine thread (the test's own, a GUI framework's) may still wait on
// machine objects in real time; it gets a record of its own on first use.
thread_local std::unique_ptr<MachineThread> t_foreign;
}  // namespace

RealTimeScheduler::RealTimeScheduler(uint64_t seed) : Scheduler(seed), epochNs_(MonotonicNs()) {}

RealTimeScheduler::~RealTimeScheduler() {
    std::unique_lock lock(dispatcherLock());
    for (const auto& thread : threads_) {
        if (thread->state != MachineThread::State::Done) {
            std::fprintf(stderr, "machine: shut down while thread '%s' still runs\n", thread->name.c_str());
            std::abort();
        }
    }
    lock.unlock();
    for (const auto& thread : threads_) finishThread(thread.get());
}

TimeNs RealTimeScheduler::now() const { return MonotonicNs() - epochNs_; }

ThreadHandle RealTimeScheduler::spawn(std::string name, std::function<void()> body) {
    std::lock_guard lock(dispatcherLock());
    MachineThread* thread = newThread(std::move(name));
    thread->state = MachineThread::State::Running;
    thread->os = std::thread([this, thread, body = std::move(body)] {
        setCurrentThread(thread);
        body();
        std::lock_guard exitLock(dispatcherLock());
        thread->state = MachineThread::State::Done;
        wakeAll(thread->exited);
    });
    return ThreadHandle(thread);
}

void RealTimeScheduler::yield() { std::this_thread::yield(); }

bool RealTimeScheduler::requestRealTime(bool on) {
    sched_param param{};
    param.sched_priority = on ? sched_get_priority_min(SCHED_FIFO) + 10 : 0;
    return pthread_setschedparam(pthread_self(), on ? SCHED_FIFO : SCHED_OTHER, &param) == 0;
}

// The holder runs on another processor and releases the lock soon.
bool RealTimeScheduler::spinWait(const void*) {
    __builtin_ia32_pause();
    return true;
}

void RealTimeScheduler::waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) {
    while (!self->signalled) {
        if (self->deadline == kNever) {
            self->cv.wait(held);
        } else if (now() >= self->deadline) {
            break;
        } else {
            auto until = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(epochNs_ + self->deadline));
            self->cv.wait_until(held, until);
        }
    }
    self->state = MachineThread::State::Running;
}

void RealTimeScheduler::makeRunnable(MachineThread* thread) {
    thread->state = MachineThread::State::Runnable;
    thread->cv.notify_one();
}

MachineThread* RealTimeScheduler::threadForBlocking() {
    if (MachineThread* self = currentThread()) return self;
    if (!t_foreign) t_foreign = std::make_unique<MachineThread>(UINT64_MAX, "foreign");
    setCurrentThread(t_foreign.get());
    return t_foreign.get();
}

}  // namespace machine
