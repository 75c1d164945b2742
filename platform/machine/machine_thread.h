// The scheduler's record of one machine thread. Internal to the scheduler implementations.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine/fiber.h"
#include "platform/machine/scheduler.h"

namespace machine {

struct MachineThread {
    enum class State { Runnable, Running, Blocked, Done };

    MachineThread(uint64_t id_, std::string name_) : id(id_), name(std::move(name_)) {}

    const uint64_t id;           // creation order, so choices among threads are reproducible
    const std::string name;
    State state = State::Runnable;
    TimeNs deadline = kNever;    // while blocked
    bool signalled = false;      // woken through a queue rather than by its deadline
    bool atDispatchLevel = false;  // holds its processor: not preempted in favour of a passive thread
    WaitBlock waitBlocks[kMaxWaitObjects];  // links into the queues it is blocked on
    size_t waitCount = 0;
    WaitQueue exited{nullptr, "thread exit"};

    // Simulated time: the thread is a fiber on the machine's OS thread.
    Fiber fiber;
    std::function<void()> body;             // until the fiber has run it
    std::vector<std::byte> threadLocals;    // its ThreadLocalSlot values while switched out

    // Real time: the thread is an OS thread.
    std::condition_variable cv;  // where it waits to be woken
    std::thread os;
};

}  // namespace machine
