// The scheduler's record of one machine thread. Internal to the scheduler implementations.
#pragma once

#include <condition_variable>
#include <string>
#include <thread>
#include <vector>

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
    WaitBlock waitBlocks[kMaxWaitObjects];  // links into the queues it is blocked on
    size_t waitCount = 0;
    std::condition_variable cv;  // where its OS thread waits for its turn
    std::thread os;
    WaitQueue exited{nullptr, "thread exit"};
};

}  // namespace machine
