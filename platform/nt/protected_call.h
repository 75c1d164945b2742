// Structured exception protection for the x64 Windows build with GCC, which has no
// __try/__except: ProtectedCall runs body(context) inside a frame whose unwind data names
// __C_specific_handler with a one-scope table taking every exception
// (EXCEPTION_EXECUTE_HANDLER), as MSVC's __try/__except does (protected_call_x64.S).
//
// Returns body's status when body returns, or the code of an exception raised while it ran and
// not handled below it; the frames in between are unwound, their nonvolatile registers
// restored. A code may be any value a raiser chose, success-valued included: a caller that
// must tell the two apart records its result in context from body.
//
// Windows build only (kernel image and user-mode test program alike): the types are spelled as
// the ABI sees them (NTSTATUS is a 32-bit LONG) so that both kinds of caller can include it.
#pragma once

#if !defined(_WIN64) || !defined(__x86_64__)
#error "ProtectedCall is the x64 Windows build's; other targets have their own protection"
#endif

extern "C" long ProtectedCall(long (*body)(void* context), void* context);
