// Handles and files: CloseHandle, CreateFile on device-interface paths, DeviceIoControl, ReadFile
// and WriteFile with their overlapped and completion-routine forms, cancellation.
#include <atomic>
#include <cstring>
#include <string>

#include "platform/win32/api_support.h"

using namespace win32;

BOOL CloseHandle(HANDLE handle) {
    sys::Status status = Sys().close(ToSys(handle));
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE) {
    if (name == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    if (disposition != OPEN_EXISTING) return FailWithError(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);  // devices exist or not
    sys::Handle handle = 0;
    sys::Status status = Sys().open(name, access, share, &handle);
    if (status != sys::kSuccess) return FailWith(status, INVALID_HANDLE_VALUE);
    Sys().setLastError(ERROR_SUCCESS);
    return FromSys(handle);
}

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID input, DWORD input_bytes, LPVOID output, DWORD output_bytes,
                     LPDWORD bytes_returned, LPOVERLAPPED overlapped) {
    uint64_t moved = 0;
    sys::Status status = Sys().deviceControl(ToSys(device), code, reinterpret_cast<uintptr_t>(input), input_bytes,
                                             reinterpret_cast<uintptr_t>(output), output_bytes, &moved);
    // The drivers of this machine complete device control at once, so an overlapped request is
    // done when the call returns; its OVERLAPPED tells so as Windows would after completion.
    if (overlapped != nullptr) {
        overlapped->Internal = static_cast<ULONG_PTR>(static_cast<uint32_t>(status));
        overlapped->InternalHigh = moved;
        if (overlapped->hEvent != nullptr) Sys().setEvent(ToSys(overlapped->hEvent), true);
    }
    if (bytes_returned != nullptr) *bytes_returned = static_cast<DWORD>(moved);
    if (status < 0) return FailWith(status, FALSE);
    return TRUE;
}

namespace {

// One ReadFile/WriteFile. Without an OVERLAPPED the call waits; with one it returns at once,
// TRUE when the request is already over, else FALSE with ERROR_IO_PENDING.
BOOL Transfer(HANDLE file, bool write, const void* buffer, DWORD bytes, LPDWORD moved_out, LPOVERLAPPED overlapped,
              sys::IoDone apc = {}) {
    sys::SystemServices::Transfer request{write, reinterpret_cast<uintptr_t>(buffer), bytes, overlapped == nullptr,
                                          reinterpret_cast<uintptr_t>(overlapped),
                                          overlapped != nullptr ? ToSys(overlapped->hEvent) : 0, std::move(apc)};
    if (moved_out != nullptr) *moved_out = 0;
    uint64_t moved = 0;
    sys::Status status = Sys().transfer(ToSys(file), request, &moved);
    if (status == sys::kPending) return FailWithError(ERROR_IO_PENDING, FALSE);
    if (overlapped != nullptr && status >= 0) moved = overlapped->InternalHigh;
    if (moved_out != nullptr) *moved_out = static_cast<DWORD>(moved);
    if (status < 0) return FailWith(status, FALSE);
    return TRUE;
}

}  // namespace

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD bytes_read, LPOVERLAPPED overlapped) {
    return Transfer(file, false, buffer, bytes, bytes_read, overlapped);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes, LPDWORD bytes_written, LPOVERLAPPED overlapped) {
    return Transfer(file, true, buffer, bytes, bytes_written, overlapped);
}

// The completion routine runs as an APC of the calling thread in its next alertable wait,
// whether the request ends at once or later; it is queued only when the call returns TRUE.
static BOOL TransferEx(HANDLE file, bool write, const void* buffer, DWORD bytes, LPOVERLAPPED overlapped,
                       LPOVERLAPPED_COMPLETION_ROUTINE routine) {
    if (overlapped == nullptr || routine == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    sys::IoDone apc = [routine, overlapped](sys::Status status, uint64_t moved) {
        routine(ErrorFromStatus(status), static_cast<DWORD>(moved), overlapped);
    };
    BOOL ok = Transfer(file, write, buffer, bytes, nullptr, overlapped, std::move(apc));
    if (!ok && GetLastError() != ERROR_IO_PENDING) return FALSE;
    Sys().setLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL ReadFileEx(HANDLE file, LPVOID buffer, DWORD bytes, LPOVERLAPPED overlapped, LPOVERLAPPED_COMPLETION_ROUTINE routine) {
    return TransferEx(file, false, buffer, bytes, overlapped, routine);
}

BOOL WriteFileEx(HANDLE file, LPCVOID buffer, DWORD bytes, LPOVERLAPPED overlapped, LPOVERLAPPED_COMPLETION_ROUTINE routine) {
    return TransferEx(file, true, buffer, bytes, overlapped, routine);
}

BOOL GetOverlappedResult(HANDLE, LPOVERLAPPED overlapped, LPDWORD bytes, BOOL wait) {
    if (overlapped == nullptr || bytes == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    constexpr ULONG_PTR kPendingStatus = 0x103;
    auto status = [&] { return std::atomic_ref<ULONG_PTR>(overlapped->Internal).load(std::memory_order_acquire); };
    while (status() == kPendingStatus) {
        if (!wait) return FailWithError(ERROR_IO_INCOMPLETE, FALSE);
        if (overlapped->hEvent != nullptr) WaitForSingleObject(overlapped->hEvent, INFINITE);
        else Sleep(1);  // no event: poll the status block
    }
    *bytes = static_cast<DWORD>(overlapped->InternalHigh);
    auto final_status = static_cast<sys::Status>(static_cast<uint32_t>(status()));
    return final_status < 0 ? FailWith(final_status, FALSE) : TRUE;
}

BOOL CancelIo(HANDLE file) {
    int asked = Sys().cancel(ToSys(file), 0, true);
    return asked >= 0 ? TRUE : FailWithError(ERROR_INVALID_HANDLE, FALSE);
}

BOOL CancelIoEx(HANDLE file, LPOVERLAPPED overlapped) {
    int asked = Sys().cancel(ToSys(file), reinterpret_cast<uintptr_t>(overlapped), false);
    if (asked < 0) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    return asked > 0 ? TRUE : FailWithError(ERROR_NOT_FOUND, FALSE);
}
