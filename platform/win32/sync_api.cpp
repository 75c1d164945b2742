// Events, waits (alertable ones run the thread's queued APCs), threads, sleeping and the clocks.
#include <string>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

constexpr LONG_PTR kCurrentThreadPseudoHandle = -2;

// Runs `use` with a real handle for `thread`: the pseudo-handle of the calling thread is
// replaced by a handle of its own for the call.
template <typename Use>
auto WithThread(HANDLE thread, Use use) {
    if (thread != GetCurrentThread()) return use(ToSys(thread));
    sys::Handle self = Sys().currentThread();
    auto result = use(self);
    Sys().close(self);
    return result;
}

DWORD WaitResult(sys::Status status) {
    if (status == sys::kTimeout) return WAIT_TIMEOUT;
    if (status == sys::kUserApc) return WAIT_IO_COMPLETION;
    if (status < 0) return FailWith(status, WAIT_FAILED);
    return WAIT_OBJECT_0 + static_cast<DWORD>(status);
}

}  // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCSTR name) {
    if (name != nullptr) return FailWithError(ERROR_INVALID_PARAMETER, static_cast<HANDLE>(nullptr));  // no named events here
    sys::Handle event = 0;
    sys::Status status = Sys().createEvent(manual_reset != FALSE, initial_state != FALSE, &event);
    return status == sys::kSuccess ? FromSys(event) : FailWith(status, static_cast<HANDLE>(nullptr));
}

BOOL SetEvent(HANDLE event) {
    sys::Status status = Sys().setEvent(ToSys(event), true);
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

BOOL ResetEvent(HANDLE event) {
    sys::Status status = Sys().setEvent(ToSys(event), false);
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) { return WaitForSingleObjectEx(object, milliseconds, FALSE); }

namespace {

DWORD Wait(DWORD count, const HANDLE* objects, BOOL wait_all, DWORD milliseconds, BOOL alertable) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || objects == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, WAIT_FAILED);
    std::vector<sys::Handle> handles(count);
    for (DWORD i = 0; i < count; ++i) {
        if (objects[i] == GetCurrentThread()) return FailWithError(ERROR_INVALID_PARAMETER, WAIT_FAILED);  // would never end
        handles[i] = ToSys(objects[i]);
    }
    return WaitResult(Sys().wait(handles, wait_all != FALSE, TimeoutNs(milliseconds), alertable != FALSE));
}

}  // namespace

DWORD WaitForSingleObjectEx(HANDLE object, DWORD milliseconds, BOOL alertable) {
    CheckLoaderLock("WaitForSingleObject");
    return Wait(1, &object, FALSE, milliseconds, alertable);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL wait_all, DWORD milliseconds) {
    return WaitForMultipleObjectsEx(count, objects, wait_all, milliseconds, FALSE);
}

DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* objects, BOOL wait_all, DWORD milliseconds, BOOL alertable) {
    CheckLoaderLock("WaitForMultipleObjects");
    return Wait(count, objects, wait_all, milliseconds, alertable);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    LPDWORD thread_id) {
    if (start == nullptr || flags != 0) return FailWithError(ERROR_INVALID_PARAMETER, static_cast<HANDLE>(nullptr));
    sys::Handle thread = 0;
    uint32_t id = 0;
    sys::Status status = Sys().createThread("user thread", [start, parameter] { return start(parameter); }, &thread, &id);
    if (status != sys::kSuccess) return FailWith(status, static_cast<HANDLE>(nullptr));
    if (thread_id != nullptr) *thread_id = id;
    return FromSys(thread);
}

HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(kCurrentThreadPseudoHandle); }
DWORD GetCurrentThreadId() { return Sys().currentThreadId(); }

BOOL SetThreadPriority(HANDLE thread, int priority) {
    bool valid = (priority >= THREAD_PRIORITY_LOWEST && priority <= THREAD_PRIORITY_HIGHEST) ||
                 priority == THREAD_PRIORITY_IDLE || priority == THREAD_PRIORITY_TIME_CRITICAL;
    if (!valid) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    sys::Status status = WithThread(thread, [&](sys::Handle h) { return Sys().setThreadPriority(h, priority); });
    return status == sys::kSuccess ? TRUE : FailWith(status, FALSE);
}

int GetThreadPriority(HANDLE thread) {
    int priority = 0;
    sys::Status status = WithThread(thread, [&](sys::Handle h) { return Sys().threadPriority(h, &priority); });
    return status == sys::kSuccess ? priority : FailWith(status, THREAD_PRIORITY_ERROR_RETURN);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exit_code) {
    if (exit_code == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    uint32_t code = 0;
    bool running = false;
    sys::Status status = WithThread(thread, [&](sys::Handle h) { return Sys().threadExitCode(h, &code, &running); });
    if (status != sys::kSuccess) return FailWith(status, FALSE);
    *exit_code = running ? STILL_ACTIVE : code;
    return TRUE;
}

DWORD QueueUserAPC(PAPCFUNC routine, HANDLE thread, ULONG_PTR parameter) {
    if (routine == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, DWORD{0});
    sys::Status status =
        WithThread(thread, [&](sys::Handle h) { return Sys().queueApc(h, [routine, parameter] { routine(parameter); }); });
    return status == sys::kSuccess ? 1 : FailWith(status, DWORD{0});
}

void Sleep(DWORD milliseconds) { SleepEx(milliseconds, FALSE); }

DWORD SleepEx(DWORD milliseconds, BOOL alertable) {
    CheckLoaderLock("Sleep");
    sys::Status status = Sys().sleep(TimeoutNs(milliseconds), alertable != FALSE);
    return status == sys::kUserApc ? WAIT_IO_COMPLETION : 0;
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
ULONGLONG GetTickCount64() { return static_cast<ULONGLONG>(Sys().now() / 1'000'000); }

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr) return FailWithError(ERROR_NOACCESS, FALSE);
    count->QuadPart = Sys().now() / 100;  // 10 MHz, as the kernel's counter
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) return FailWithError(ERROR_NOACCESS, FALSE);
    frequency->QuadPart = 10'000'000;
    return TRUE;
}
