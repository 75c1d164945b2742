// The machine's clock and scheduler. What differs between the two is what a machine thread is
// and who decides when it runs:
//   SimulatedScheduler  machine threads are fibers on one OS thread and one runs at a time; a
//                       blocking call hands the CPU to another runnable thread chosen by a
//                       seeded generator; when every thread is blocked, time jumps to the
//                       earliest deadline. A seed replays a run. With controlled concurrency
//                       on, threads also lose the CPU at the platform's switch points.
//   RealTimeScheduler   machine threads are OS threads and run freely on the monotonic clock.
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
    // Another runnable thread may run first.
    virtual void yield() = 0;
    // Asks the host for real-time priority for the calling machine thread (on) or gives it
    // back (off), as audio threads do; true when granted. Simulated time has no host
    // priorities to give: always false there.
    virtual bool requestRealTime(bool on) = 0;

    // A synchronisation point of the platform (spin lock, interlocked operation, event, IRP
    // send and completion, pool allocation): with controlled concurrency on, the seed decides
    // whether another thread runs first. A load and a branch otherwise.
    static void switchPoint() {
        if (__atomic_load_n(&switchPoints_, __ATOMIC_RELAXED)) current().preempt();
    }
    // The calling thread's IRQL rose to DISPATCH_LEVEL or above (true) or fell below it.
    static void noteDispatchLevel(bool at_dispatch);
    // The spin lock the caller wants is held by `owner` (the holder's currentThread()). Lets
    // the holder run if it lost the CPU at a switch point and returns true; false when the
    // holder will never come back to release it.
    virtual bool spinWait(const void* owner) = 0;

    // The machine's seeded source of choices.
    uint64_t random();

    // How many schedulers this process has created, and the seed of the last one: what a
    // failing test prints so it can be replayed.
    static uint64_t created() { return created_; }
    static uint64_t lastSeed() { return lastSeed_; }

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
    static void setSwitchPoints(bool on) { __atomic_store_n(&switchPoints_, on, __ATOMIC_RELAXED); }
    virtual void preempt() = 0;
    void dequeue(MachineThread* thread);
    static void finishThread(MachineThread* thread);

    std::vector<std::unique_ptr<MachineThread>> threads_;  // guarded by dispatcherLock_

private:
    static inline bool switchPoints_ = false;  // controlled concurrency on in the running machine
    static inline uint64_t created_ = 0;       // written by the constructor, one machine at a time
    static inline uint64_t lastSeed_ = 0;
    std::mutex dispatcherLock_;
    std::mutex randomLock_;
    uint64_t randomState_;
    uint64_t nextThreadId_ = 0;
};

// The processors a stress run asks every composed machine to model: PELLOR_PROCESSORS, or 0.
unsigned StressProcessors();

class SimulatedScheduler final : public Scheduler {
public:
    // The constructing thread becomes the machine thread "main"; every other machine thread
    // runs as a fiber on its OS thread. `processors` 0: a thread runs until it blocks or
    // yields. 1 or more: controlled concurrency on that many modelled processors, where a
    // thread may also lose the CPU at every switchPoint() (at DISPATCH_LEVEL only to threads
    // of other processors).
    explicit SimulatedScheduler(uint64_t seed, unsigned processors = 0);
    ~SimulatedScheduler() override;

    bool simulated() const override { return true; }
    TimeNs now() const override;
    ThreadHandle spawn(std::string name, std::function<void()> body) override;
    void yield() override;
    bool requestRealTime(bool) override { return false; }
    bool spinWait(const void* owner) override;

    // Records "<time ns> <thread>" at every scheduling choice, for replay checks.
    void enableTrace(size_t max_entries);
    std::vector<std::string> trace() const;

protected:
    void waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) override;
    void makeRunnable(MachineThread* thread) override;
    MachineThread* threadForBlocking() override;
    void preempt() override;

private:
    // Hands the CPU to a runnable thread other than `avoid` (self included unless avoided)
    // and returns when self runs again.
    void switchAway(std::unique_lock<std::mutex>& held, MachineThread* self, MachineThread* avoid = nullptr);
    MachineThread* chooseNext(MachineThread* avoid);
    void keepProcessorsBusy(std::vector<MachineThread*>& runnable);
    [[noreturn]] void reportDeadlock();
    static void fiberEntry();
    void threadMain(MachineThread* self);

    const unsigned processors_;
    // Guarded by the dispatcher lock: now_ (also read without it), running_, the trace.
    TimeNs now_ = 0;
    MachineThread* running_ = nullptr;
    MachineThread* main_ = nullptr;
    std::vector<MachineThread*> runnable_;  // chooseNext's candidates, kept to spare an allocation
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
    bool requestRealTime(bool on) override;  // SCHED_FIFO, a little above its lowest priority
    bool spinWait(const void* owner) override;

protected:
    void waitBlocked(std::unique_lock<std::mutex>& held, MachineThread* self) override;
    void makeRunnable(MachineThread* thread) override;
    MachineThread* threadForBlocking() override;
    void preempt() override {}

private:
    int64_t epochNs_;
};

}  // namespace machine
