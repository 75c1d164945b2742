// The x86-64 (System V) fiber switch: only what a call must preserve is saved — the
// callee-saved registers, the x87 control word and MXCSR — on the stack being left, whose
// pointer is stored; nothing enters the kernel (swapcontext also saves the signal mask with a
// system call on every switch).
//
//   void pellor_fiber_switch(void** save_sp /* rdi */, void* resume_sp /* rsi */);
//     Pushes the saved state, stores rsp in *save_sp, loads resume_sp and pops the state saved
//     there, returning into the fiber that saved it.
//   pellor_fiber_start: where a new fiber's first switch returns to; its prepared stack holds
//     the entry function in the rbx slot, and is 16-byte aligned here. The entry never returns.

#if defined(__x86_64__)
    .text
    .globl  pellor_fiber_switch
    .type   pellor_fiber_switch, @function
pellor_fiber_switch:
    .cfi_startproc
    pushq   %rbp
    pushq   %rbx
    pushq   %r12
    pushq   %r13
    pushq   %r14
    pushq   %r15
    subq    $8, %rsp
    stmxcsr (%rsp)
    fnstcw  4(%rsp)
    movq    %rsp, (%rdi)
    movq    %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw   4(%rsp)
    addq    $8, %rsp
    popq    %r15
    popq    %r14
    popq    %r13
    popq    %r12
    popq    %rbx
    popq    %rbp
    ret
    .cfi_endproc
    .size   pellor_fiber_switch, .-pellor_fiber_switch

    .globl  pellor_fiber_start
    .type   pellor_fiber_start, @function
pellor_fiber_start:
    .cfi_startproc
    .cfi_undefined rip
    xorl    %ebp, %ebp
    callq   *%rbx
    ud2
    .cfi_endproc
    .size   pellor_fiber_start, .-pellor_fiber_start
#endif

    .section .note.GNU-stack,"",@progbits
