#include "AsioDrv/command_pipe.h"

#include <windows.h>

#include "AsioDrv/asio_driver.h"

namespace asiodrv {

namespace {

constexpr DWORD kPipeTimeoutMs = 120000;
constexpr DWORD kServerEndWaitMs = 1000;
constexpr SIZE_T kThreadStackBytes = 4096;

bool serverStarted = false;
HANDLE serverThread = nullptr;
HANDLE serverStop = nullptr;  // manual-reset: set when the library unloads

// Waits for an overlapped operation or the stop event; true when the operation finished.
bool Finish(HANDLE pipe, OVERLAPPED* overlapped, DWORD* bytes) {
    const HANDLE objects[2] = {overlapped->hEvent, serverStop};
    if (WaitForMultipleObjects(2, objects, FALSE, INFINITE) != WAIT_OBJECT_0) {
        CancelIo(pipe);
        GetOverlappedResult(pipe, overlapped, bytes, TRUE);
        return false;
    }
    return GetOverlappedResult(pipe, overlapped, bytes, FALSE) != 0;
}

void Dispatch(const PipeCommand& command) {
    AsioDirectSound* driver = theDriver.load();
    if (driver == nullptr) return;
    if (command.action == PipeAction::SampleRate) driver->rateChangedByPanel(command.value);
    if (command.action == PipeAction::BufferSize) driver->bufferSizeChangedByPanel(command.value);
}

// One pipe instance per record: create, wait for a client, read one record, act, close. Every
// wait also watches serverStop, so the unload never waits for a client.
DWORD WINAPI ServerThread(LPVOID) {
    HANDLE io_event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (bool ending = io_event == nullptr; !ending;) {
        HANDLE pipe = CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                       kPipeCommandBytes, kPipeCommandBytes, kPipeTimeoutMs, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) break;  // another host's driver serves the pipe
        OVERLAPPED overlapped{};
        overlapped.hEvent = io_event;
        ResetEvent(io_event);
        DWORD bytes = 0;
        bool connected = ConnectNamedPipe(pipe, &overlapped) != 0 || GetLastError() == ERROR_PIPE_CONNECTED;
        if (!connected && GetLastError() == ERROR_IO_PENDING) connected = Finish(pipe, &overlapped, &bytes);
        uint8_t record[kPipeCommandBytes] = {};
        if (connected) {
            ResetEvent(io_event);
            bytes = 0;
            bool read = ReadFile(pipe, record, sizeof(record), &bytes, &overlapped) != 0;
            if (!read && GetLastError() == ERROR_IO_PENDING) read = Finish(pipe, &overlapped, &bytes);
            if (read) {
                const PipeCommand command = parsePipeCommand(record, bytes);
                if (command.action == PipeAction::End) {
                    DisconnectNamedPipe(pipe);
                    ending = true;
                } else {
                    Dispatch(command);
                }
            }
        }
        CloseHandle(pipe);
        if (WaitForSingleObject(serverStop, 0) == WAIT_OBJECT_0) ending = true;
    }
    if (io_event != nullptr) CloseHandle(io_event);
    return 0;
}

}  // namespace

bool startPipeServer() {
    if (serverStarted) return serverThread != nullptr;
    serverStarted = true;
    serverStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (serverStop == nullptr) return false;
    serverThread = CreateThread(nullptr, kThreadStackBytes, ServerThread, nullptr, 0, nullptr);
    if (serverThread != nullptr) SetThreadPriority(serverThread, THREAD_PRIORITY_LOWEST);
    return serverThread != nullptr;
}

void stopPipeServer() {
    if (serverThread != nullptr) {
        SetEvent(serverStop);
        WaitForSingleObject(serverThread, kServerEndWaitMs);
        CloseHandle(serverThread);
        serverThread = nullptr;
    }
    if (serverStop != nullptr) CloseHandle(serverStop);
    serverStop = nullptr;
}

}  // namespace asiodrv
