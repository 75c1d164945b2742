// What a driver here cannot write the way Windows declares it, each with its Windows form and
// ours; the only platform header a driver includes that stands for no Windows header.
// scripts/build-windows.sh compiles the Windows form into the kernel images.
//
// - WIDE(s): a WCHAR string literal. WCHAR is wchar_t on Windows (16 bits, L"…"); on this
//   machine's host wchar_t has 32 bits, so WCHAR is char16_t (u"…").
// - MapIntoCurrentProcess: a view of locked pages in the calling process
//   (MmMapLockedPagesSpecifyCache, UserMode), which raises an exception when the view cannot be
//   made. Windows: the call inside structured exception protection, __try/__except with MSVC;
//   GCC has no __try, so with GCC (x64 only) the call runs through ProtectedCall
//   (protected_call.h, protected_call_x64.S), the same frame written out with its unwind data.
//   Ours: inside the machine's exception protection (user_memory.h), outside which the machine
//   stops. All return a status.
// - ProcessHasEnded / UnmapViewInProcess: a view is unmapped in the process it was made in, found
//   through a referenced process object (PsGetCurrentProcess when it was made). Windows: a
//   process object is signalled once the process has ended; attach to it (KeStackAttachProcess)
//   to unmap. Ours: the machine's process object and process scope (object.h); a process that
//   ended took its views along.
#pragma once

#if defined(_WIN32)

#include <ntifs.h>

#if !defined(_MSC_VER)
#include "platform/nt/protected_call.h"
#endif

#define WIDE(s) L##s

// The view is read from the context rather than from the returned status: an exception code
// may be any value, and only a view that was made is a success.
struct UserViewRequest {
    PMDL mdl;
    PVOID view;
};

inline NTSTATUS MapUserView(void* context) {
    auto* request = static_cast<UserViewRequest*>(context);
    const auto priority = static_cast<MM_PAGE_PRIORITY>(NormalPagePriority | MdlMappingNoExecute);
    request->view = MmMapLockedPagesSpecifyCache(request->mdl, UserMode, MmCached, nullptr, FALSE, priority);
    return STATUS_SUCCESS;
}

inline NTSTATUS MapIntoCurrentProcess(PMDL mdl, PVOID* view) {
    UserViewRequest request{mdl, nullptr};
    NTSTATUS status;
#if defined(_MSC_VER)
    __try {
        status = MapUserView(&request);
    } __except (EXCEPTION_EXECUTE_HANDLER) {
        status = GetExceptionCode();
    }
#else
    status = ProtectedCall(&MapUserView, &request);
#endif
    *view = request.view;
    if (*view != nullptr) return STATUS_SUCCESS;
    return NT_SUCCESS(status) ? STATUS_INSUFFICIENT_RESOURCES : status;
}

inline bool ProcessHasEnded(PEPROCESS process) {
    LARGE_INTEGER no_wait{};
    return KeWaitForSingleObject(process, Executive, KernelMode, FALSE, &no_wait) == STATUS_SUCCESS;
}

inline void UnmapViewInProcess(PEPROCESS process, PVOID view, PMDL mdl) {
    KAPC_STATE attached;
    KeStackAttachProcess(reinterpret_cast<PKPROCESS>(process), &attached);
    MmUnmapLockedPages(view, mdl);
    KeUnstackDetachProcess(&attached);
}

#else

#include "platform/nt/mdl.h"
#include "platform/nt/object.h"
#include "platform/nt/user_memory.h"

#define WIDE(s) u##s

inline NTSTATUS MapIntoCurrentProcess(MDL* mdl, PVOID* view) {
    nt::ExceptionProtection protection;
    *view = MmMapLockedPagesSpecifyCache(mdl, UserMode, MmCached, nullptr, FALSE, NormalPagePriority | MdlMappingNoExecute);
    if (*view != nullptr) return STATUS_SUCCESS;
    return NT_SUCCESS(protection.raised()) ? STATUS_INSUFFICIENT_RESOURCES : protection.raised();
}

inline bool ProcessHasEnded(PEPROCESS process) { return nt::LiveProcessOf(process) == nullptr; }

inline void UnmapViewInProcess(PEPROCESS process, PVOID view, MDL* mdl) {
    nt::ProcessScope in_owner(*nt::LiveProcessOf(process));
    MmUnmapLockedPages(view, mdl);
}

#endif
