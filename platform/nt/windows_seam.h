// What a driver here cannot write the way Windows declares it, each with its Windows form and
// ours; the only platform header a driver includes that stands for no Windows header.
// scripts/windows_headers_check.sh compiles the Windows form.
//
// - WIDE(s): a WCHAR string literal. WCHAR is wchar_t on Windows (16 bits, L"…"); on this
//   machine's host wchar_t has 32 bits, so WCHAR is char16_t (u"…").
// - CopyFromUserMode / CopyToUserMode: a checked copy from or to a caller's user-mode address.
//   Windows has no one call for it: a driver probes the range and copies inside a structured
//   exception handler, which turns a fault (a range unmapped after the probe) into its status.
//   Ours is the machine's checked copy (user_memory.h). Both return STATUS_SUCCESS or an error
//   status and change nothing on an address that is not user memory.
// - UserViewOwnerAlive / UnmapUserView: a view of kernel memory mapped into a process
//   (MmMapLockedPagesSpecifyCache, UserMode) is unmapped in that process. Windows: attach to it
//   (KeStackAttachProcess); a process object is signalled once the process has ended. Ours: the
//   machine's process scope and its table of live processes (object.h); a process that ended
//   took its views along.
#pragma once

#if defined(_WIN32)

#include <ntifs.h>

#define WIDE(s) L##s

// With MSVC, probe and copy under __try/__except. GCC (the mingw-w64 syntax check) has no
// structured exception handling in C++: its form probes and copies but cannot catch a fault
// after the probe, so it is good for checking names and types, not for a shipping build.
inline NTSTATUS CopyFromUserMode(PVOID destination, ULONG64 source, SIZE_T bytes) {
    auto* user = reinterpret_cast<const void*>(static_cast<ULONG_PTR>(source));
#if defined(_MSC_VER)
    __try {
        ProbeForRead(const_cast<PVOID>(user), bytes, 1);
        RtlCopyMemory(destination, user, bytes);
    } __except (EXCEPTION_EXECUTE_HANDLER) {
        return GetExceptionCode();
    }
#else
    ProbeForRead(const_cast<PVOID>(user), bytes, 1);
    RtlCopyMemory(destination, user, bytes);
#endif
    return STATUS_SUCCESS;
}

inline NTSTATUS CopyToUserMode(ULONG64 destination, const void* source, SIZE_T bytes) {
    auto* user = reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(destination));
#if defined(_MSC_VER)
    __try {
        ProbeForWrite(user, bytes, 1);
        RtlCopyMemory(user, source, bytes);
    } __except (EXCEPTION_EXECUTE_HANDLER) {
        return GetExceptionCode();
    }
#else
    ProbeForWrite(user, bytes, 1);
    RtlCopyMemory(user, source, bytes);
#endif
    return STATUS_SUCCESS;
}

inline bool UserViewOwnerAlive(MDL* mdl) {
    LARGE_INTEGER no_wait{};
    return KeWaitForSingleObject(mdl->Process, Executive, KernelMode, FALSE, &no_wait) == STATUS_TIMEOUT;
}

inline void UnmapUserView(PVOID view, MDL* mdl) {
    KAPC_STATE attached;
    KeStackAttachProcess(reinterpret_cast<PKPROCESS>(mdl->Process), &attached);
    MmUnmapLockedPages(view, mdl);
    KeUnstackDetachProcess(&attached);
}

#else

#include "platform/nt/mdl.h"
#include "platform/nt/object.h"
#include "platform/nt/user_memory.h"

#define WIDE(s) u##s

inline NTSTATUS CopyFromUserMode(PVOID destination, ULONG64 source, SIZE_T bytes) {
    return nt::CopyFromUser(destination, source, bytes);
}
inline NTSTATUS CopyToUserMode(ULONG64 destination, const void* source, SIZE_T bytes) {
    return nt::CopyToUser(destination, source, bytes);
}

inline bool UserViewOwnerAlive(MDL* mdl) { return nt::ProcessIsAlive(mdl->Process); }

inline void UnmapUserView(PVOID view, MDL* mdl) {
    nt::ProcessScope in_owner(*mdl->Process);
    MmUnmapLockedPages(view, mdl);
}

#endif
