// Named pipes: the server's CreateNamedPipe, ConnectNamedPipe and DisconnectNamedPipe, the
// client's WaitNamedPipe; clients open them with CreateFile and use ReadFile and WriteFile.
#include <cstring>

#include "platform/win32/api_support.h"
#include "platform/win32/security_api.h"

using namespace win32;

HANDLE CreateNamedPipeA(LPCSTR name, DWORD open_mode, DWORD pipe_mode, DWORD max_instances, DWORD, DWORD, DWORD,
                        LPSECURITY_ATTRIBUTES security) {
    // Byte streams only: the machine's programs read pipes as bytes.
    if (name == nullptr || (pipe_mode & (PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_NOWAIT)) != 0)
        return FailWithError(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    sys::SystemServices::PipeOptions options{max_instances, (open_mode & PIPE_ACCESS_INBOUND) != 0,
                                             (open_mode & PIPE_ACCESS_OUTBOUND) != 0};
    options.firstInstance = (open_mode & FILE_FLAG_FIRST_PIPE_INSTANCE) != 0;
    options.rejectRemote = (pipe_mode & PIPE_REJECT_REMOTE_CLIENTS) != 0;
    if (security != nullptr && security->lpSecurityDescriptor != nullptr) {
        const char* dacl = DescriptorText(security->lpSecurityDescriptor);
        if (dacl == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
        options.dacl = dacl;
    }
    sys::Handle server = 0;
    sys::Status status = Sys().createPipe(name, options, &server);
    if (status != sys::kSuccess) return FailWith(status, INVALID_HANDLE_VALUE);
    Sys().setLastError(ERROR_SUCCESS);
    return FromSys(server);
}

// Waits for a client. A client that connected before the call gives FALSE with
// ERROR_PIPE_CONNECTED, which callers treat as success. Only the waiting form is modelled.
BOOL ConnectNamedPipe(HANDLE pipe, LPOVERLAPPED overlapped) {
    CheckLoaderLock("ConnectNamedPipe");
    if (overlapped != nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    sys::Status status = Sys().connectPipe(ToSys(pipe));
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

BOOL DisconnectNamedPipe(HANDLE pipe) {
    sys::Status status = Sys().disconnectPipe(ToSys(pipe));
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

// NMPWAIT_USE_DEFAULT_WAIT stands for the pipe's default time-out; the machine's servers all
// give the same long one, so it waits as long as NMPWAIT_WAIT_FOREVER here.
BOOL WaitNamedPipeA(LPCSTR name, DWORD timeout_ms) {
    CheckLoaderLock("WaitNamedPipe");
    if (name == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    const int64_t timeout = timeout_ms == NMPWAIT_USE_DEFAULT_WAIT || timeout_ms == NMPWAIT_WAIT_FOREVER
                                ? sys::kForever
                                : static_cast<int64_t>(timeout_ms) * 1'000'000;
    sys::Status status = Sys().waitPipe(name, timeout);
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}
