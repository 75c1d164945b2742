/*
 * Keeps a table of registered variables and copies their bytes to and from one packed buffer per
 * machine thread, using each variable's address on the calling OS thread.
 */
#include "platform/machine/thread_local_slot.h"

#include <cstring>

namespace machine {

namespace {
struct Slot {
    void* (*address)();
    size_t bytes;
    size_t offset;  // in the saved values
};

// Filled during static initialisation, read-only afterwards.
std::vector<Slot>& Slots() {
    // A function-local static is built on first use, so slots in other source files can register
    // in any initialisation order.
    static std::vector<Slot> slots;
    return slots;
}
std::vector<std::byte>& Initial() {
    static std::vector<std::byte> values;
    return values;
}
}  // namespace

ThreadLocalSlot::ThreadLocalSlot(void* (*address)(), size_t bytes) {
    std::vector<std::byte>& initial = Initial();
    // The offset is the buffer's size before it grows: slots of 4 and then 8 bytes start at 0 and
    // 4.
    Slots().push_back(Slot{address, bytes, initial.size()});
    initial.resize(initial.size() + bytes);
    std::memcpy(initial.data() + Slots().back().offset, address(), bytes);
}

std::vector<std::byte> ThreadLocalSlot::initialValues() { return Initial(); }

void ThreadLocalSlot::save(std::vector<std::byte>& values) {
    values.resize(Initial().size());
    for (const Slot& slot : Slots()) std::memcpy(values.data() + slot.offset, slot.address(), slot.bytes);
}

void ThreadLocalSlot::load(const std::vector<std::byte>& values) {
    for (const Slot& slot : Slots()) std::memcpy(slot.address(), values.data() + slot.offset, slot.bytes);
}

}  // namespace machine
