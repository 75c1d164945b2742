// Named pipes: the server's CreateNamedPipe, ConnectNamedPipe and DisconnectNamedPipe; clients
// open them with CreateFile and use ReadFile and WriteFile.
#include "platform/win32/api_support.h"

using namespace win32;

HANDLE CreateNamedPipeA(LPCSTR name, DWORD open_mode, DWORD pipe_mode, DWORD max_instances, DWORD, DWORD, DWORD,
                        LPSECURITY_ATTRIBUTES) {
    // Byte streams only: the machine's programs read pipes as bytes.
    if (name == nullptr || (pipe_mode & (PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_NOWAIT)) != 0)
        return FailWithError(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    sys::SystemServices::PipeOptions options{max_instances, (open_mode & PIPE_ACCESS_INBOUND) != 0,
                                             (open_mode & PIPE_ACCESS_OUTBOUND) != 0};
    sys::Handle server = 0;
    sys::Status status = Sys().createPipe(name, options, &server);
    if (status != sys::kSuccess) return FailWith(status, INVALID_HANDLE_VALUE);
    Sys().setLastError(ERROR_SUCCESS);
    return FromSys(server);
}

// Waits for a client. A client that connected before the call gives FALSE with
// ERROR_PIPE_CONNECTED, which callers treat as success. Only the waiting form is modelled.
BOOL ConnectNamedPipe(HANDLE pipe, LPOVERLAPPED overlapped) {
    if (overlapped != nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    sys::Status status = Sys().connectPipe(ToSys(pipe));
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

BOOL DisconnectNamedPipe(HANDLE pipe) {
    sys::Status status = Sys().disconnectPipe(ToSys(pipe));
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}
