// ProtectedCall (protected_call.h): body(context) inside structured exception protection, for the
// x64 Windows build with GCC, which has no __try/__except. This is the frame MSVC emits for
//     __try { status = body(context); }
//     __except (code = GetExceptionCode(), EXCEPTION_EXECUTE_HANDLER) { status = code; }
// written out by hand, so that a kernel routine documented to raise (MmMapLockedPagesSpecifyCache
// with UserMode) is called the way Windows requires. The rules it follows, from Microsoft's
// "x64 exception handling", "x64 prolog and epilog" and "x64 calling convention" pages:
//
// - The function has a function table entry (.pdata) and UNWIND_INFO (.xdata) describing its
//   prolog, one fixed allocation of 40 bytes: 32 bytes of home space for body plus the 8-byte
//   slot for the exception code, which also keeps RSP 16-byte aligned at the call (RSP is 8
//   past a multiple of 16 on entry). It saves no nonvolatile register, so unwinding it is the
//   allocation alone; both epilogs have the documented form (add rsp, constant; ret).
// - UNW_FLAG_EHANDLER (@except) names the language-specific handler __C_specific_handler
//   (exported by ntoskrnl.exe for drivers; by ntdll.dll, and through kernel32.dll and the C
//   runtime, in user mode). Its handler data is a scope table, laid out as winnt.h's
//   SCOPE_TABLE_AMD64: a count, then {BeginAddress, EndAddress, HandlerAddress, JumpTarget} as
//   image-relative addresses; HandlerAddress is the scope's filter, JumpTarget where the
//   exception is handled.
// - The dispatcher looks up a frame's scope by its ControlPc, which for a caller's frame is the
//   return address of the call. The scope therefore ends after the instruction that follows the
//   call (the nop), so that the return address lies inside [BeginAddress, EndAddress).
// - The filter has winnt.h's EXCEPTION_FILTER form, LONG (EXCEPTION_POINTERS*, PVOID
//   EstablisherFrame), EstablisherFrame being this frame's RSP after its prolog (the base of
//   its fixed allocation). It stores the exception code in this frame's own slot (above the
//   home space) and answers EXCEPTION_EXECUTE_HANDLER (1). It is a leaf that touches no stack,
//   so it needs no unwind data.
// - Taking the exception, __C_specific_handler calls RtlUnwindEx(EstablisherFrame, JumpTarget,
//   …): every frame below this one is unwound (their nonvolatile registers restored from their
//   own unwind data), this frame's RSP and nonvolatiles are restored and execution continues
//   at JumpTarget, which returns the code from the slot. The code is not taken from RAX:
//   RtlUnwindEx places its ReturnValue argument there, but which value __C_specific_handler
//   passes is not documented, and implementations differ (Wine's passes 0).
// - No UNW_FLAG_UHANDLER: the scope has no termination handler, so nothing is to be run while
//   this frame is unwound.
//
// NTSTATUS ProtectedCall(NTSTATUS (*body)(void* context), void* context)
//   RCX = body, RDX = context; returns body's status in EAX, or the code of an exception raised
//   while body ran (and not handled below it).

#define CODE_SLOT 32                    // in the fixed allocation, above body's home space

    .text
    .p2align 4
    .globl  ProtectedCall
    .def    ProtectedCall; .scl 2; .type 32; .endef
    .seh_proc ProtectedCall
ProtectedCall:
    subq    $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    movq    %rcx, %rax
    movq    %rdx, %rcx
.Lprotected_begin:
    call    *%rax
    nop                                 // keeps the return address inside the scope
.Lprotected_end:
    addq    $40, %rsp
    ret
.Lhandled:                              // JumpTarget: RSP is this frame's again
    movl    CODE_SLOT(%rsp), %eax
    addq    $40, %rsp
    ret
    .seh_handler __C_specific_handler, @except
    .seh_handlerdata
    .long   1                           // SCOPE_TABLE_AMD64.Count
    .rva    .Lprotected_begin           // BeginAddress
    .rva    .Lprotected_end             // EndAddress (exclusive)
    .rva    ProtectedCallFilter         // HandlerAddress: the filter
    .rva    .Lhandled                   // JumpTarget
    .text
    .seh_endproc

// LONG ProtectedCallFilter(EXCEPTION_POINTERS* pointers, PVOID establisher_frame)
    .p2align 4
    .def    ProtectedCallFilter; .scl 3; .type 32; .endef
ProtectedCallFilter:
    movq    (%rcx), %rax                // pointers->ExceptionRecord
    movl    (%rax), %eax                // ->ExceptionCode
    movl    %eax, CODE_SLOT(%rdx)
    movl    $1, %eax                    // EXCEPTION_EXECUTE_HANDLER
    ret
