// Test harness for ProtectedCall on x64 Windows (protected_call_test.cpp).
//
// long CallWithRegisters(long (*body)(void*), void* context, const RegisterFile* load,
//                        RegisterFile* seen)
//   Loads every nonvolatile register of the x64 calling convention (RBX, RBP, RSI, RDI,
//   R12-R15, XMM6-XMM15) from *load, calls ProtectedCall(body, context) with RSP 16-byte
//   aligned, and stores what those registers hold after it returns into *seen, with RSP just
//   before and just after the call. Returns ProtectedCall's result. A caller compares *seen with
//   *load: any difference is a register the unwind did not restore (or the call clobbered).
//   Its own frame saves and restores all of them, with unwind data, as the convention requires.
//
// long StackAlignmentAtEntry(void*)
//   A leaf body (no frame, so no unwind data needed): returns (RSP + 8) mod 16 on entry, 0 when
//   its caller called it with RSP 16-byte aligned.

// RegisterFile (offsets checked by protected_call_test.cpp)
#define GPR(n)       (8 * (n))           // rbx, rbp, rsi, rdi, r12, r13, r14, r15
#define RSP_BEFORE   64
#define RSP_AFTER    72
#define XMM(n)       (80 + 16 * ((n) - 6))

// Frame below the 8 pushes: 32 bytes of home space for ProtectedCall, XMM6-15 saved at 32..191,
// the seen pointer at 192; 200 bytes make RSP 16-byte aligned (8 + 64 + 200 = 272).
#define XMM_SAVE(n)  (32 + 16 * ((n) - 6))
#define SEEN_SLOT    192
#define FRAME        200

    .text
    .p2align 4
    .globl  CallWithRegisters
    .def    CallWithRegisters; .scl 2; .type 32; .endef
    .seh_proc CallWithRegisters
CallWithRegisters:
    pushq   %rbx
    .seh_pushreg %rbx
    pushq   %rbp
    .seh_pushreg %rbp
    pushq   %rsi
    .seh_pushreg %rsi
    pushq   %rdi
    .seh_pushreg %rdi
    pushq   %r12
    .seh_pushreg %r12
    pushq   %r13
    .seh_pushreg %r13
    pushq   %r14
    .seh_pushreg %r14
    pushq   %r15
    .seh_pushreg %r15
    subq    $FRAME, %rsp
    .seh_stackalloc FRAME
    movaps  %xmm6, XMM_SAVE(6)(%rsp)
    .seh_savexmm %xmm6, XMM_SAVE(6)
    movaps  %xmm7, XMM_SAVE(7)(%rsp)
    .seh_savexmm %xmm7, XMM_SAVE(7)
    movaps  %xmm8, XMM_SAVE(8)(%rsp)
    .seh_savexmm %xmm8, XMM_SAVE(8)
    movaps  %xmm9, XMM_SAVE(9)(%rsp)
    .seh_savexmm %xmm9, XMM_SAVE(9)
    movaps  %xmm10, XMM_SAVE(10)(%rsp)
    .seh_savexmm %xmm10, XMM_SAVE(10)
    movaps  %xmm11, XMM_SAVE(11)(%rsp)
    .seh_savexmm %xmm11, XMM_SAVE(11)
    movaps  %xmm12, XMM_SAVE(12)(%rsp)
    .seh_savexmm %xmm12, XMM_SAVE(12)
    movaps  %xmm13, XMM_SAVE(13)(%rsp)
    .seh_savexmm %xmm13, XMM_SAVE(13)
    movaps  %xmm14, XMM_SAVE(14)(%rsp)
    .seh_savexmm %xmm14, XMM_SAVE(14)
    movaps  %xmm15, XMM_SAVE(15)(%rsp)
    .seh_savexmm %xmm15, XMM_SAVE(15)
    .seh_endprologue

    movq    %r9, SEEN_SLOT(%rsp)
    movq    GPR(0)(%r8), %rbx
    movq    GPR(1)(%r8), %rbp
    movq    GPR(2)(%r8), %rsi
    movq    GPR(3)(%r8), %rdi
    movq    GPR(4)(%r8), %r12
    movq    GPR(5)(%r8), %r13
    movq    GPR(6)(%r8), %r14
    movq    GPR(7)(%r8), %r15
    movdqu  XMM(6)(%r8), %xmm6
    movdqu  XMM(7)(%r8), %xmm7
    movdqu  XMM(8)(%r8), %xmm8
    movdqu  XMM(9)(%r8), %xmm9
    movdqu  XMM(10)(%r8), %xmm10
    movdqu  XMM(11)(%r8), %xmm11
    movdqu  XMM(12)(%r8), %xmm12
    movdqu  XMM(13)(%r8), %xmm13
    movdqu  XMM(14)(%r8), %xmm14
    movdqu  XMM(15)(%r8), %xmm15
    movq    %rsp, RSP_BEFORE(%r9)
    call    ProtectedCall               // RCX = body, RDX = context, as we were given them
    movq    SEEN_SLOT(%rsp), %r10
    movq    %rsp, RSP_AFTER(%r10)
    movq    %rbx, GPR(0)(%r10)
    movq    %rbp, GPR(1)(%r10)
    movq    %rsi, GPR(2)(%r10)
    movq    %rdi, GPR(3)(%r10)
    movq    %r12, GPR(4)(%r10)
    movq    %r13, GPR(5)(%r10)
    movq    %r14, GPR(6)(%r10)
    movq    %r15, GPR(7)(%r10)
    movdqu  %xmm6, XMM(6)(%r10)
    movdqu  %xmm7, XMM(7)(%r10)
    movdqu  %xmm8, XMM(8)(%r10)
    movdqu  %xmm9, XMM(9)(%r10)
    movdqu  %xmm10, XMM(10)(%r10)
    movdqu  %xmm11, XMM(11)(%r10)
    movdqu  %xmm12, XMM(12)(%r10)
    movdqu  %xmm13, XMM(13)(%r10)
    movdqu  %xmm14, XMM(14)(%r10)
    movdqu  %xmm15, XMM(15)(%r10)

    movaps  XMM_SAVE(6)(%rsp), %xmm6
    movaps  XMM_SAVE(7)(%rsp), %xmm7
    movaps  XMM_SAVE(8)(%rsp), %xmm8
    movaps  XMM_SAVE(9)(%rsp), %xmm9
    movaps  XMM_SAVE(10)(%rsp), %xmm10
    movaps  XMM_SAVE(11)(%rsp), %xmm11
    movaps  XMM_SAVE(12)(%rsp), %xmm12
    movaps  XMM_SAVE(13)(%rsp), %xmm13
    movaps  XMM_SAVE(14)(%rsp), %xmm14
    movaps  XMM_SAVE(15)(%rsp), %xmm15
    addq    $FRAME, %rsp
    popq    %r15
    popq    %r14
    popq    %r13
    popq    %r12
    popq    %rdi
    popq    %rsi
    popq    %rbp
    popq    %rbx
    ret
    .seh_endproc

    .p2align 4
    .globl  StackAlignmentAtEntry
    .def    StackAlignmentAtEntry; .scl 2; .type 32; .endef
StackAlignmentAtEntry:
    leaq    8(%rsp), %rax
    andl    $15, %eax
    ret
