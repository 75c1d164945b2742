// Handles and files: CloseHandle, CreateFile on device-interface paths, DeviceIoControl.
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
