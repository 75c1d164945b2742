// What the Win32 calls share: the system-service table, the translation of kernel statuses into
// Win32 error codes, and handle conversions. Included only by the calls' own files.
#pragma once

#include <windows.h>

#include <bit>

#include "platform/win32/loader_lock.h"
#include "platform/win32/system_services.h"

namespace win32 {

inline sys::SystemServices& Sys() { return sys::Services(); }

// The Win32 error for a kernel status, as the system translates it for GetLastError.
DWORD ErrorFromStatus(sys::Status status);

// Sets the thread's last error from a failed status; returns `result` for one-line failures.
template <typename T>
T FailWith(sys::Status status, T result) {
    Sys().setLastError(ErrorFromStatus(status));
    return result;
}
template <typename T>
T FailWithError(DWORD error, T result) {
    Sys().setLastError(error);
    return result;
}

inline sys::Handle ToSys(HANDLE handle) { return reinterpret_cast<uintptr_t>(handle); }
inline HANDLE FromSys(sys::Handle handle) { return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(handle)); }
inline sys::Guid ToSys(const GUID& guid) { return std::bit_cast<sys::Guid>(guid); }
inline GUID FromSys(const sys::Guid& guid) { return std::bit_cast<GUID>(guid); }

// Milliseconds as a service time-out (INFINITE: none).
inline int64_t TimeoutNs(DWORD milliseconds) {
    return milliseconds == INFINITE ? sys::kForever : static_cast<int64_t>(milliseconds) * 1'000'000;
}

}  // namespace win32
