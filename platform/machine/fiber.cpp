#include "platform/machine/fiber.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define PELLOR_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLOR_FIBER_ASAN 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define PELLOR_FIBER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PELLOR_FIBER_TSAN 1
#endif
#endif

#if PELLOR_FIBER_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#if PELLOR_FIBER_TSAN
#include <sanitizer/tsan_interface.h>
#endif

#if PELLOR_FIBER_REGISTER_SWITCH
extern "C" void pellor_fiber_switch(void** save_sp, void* resume_sp);
extern "C" void pellor_fiber_start();
#endif

namespace machine {

namespace {
// The fiber that switched last; read by the fiber that was switched to, on the same OS thread.
thread_local Fiber* t_switchingFrom = nullptr;
// The lock the switching fiber held across the switch, now the resumed fiber's.
thread_local const void* t_carried = nullptr;

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}
}  // namespace

Fiber::~Fiber() {
#if PELLOR_FIBER_TSAN
    if (mapping_ != nullptr && tsanFiber_ != nullptr) __tsan_destroy_fiber(tsanFiber_);
#endif
#if PELLOR_FIBER_ASAN
    // The sanitizer's marks for the stack's frames would outlive the pages and poison whatever
    // is mapped there next (a view, another stack).
    if (mapping_ != nullptr) __asan_unpoison_memory_region(mapping_, mappingBytes_);
#endif
    if (mapping_ != nullptr) munmap(mapping_, mappingBytes_);
}

void Fiber::start(void (*entry)(), size_t stack_bytes) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    stackBytes_ = (stack_bytes + page - 1) / page * page;
    mappingBytes_ = stackBytes_ + page;
    // Stack pages are only committed when touched, so a generous size costs address space only.
    mapping_ = mmap(nullptr, mappingBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping_ == MAP_FAILED) Fail("machine: fiber stack");
    if (mprotect(mapping_, page, PROT_NONE) != 0) Fail("machine: fiber guard page");
    stackBottom_ = static_cast<char*>(mapping_) + page;
#if PELLOR_FIBER_REGISTER_SWITCH
    // The frame pellor_fiber_switch pops, lowest first: MXCSR and the x87 control word at
    // their power-on values, r15..r12, rbx = the entry, rbp = 0, then the return into
    // pellor_fiber_start, placed so that the entry is called with a 16-byte aligned stack.
    auto* top = reinterpret_cast<uint64_t*>(static_cast<char*>(mapping_) + mappingBytes_);
    uint64_t* frame = top - 10;
    const uint32_t control[2] = {0x1F80, 0x037F};
    std::memcpy(&frame[0], control, sizeof control);
    frame[1] = frame[2] = frame[3] = frame[4] = 0;
    frame[5] = reinterpret_cast<uint64_t>(entry);
    frame[6] = 0;
    frame[7] = reinterpret_cast<uint64_t>(&pellor_fiber_start);
    frame[8] = frame[9] = 0;
    stackPointer_ = frame;
#else
    if (getcontext(&context_) != 0) Fail("machine: getcontext");
    context_.uc_stack.ss_sp = const_cast<void*>(stackBottom_);
    context_.uc_stack.ss_size = stackBytes_;
    context_.uc_link = nullptr;
    makecontext(&context_, entry, 0);
#endif
#if PELLOR_FIBER_TSAN
    tsanFiber_ = __tsan_create_fiber(0);
#endif
}

void Fiber::switchTo(Fiber& to, bool finishing, const void* carried) {
    t_switchingFrom = this;
    t_carried = carried;
#if PELLOR_FIBER_TSAN
    // To the sanitizer each fiber is a thread. A switch is a hand-over: what this fiber did
    // happens before what `to` does next (a synchronising switch), and the carried lock changes
    // owner, unlocked here and locked again as `to` resumes.
    if (tsanFiber_ == nullptr) tsanFiber_ = __tsan_get_current_fiber();
    if (carried != nullptr) {
        __tsan_mutex_pre_unlock(const_cast<void*>(carried), 0);
        __tsan_mutex_post_unlock(const_cast<void*>(carried), 0);
    }
    __tsan_switch_to_fiber(to.tsanFiber_, 0);
#endif
#if PELLOR_FIBER_ASAN
    void* fake_stack = nullptr;
    __sanitizer_start_switch_fiber(finishing ? nullptr : &fake_stack, to.stackBottom_, to.stackBytes_);
    resume(to);
    finishSwitch(fake_stack);
#else
    (void)finishing;
    resume(to);
    finishSwitch(nullptr);
#endif
}

void Fiber::resume(Fiber& to) {
#if PELLOR_FIBER_REGISTER_SWITCH
    pellor_fiber_switch(&stackPointer_, to.stackPointer_);
#else
    swapcontext(&context_, &to.context_);
#endif
}

void Fiber::entered() { finishSwitch(nullptr); }

void Fiber::finishSwitch([[maybe_unused]] void* fake_stack) {
#if PELLOR_FIBER_TSAN
    if (t_carried != nullptr) {
        __tsan_mutex_pre_lock(const_cast<void*>(t_carried), 0);
        __tsan_mutex_post_lock(const_cast<void*>(t_carried), 0, 0);
    }
#endif
#if PELLOR_FIBER_ASAN
    // The sanitizer tells where the stack we came from lies; an adopted stack learns it here,
    // before anything can switch back to it.
    const void* bottom;
    size_t bytes;
    __sanitizer_finish_switch_fiber(fake_stack, &bottom, &bytes);
    if (t_switchingFrom->mapping_ == nullptr) {
        t_switchingFrom->stackBottom_ = bottom;
        t_switchingFrom->stackBytes_ = bytes;
    }
#endif
}

}  // namespace machine
