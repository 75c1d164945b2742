#include "AsioDrv/command_pipe.h"

#include <windows.h>
// after windows.h
#include <sddl.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "AsioDrv/asio_driver.h"

namespace asiodrv {

namespace {

constexpr DWORD kPipeTimeoutMs = 120000;  // what a client's WaitNamedPipe waits by default
constexpr DWORD kCreateRetryMs = 500;     // between attempts to create the pipe
constexpr DWORD kServerEndWaitMs = 1000;
constexpr int kEndAttempts = 20;  // tries to reach the server while it dispatches a record
constexpr SIZE_T kThreadStackBytes = 4096;

HANDLE serverThread = nullptr;
HANDLE endEvent = nullptr;       // manual reset: set by stopPipeServer
HANDLE dispatchLock = nullptr;   // auto-reset event, signalled while no record is dispatched
uint64_t endKey = 0;             // set before the server starts
std::atomic<bool> serverEnding{false};
std::atomic<bool> serverListening{false};  // the server holds its pipe instance

// What identifies this library's server to its own END record: the module (unique per load in
// the process) mixed with the performance counter when the server starts (apart across
// processes, which may load the library at one address).
uint64_t MakeEndKey() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return (reinterpret_cast<uint64_t>(moduleInstance) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(now.QuadPart);
}

void DebugOutput(const char* format, unsigned long value) {
    char text[160];
    std::snprintf(text, sizeof(text), format, value);
    OutputDebugStringA(text);
}

// The descriptor admits only this process's user (deny ACEs first: network logons of that user
// too); null when it cannot be made, and then no pipe is created.
PSECURITY_DESCRIPTOR MakeUserOnlyDescriptor() {
    char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD bytes = 0;
    if (!GetTokenInformation(GetCurrentProcessToken(), TokenUser, buffer, sizeof(buffer), &bytes)) return nullptr;
    LPSTR sid = nullptr;
    if (!ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid)) return nullptr;
    const std::string sddl = std::string("D:P(D;;GA;;;NU)(A;;GA;;;") + sid + ")";
    LocalFree(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) return nullptr;
    return descriptor;
}

// The one instance of the pipe, created as the name's first instance: a process that took the
// name before this server (a squatter, or another host's driver) makes it fail, and is reported.
HANDLE CreateServerInstance() {
    PSECURITY_DESCRIPTOR descriptor = MakeUserOnlyDescriptor();
    if (descriptor == nullptr) {
        DebugOutput("Pellorp3Asio: no security descriptor for the panel's pipe (error %lu)\n", GetLastError());
        return INVALID_HANDLE_VALUE;
    }
    SECURITY_ATTRIBUTES security{sizeof(security), descriptor, FALSE};
    HANDLE pipe = CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                   PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, kPipeCommandBytes,
                                   kPipeCommandBytes, kPipeTimeoutMs, &security);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    SetLastError(error);
    return pipe;
}

void Dispatch(const PipeCommand& command) {
    if (WaitForSingleObject(dispatchLock, INFINITE) != WAIT_OBJECT_0) return;
    AsioDirectSound* driver = theDriver.load();
    if (driver != nullptr && command.action == PipeAction::SampleRate) driver->rateChangedByPanel(command.value);
    if (driver != nullptr && command.action == PipeAction::BufferSize) driver->bufferSizeChangedByPanel(command.value);
    SetEvent(dispatchLock);
}

