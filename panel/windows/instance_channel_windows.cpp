// The single-instance channel on Windows: a named mutex in the session's namespace decides who
// is first, and a message-only window of the first instance takes later command lines as
// WM_COPYDATA. Both live in this user's session: a mutex under "Local\" and a window on the
// session's desktop are out of other sessions' reach. Here `lockFile` holds the mutex's name
// and `socketFile` the window class's.
#include "panel/instance/instance_channel.h"

#include <windows.h>

#include <chrono>
#include <future>

namespace pellor::panel {

namespace {

// Marks a WM_COPYDATA as a forwarded command line (any other is refused).
constexpr ULONG_PTR kCommandLineData = 0x50336E50;  // "P3nP"
constexpr UINT kSendTimeoutMs = 2000;                // per attempt, while the first instance is busy

struct WindowState {
    const std::function<void(const std::string&)>* received;
};

LRESULT CALLBACK ChannelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (state == nullptr || data == nullptr || data->dwData != kCommandLineData ||
            data->cbData > InstanceChannel::kMaxCommandLineBytes || (data->cbData > 0 && data->lpData == nullptr))
            return FALSE;
        // The data is valid only during this call; the sender waits for the answer, so what
        // takes the line must be quick (the panel queues it for its message thread).
        (*state->received)(std::string(static_cast<const char*>(data->lpData), data->cbData));
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::string InstanceChannel::DefaultFolder() { return {}; }

InstanceChannel::InstanceChannel(std::string suffix)
    : folder(std::move(suffix)),
      socketFile("Pellorp3PanInstance" + folder),
      lockFile("Local\\Pellorp3Pan" + folder) {}

InstanceChannel::~InstanceChannel() {
    if (server.joinable()) {
        PostThreadMessageA(serverThreadId.load(), WM_QUIT, 0, 0);
        server.join();
    }
    if (firstMutex != nullptr) CloseHandle(firstMutex);
}

bool InstanceChannel::fail(const std::string& what) {
    lastError = what + " (" + lockFile + "): error " + std::to_string(GetLastError());
    return false;
}

InstanceChannel::Role InstanceChannel::failed(const std::string& what, int error) {
    if (error != 0) SetLastError(static_cast<DWORD>(error));
    fail(what);
    return Role::failed;
}

InstanceChannel::Role InstanceChannel::claim(const std::string& commandLine, int waitMs) {
    HANDLE mutex = CreateMutexA(nullptr, TRUE, lockFile.c_str());
    if (mutex == nullptr) return failed("cannot create the instance mutex");
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        firstMutex = mutex;
        return Role::first;
    }
    CloseHandle(mutex);
    return forward(commandLine, waitMs) ? Role::forwarded : Role::failed;
}

bool InstanceChannel::forward(const std::string& commandLine, int waitMs) {
    if (commandLine.size() > kMaxCommandLineBytes) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return fail("command line too long");
    }
    // The first instance holds the mutex from its start; its window may not exist yet.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, socketFile.c_str(), nullptr)) {
            COPYDATASTRUCT data{kCommandLineData, static_cast<DWORD>(commandLine.size()),
                                const_cast<char*>(commandLine.data())};
            DWORD_PTR taken = FALSE;
            if (SendMessageTimeoutA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                    SMTO_ABORTIFHUNG, kSendTimeoutMs, &taken) != 0 &&
                taken == TRUE)
                return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return fail("the running instance does not answer");
        Sleep(20);
    }
}

void InstanceChannel::serve(std::function<void(const std::string&)> received) {
    if (firstMutex == nullptr || server.joinable()) return;
    onCommandLine = std::move(received);
    std::promise<void> ready;
    auto windowMade = ready.get_future();
    server = std::thread([this, &ready] { windowLoop(ready); });
    windowMade.wait();  // later starts find the window from here on
}

void InstanceChannel::windowLoop(std::promise<void>& ready) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before its id is known
    serverThreadId.store(GetCurrentThreadId());
    struct Ready {
        std::promise<void>& promise;
        ~Ready() { promise.set_value(); }
    };

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ChannelWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = socketFile.c_str();
    HWND window = nullptr;
    WindowState state{&onCommandLine};
    {
        Ready signal{ready};  // also when no window could be made: serve() must not wait forever
        if (RegisterClassExA(&windowClass) == 0) return;
        window = CreateWindowExA(0, socketFile.c_str(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance,
                                 nullptr);
        if (window != nullptr) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    }
    if (window != nullptr) {
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    UnregisterClassA(socketFile.c_str(), windowClass.hInstance);
}

}  // namespace pellor::panel
