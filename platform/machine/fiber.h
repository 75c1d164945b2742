// A fiber: a stack of its own and a saved register context, switched to and from in user space
// on one OS thread. The simulated scheduler runs each machine thread as one, so a hand-over
// costs a user-space switch instead of two OS context switches. The OS thread's own stack is
// adopted as a fiber by default construction.
// On x86-64 a switch saves and restores only the callee-saved registers (fiber_switch_x86_64.S);
// elsewhere, or built with PELLOR_FIBER_UCONTEXT defined (to test that path), it is ucontext's
// swapcontext, which also saves the signal mask with a system call.
// Under AddressSanitizer every switch is announced to it, so it keeps tracking the stack in use;
// under ThreadSanitizer each fiber is a thread of its own to it, and a switch hands over from
// one to the other, with the lock the switch carries.
#pragma once

#include <cstddef>

#if defined(__x86_64__) && !defined(PELLOR_FIBER_UCONTEXT)
#define PELLOR_FIBER_REGISTER_SWITCH 1
#else
#include <ucontext.h>
#endif

namespace machine {

class Fiber {
public:
    // The calling OS thread's own stack; its context is saved on the first switch away.
    Fiber() = default;
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    // Gives the fiber a stack of stack_bytes (plus a guard page below it that faults on
    // overflow) on which `entry` starts at the first switch to it. `entry` must never return:
    // a finished fiber switches away for the last time with finishing set.
    void start(void (*entry)(), size_t stack_bytes);

    // Saves the caller's context in *this and resumes `to`; returns when something switches
    // back to *this. `finishing`: *this will never be resumed (its stack may then be freed).
    // `carried`: a mutex the caller holds across the switch and `to` goes on to hold (and
    // unlock), or nullptr; ThreadSanitizer is told that it changes owner.
    void switchTo(Fiber& to, bool finishing, const void* carried);

    // The first call of every entry function, before anything else runs on the new stack.
    static void entered();

private:
    // Saves the registers in *this and continues `to` where it was saved.
    void resume(Fiber& to);
    // Tells the sanitizer the switch to the running fiber is done.
    static void finishSwitch(void* fake_stack);

#if PELLOR_FIBER_REGISTER_SWITCH
    void* stackPointer_ = nullptr;  // where its registers were saved while switched out
#else
    ucontext_t context_{};
#endif
    void* mapping_ = nullptr;  // the stack and its guard page, nullptr for an adopted stack
    size_t mappingBytes_ = 0;
    const void* stackBottom_ = nullptr;  // for the sanitizer; learnt for an adopted stack
    size_t stackBytes_ = 0;
    // ThreadSanitizer's context: made with the stack; an adopted stack's is the OS thread's,
    // learnt at its first switch away.
    [[maybe_unused]] void* tsanFiber_ = nullptr;
};

}  // namespace machine
