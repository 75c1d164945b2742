// The machine's clock and scheduler. Every machine thread is a real thread; what differs is
// who decides when it runs:
//   SimulatedScheduler  one thread runs at a time; a blocking call hands the CPU to another
//                       runnable thread chosen by a seeded generator; when every thread is
//                       blocked, time jumps to the earliest deadline. A seed replays a run.
//   RealTimeScheduler   threads run freely on the monotonic clock.
// Waitable objects of the platform (events, thread exits, pipes …) keep a WaitQueue and are
// guarded by the scheduler's dispatcher lock, as the kernel's dispatcher objects are.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace machine {

using TimeNs = int64_t;  // machine time since boot, nanoseconds
inline constexpr TimeNs kNever = std::numeric_limits<TimeNs>::max();
constexpr TimeNs Microseconds(int64_t n) { return n * 1000; }
constexpr TimeNs Milliseconds(int64_t n) { return n * 1000 * 1000; }
constexpr TimeNs Seconds(int64_t n) { return n * 1000 * 1000 * 1000; }

struct MachineThread;
struct WaitBlock;

// Threads blocked on one waitable object: an intrusive list of the threads' wait blocks, so a
// zero-filled WaitQueue is a valid empty one and objects that embed it (events in device
// extensions) need no construction. Guarded by the dispatcher lock.
struct WaitQueue {
    WaitBlock* head = nullptr;
    const char* what = nullptr;  // names the object in deadlock reports
    bool empty() const { return head == nullptr; }
};

// One thread's link into one WaitQueue; each thread has kMaxWaitObjects of them.
struct WaitBlock {
    MachineThread* thread;
    WaitQueue* queue;
    WaitBlock* next;
};
inline constexpr size_t kMaxWaitObjects = 8;

class ThreadHandle {
public:
    ThreadHandle() = default;
    explicit operator bool() const { return thread_ != nullptr; }

private:
    friend class Scheduler;
    friend class SimulatedScheduler;
    friend class RealTimeScheduler;
    explicit ThreadHandle(MachineThread* thread) : thread_(thread) {}
    MachineThread* thread_ = nullptr;
};

class Scheduler {
public:
    virtual ~Scheduler();

    // The scheduler of the machine that is running; there is one at a time.
    static Scheduler& current();
    static bool exists();

    virtual bool simulated() const = 0;
    virtual TimeNs now() const = 0;

    // Starts a machine thread running body. It must be joined before the scheduler goes.
    virtual ThreadHandle spawn(std::string name, std::function<void()> body) = 0;
    // Waits until the thread has returned from its body.
    void join(ThreadHandle& thread);

    // Guards every WaitQueue and the state of the objects that own them.
    std::mutex& dispatcherLock() { return dispatcherLock_; }

    // With the dispatcher lock held: blocks until a queue in `queues` is woken (true) or the
    // deadline passes (false). The lock is released while blocked and held again on return.
    // Callers re-check their condition in a loop.
    bool block(std::unique_lock<std::mutex>& held, std::span<WaitQueue* const> queues, TimeNs deadline);
    bool block(std::unique_lock<std::mutex>& held, std::initializer_list<WaitQueue*> queues, TimeNs deadline) {
        return block(held, std::span<WaitQueue* const>(queues.begin(), queues.size()), deadline);
    }
    // With the dispatcher lock held: makes every thread waiting on the queue runnable. The
    // caller keeps running.
    void wakeAll(WaitQueue& queue);

    void sleepUntil(TimeNs deadline);
    void sleepFor(TimeNs duration) { sleepUntil(now() + duration); }
    // Lets the machine run for `duration` of its time while the caller sleeps.
    void runFor(TimeNs duration) { sleepFor(duration); }
    // A switch point: another runnable thread may run first.
    virtual void yield() = 0;

    // The machine's seeded source of choices.
    uint64_t random();

    // The machine thread the caller is, or nullptr for a thread the machine does not know.
    static MachineThread* currentThread();
    static const std::string& currentThreadName();

protected:
    explicit Scheduler(uint64_t seed);
    // Called with the lock held and the thread already queued; returns when it may go on.
    virtual void waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) = 0;
    virtual void makeRunnable(MachineThread* thread) = 0;
    virtual MachineThread* threadForBlocking() = 0;
    MachineThread* newThread(std::string name);
    void forget(MachineThread* thread);
    static void setCurrentThread(MachineThread* thread);
    void dequeue(MachineThread* thread);
    static void finishThread(MachineThread* thread);

    std::vector<std::unique_ptr<MachineThread>> threads_;  // guarded by dispatcherLock_

private:
    std::mutex dispatcherLock_;
    std::mutex randomLock_;
    uint64_t randomState_;
    uint64_t nextThreadId_ = 0;
};

class SimulatedScheduler final : public Scheduler {
public:
    // The constructing thread becomes the machine thread "main".
    explicit SimulatedScheduler(uint64_t seed);
    ~SimulatedScheduler() override;

    bool simulated() const override { return true; }
    TimeNs now() const override;
    ThreadHandle spawn(std::string name, std::function<void()> body) override;
    void yield() override;

    // Records "<time ns> <thread>" at every scheduling choice, for replay checks.
    void enableTrace(size_t max_entries);
    std::vector<std::string> trace() const;

protected:
    void waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) override;
    void makeRunnable(MachineThread* thread) override;
    MachineThread* threadForBlocking() override;

private:
    void switchAway(std::unique_lock<std::mutex>& held, MachineThread* self);
    MachineThread* chooseNext();
    [[noreturn]] void reportDeadlock();
    void threadMain(MachineThread* self, std::function<void()> body);

    TimeNs now_ = 0;  // written only under the dispatcher lock by the running thread
    MachineThread* running_ = nullptr;
    MachineThread* main_ = nullptr;
    size_t traceMax_ = 0;
    std::vector<std::string> trace_;
};

class RealTimeScheduler final : public Scheduler {
public:
    explicit RealTimeScheduler(uint64_t seed = 1);
    ~RealTimeScheduler() override;

    bool simulated() const override { return false; }
    TimeNs now() const override;
    ThreadHandle spawn(std::string name, std::function<void()> body) override;
    void yield() override;

protected:
    void waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) override;
    void makeRunnable(MachineThread* thread) override;
    MachineThread* threadForBlocking() override;

private:
    int64_t epochNs_;
};

}  // namespace machine
