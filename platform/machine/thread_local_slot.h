// Variables the platform keeps per machine thread (the IRQL, the current process, the current
// driver …) are plain thread_local variables, which is right for real threads. Under fibers
// every machine thread of a simulated machine shares one OS thread, so each such variable also
// gets a ThreadLocalSlot: the simulated scheduler saves the slots' values into the thread it
// switches away from and loads those of the thread it switches to. Only trivially copyable
// variables can be slots.
//
//   thread_local KIRQL t_irql = PASSIVE_LEVEL;
//   const machine::ThreadLocalSlot irql_slot([]() -> void* { return &t_irql; }, sizeof t_irql);
#pragma once

#include <cstddef>
#include <vector>

namespace machine {

class ThreadLocalSlot {
public:
    // `address` gives the variable's address on the calling OS thread. Its value when the slot
    // is made (at static initialisation: the initialiser) is what every new thread starts with.
    ThreadLocalSlot(void* (*address)(), size_t bytes);

    // The values of every slot, laid out one after the other.
    static std::vector<std::byte> initialValues();
    static void save(std::vector<std::byte>& values);
    static void load(const std::vector<std::byte>& values);
};

}  // namespace machine
