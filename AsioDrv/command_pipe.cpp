#include "AsioDrv/command_pipe.h"

#include <windows.h>

#include <atomic>

#include "AsioDrv/asio_driver.h"

namespace asiodrv {

namespace {

constexpr DWORD kPipeTimeoutMs = 120000;
constexpr DWORD kServerEndWaitMs = 1000;
constexpr int kEndAttempts = 20;  // tries to reach the server between its pipe instances
constexpr SIZE_T kThreadStackBytes = 4096;

bool serverStarted = false;
HANDLE serverThread = nullptr;
uint64_t endKey = 0;  // set before the server starts
std::atomic<bool> serverEnding{false};

// What identifies this library's server to its own END record: the module (unique per load in
// the process) mixed with the performance counter when the server starts (apart across
// processes, which may load the library at one address).
uint64_t MakeEndKey() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return (reinterpret_cast<uint64_t>(moduleInstance) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(now.QuadPart);
}

void Dispatch(const PipeCommand& command) {
    AsioDirectSound* driver = theDriver.load();
    if (driver == nullptr) return;
    if (command.action == PipeAction::SampleRate) driver->rateChangedByPanel(command.value);
    if (command.action == PipeAction::BufferSize) driver->bufferSizeChangedByPanel(command.value);
}

// One pipe instance per record: create, wait for a client, read one record, act, close. The
// library's unload ends it with an END record carrying this server's key (stopPipeServer), so an
// END from anyone else ends nothing.
DWORD WINAPI ServerThread(LPVOID) {
    const uint64_t key = endKey;
    while (!serverEnding.load()) {
        HANDLE pipe = CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, kPipeCommandBytes,
                                       kPipeCommandBytes, kPipeTimeoutMs, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) break;  // another host's driver serves the pipe
        // A client that connected, wrote and closed before this thread ran may leave the connect
        // reporting a broken pipe; its record is still there to read.
        const bool connected = ConnectNamedPipe(pipe, nullptr) != 0 || GetLastError() == ERROR_PIPE_CONNECTED ||
                               GetLastError() == ERROR_BROKEN_PIPE;
        uint8_t record[kPipeCommandBytes] = {};
        DWORD bytes = 0;
        if (connected && ReadFile(pipe, record, sizeof(record), &bytes, nullptr)) {
            const PipeCommand command = parsePipeCommand(record, bytes);
            if (command.action == PipeAction::End && command.endKey == key) {
                DisconnectNamedPipe(pipe);
                CloseHandle(pipe);
                break;
            }
            Dispatch(command);
        }
        CloseHandle(pipe);
    }
    return 0;
}

}  // namespace

bool startPipeServer() {
    if (serverStarted) return serverThread != nullptr;
    serverStarted = true;
    endKey = MakeEndKey();
    serverThread = CreateThread(nullptr, kThreadStackBytes, ServerThread, nullptr, 0, nullptr);
    if (serverThread != nullptr) SetThreadPriority(serverThread, THREAD_PRIORITY_LOWEST);
    return serverThread != nullptr;
}

// The server waits for a client in ConnectNamedPipe; the unload becomes that client and sends
// the server's own END record, then waits for the thread with a bound.
void stopPipeServer() {
    if (serverThread == nullptr) return;
    serverEnding.store(true);
    uint8_t record[kPipeCommandBytes];
    makeEndRecord(endKey, record);
    for (int attempt = 0; attempt < kEndAttempts && WaitForSingleObject(serverThread, 0) == WAIT_TIMEOUT; ++attempt) {
        HANDLE pipe = CreateFileA(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) {
            Sleep(1);  // between instances, or another host's server holds the name
            continue;
        }
        DWORD written = 0;
        WriteFile(pipe, record, sizeof(record), &written, nullptr);
        CloseHandle(pipe);
        if (WaitForSingleObject(serverThread, kServerEndWaitMs) == WAIT_OBJECT_0) break;
    }
    CloseHandle(serverThread);
    serverThread = nullptr;
}

}  // namespace asiodrv