// One pipe instance for the server's life: wait for a client, read its record, disconnect it
// (which readies the instance for the next client), act on the record. A failed create is
// retried, every kCreateRetryMs, until the library ends the server. The library's own END
// record (stopPipeServer) ends it; an END from anyone else ends nothing.
DWORD WINAPI ServerThread(LPVOID) {
    const uint64_t key = endKey;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    DWORD lastFailure = ERROR_SUCCESS;
    while (!serverEnding.load()) {
        if (pipe == INVALID_HANDLE_VALUE) {
            pipe = CreateServerInstance();
            if (pipe == INVALID_HANDLE_VALUE) {
                const DWORD error = GetLastError();
                if (error != lastFailure)
                    DebugOutput(error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY
                                    ? "Pellorp3Asio: the panel's pipe name is taken by another process (error %lu); retrying\n"
                                    : "Pellorp3Asio: cannot create the panel's pipe (error %lu); retrying\n",
                                error);
                lastFailure = error;
                WaitForSingleObject(endEvent, kCreateRetryMs);
                continue;
            }
            if (lastFailure != ERROR_SUCCESS) OutputDebugStringA("Pellorp3Asio: serving the panel's pipe again\n");
            lastFailure = ERROR_SUCCESS;
            serverListening.store(true);
        }
        // A client that wrote and closed before the connect leaves it reporting the closing pipe;
        // its record is still there to read.
        const bool connected = ConnectNamedPipe(pipe, nullptr) != 0 || GetLastError() == ERROR_PIPE_CONNECTED ||
                               GetLastError() == ERROR_NO_DATA;
        if (!connected) {  // the instance is unusable: make a new one
            serverListening.store(false);
            CloseHandle(pipe);
            pipe = INVALID_HANDLE_VALUE;
            continue;
        }
        uint8_t record[kPipeCommandBytes] = {};
        DWORD bytes = 0;
        const bool read = ReadFile(pipe, record, sizeof(record), &bytes, nullptr) != 0;
        DisconnectNamedPipe(pipe);
        if (!read) continue;
        const PipeCommand command = parsePipeCommand(record, bytes);
        if (command.action == PipeAction::End && command.endKey == key) break;
        if (!serverEnding.load()) Dispatch(command);
    }
    serverListening.store(false);
    if (pipe != INVALID_HANDLE_VALUE) CloseHandle(pipe);
    return 0;
}

void CloseServerHandles() {
    CloseHandle(serverThread);
    CloseHandle(endEvent);
    CloseHandle(dispatchLock);
    serverThread = endEvent = dispatchLock = nullptr;
}

}  // namespace

bool startPipeServer() {
    if (serverThread != nullptr) return true;
    endKey = MakeEndKey();
    serverEnding.store(false);
    endEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    dispatchLock = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    if (endEvent != nullptr && dispatchLock != nullptr)
        serverThread = CreateThread(nullptr, kThreadStackBytes, ServerThread, nullptr, 0, nullptr);
    if (serverThread == nullptr) {
        CloseServerHandles();
        return false;
    }
    SetThreadPriority(serverThread, THREAD_PRIORITY_LOWEST);
    return true;
}

// The server waits for a client in ConnectNamedPipe or for its next create attempt: the end
// event ends the second, and for the first this becomes the client and sends the server's own
// END record. Only to this server's instance: the key never goes to a pipe someone else holds.
bool stopPipeServer() {
    if (serverThread == nullptr) return true;
    serverEnding.store(true);
    SetEvent(endEvent);
    uint8_t record[kPipeCommandBytes];
    makeEndRecord(endKey, record);
    for (int attempt = 0; attempt < kEndAttempts && WaitForSingleObject(serverThread, 0) == WAIT_TIMEOUT; ++attempt) {
        HANDLE pipe = serverListening.load()
                          ? CreateFileA(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE;
        if (pipe == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_PIPE_BUSY) WaitNamedPipeA(kPipeName, kServerEndWaitMs);  // it dispatches a record
            else Sleep(1);
            continue;
        }
        DWORD written = 0;
        WriteFile(pipe, record, sizeof(record), &written, nullptr);
        CloseHandle(pipe);
        if (WaitForSingleObject(serverThread, kServerEndWaitMs) == WAIT_OBJECT_0) break;
    }
    if (WaitForSingleObject(serverThread, kServerEndWaitMs) != WAIT_OBJECT_0) return false;  // stays loaded
    CloseServerHandles();
    return true;
}

void withPipeDispatchHeld(const std::function<void()>& body) {
    const bool held = dispatchLock != nullptr && WaitForSingleObject(dispatchLock, INFINITE) == WAIT_OBJECT_0;
    body();
    if (held) SetEvent(dispatchLock);
}

}  // namespace asiodrv
