// Last error and the translation of kernel statuses into Win32 errors.
#include "platform/win32/api_support.h"

namespace win32 {

DWORD ErrorFromStatus(sys::Status status) {
    switch (static_cast<uint32_t>(status)) {
        case 0x00000000: return ERROR_SUCCESS;
        case 0x00000103: return ERROR_IO_PENDING;             // STATUS_PENDING
        case 0x80000005: return ERROR_MORE_DATA;              // STATUS_BUFFER_OVERFLOW
        case 0xC0000001: return ERROR_GEN_FAILURE;            // STATUS_UNSUCCESSFUL
        case 0xC0000002: return ERROR_INVALID_FUNCTION;       // STATUS_NOT_IMPLEMENTED
        case 0xC0000005: return ERROR_NOACCESS;               // STATUS_ACCESS_VIOLATION
        case 0xC0000008: return ERROR_INVALID_HANDLE;         // STATUS_INVALID_HANDLE
        case 0xC000000D: return ERROR_INVALID_PARAMETER;      // STATUS_INVALID_PARAMETER
        case 0xC000000E: return ERROR_FILE_NOT_FOUND;         // STATUS_NO_SUCH_DEVICE
        case 0xC0000010: return ERROR_INVALID_FUNCTION;       // STATUS_INVALID_DEVICE_REQUEST
        case 0xC0000017: return ERROR_NOT_ENOUGH_MEMORY;      // STATUS_NO_MEMORY
        case 0xC0000022: return ERROR_ACCESS_DENIED;          // STATUS_ACCESS_DENIED
        case 0xC0000023: return ERROR_INSUFFICIENT_BUFFER;    // STATUS_BUFFER_TOO_SMALL
        case 0xC0000024: return ERROR_INVALID_HANDLE;         // STATUS_OBJECT_TYPE_MISMATCH
        case 0xC0000034: return ERROR_FILE_NOT_FOUND;         // STATUS_OBJECT_NAME_NOT_FOUND
        case 0xC0000043: return ERROR_SHARING_VIOLATION;      // STATUS_SHARING_VIOLATION
        case 0xC0000056: return ERROR_ACCESS_DENIED;          // STATUS_DELETE_PENDING
        case 0xC000009A: return ERROR_NO_SYSTEM_RESOURCES;    // STATUS_INSUFFICIENT_RESOURCES
        case 0xC000009C: return ERROR_CRC;                    // STATUS_DEVICE_DATA_ERROR
        case 0xC00000BB: return ERROR_NOT_SUPPORTED;          // STATUS_NOT_SUPPORTED
        case 0xC0000120: return ERROR_OPERATION_ABORTED;      // STATUS_CANCELLED
        case 0xC000009D: return ERROR_DEVICE_NOT_CONNECTED;   // STATUS_DEVICE_NOT_CONNECTED
        case 0xC000000F: return ERROR_FILE_NOT_FOUND;         // STATUS_NO_SUCH_FILE
        case 0xC00000AB: return ERROR_PIPE_BUSY;              // STATUS_INSTANCE_NOT_AVAILABLE
        case 0xC00000AC: return ERROR_PIPE_BUSY;              // STATUS_PIPE_NOT_AVAILABLE
        case 0xC00000AE: return ERROR_PIPE_BUSY;              // STATUS_PIPE_BUSY
        case 0xC00000B0: return ERROR_PIPE_NOT_CONNECTED;     // STATUS_PIPE_DISCONNECTED
        case 0xC00000B1: return ERROR_NO_DATA;                // STATUS_PIPE_CLOSING
        case 0xC00000B2: return ERROR_PIPE_CONNECTED;         // STATUS_PIPE_CONNECTED
        case 0xC00000B3: return ERROR_PIPE_LISTENING;         // STATUS_PIPE_LISTENING
        case 0xC000014B: return ERROR_BROKEN_PIPE;            // STATUS_PIPE_BROKEN
        case 0xC00000A3: return 21;                           // STATUS_DEVICE_NOT_READY: ERROR_NOT_READY
        case 0xC00000B5: return 121;                          // STATUS_IO_TIMEOUT: ERROR_SEM_TIMEOUT
        case 0xC0000184: return 22;                           // STATUS_INVALID_DEVICE_STATE: ERROR_BAD_COMMAND
        case 0xC0000206: return ERROR_INVALID_USER_BUFFER;    // STATUS_INVALID_BUFFER_SIZE
        case 0xC00002B6: return 1617;                         // STATUS_DEVICE_REMOVED: ERROR_DEVICE_REMOVED
        default: return ERROR_GEN_FAILURE;
    }
}

}  // namespace win32

DWORD GetLastError() { return win32::Sys().lastError(); }
void SetLastError(DWORD error) { win32::Sys().setLastError(error); }
