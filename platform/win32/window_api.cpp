// Window classes, hidden windows, the thread's message queue and device notifications. Sent
// notices (device changes, power) are dispatched to the window's procedure inside GetMessage
// and PeekMessage, as Windows dispatches sent messages, and never returned to the caller.
#include <dbt.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

uint64_t WindowId(HWND window) { return reinterpret_cast<uintptr_t>(window); }
HWND WindowOf(uint64_t id) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(id)); }
WNDPROC ProcedureOf(uint64_t value) { return reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(value)); }

LRESULT CallProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    uint64_t procedure = 0;
    if (!Sys().windowProcedure(WindowId(window), &procedure) || procedure == 0) return 0;
    return ProcedureOf(procedure)(window, message, wparam, lparam);
}

// Runs a notice's procedure with the record Windows sends with it.
void DeliverNotice(const sys::SystemServices::WindowMessage& notice) {
    HWND window = WindowOf(notice.window);
    if (notice.message != WM_DEVICECHANGE) {
        CallProcedure(window, notice.message, notice.wparam, notice.lparam);
        return;
    }
    std::vector<uint8_t> storage(offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name) + notice.path.size() + 1);
    auto* record = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(storage.data());
    record->dbcc_size = static_cast<DWORD>(storage.size());
    record->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    record->dbcc_reserved = 0;
    record->dbcc_classguid = FromSys(notice.interfaceClass);
    std::memcpy(record->dbcc_name, notice.path.c_str(), notice.path.size() + 1);
    CallProcedure(window, WM_DEVICECHANGE, notice.wparam, reinterpret_cast<LPARAM>(record));
}

// Takes the next posted message, dispatching notices on the way. False when none (no wait).
bool NextMessage(LPMSG message, HWND window, UINT min, UINT max, bool wait, bool remove) {
    sys::SystemServices::WindowMessage m;
    while (Sys().getMessage(WindowId(window), min, max, wait, remove, &m)) {
        if (m.notice) {
            DeliverNotice(m);
            continue;
        }
        *message = MSG{WindowOf(m.window), m.message, static_cast<WPARAM>(m.wparam), static_cast<LPARAM>(m.lparam), m.timeMs, {0, 0}};
        return true;
    }
    return false;
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR module_name) {
    // The program's own module; other modules are not modelled.
    return module_name == nullptr ? reinterpret_cast<HMODULE>(uintptr_t{0x400000}) : FailWithError(ERROR_FILE_NOT_FOUND, HMODULE{});
}

ATOM RegisterClassExA(const WNDCLASSEXA* window_class) {
    CheckLoaderLock("RegisterClassEx");
    if (window_class == nullptr || window_class->cbSize != sizeof(WNDCLASSEXA) || window_class->lpfnWndProc == nullptr ||
        window_class->lpszClassName == nullptr)
        return FailWithError(ERROR_INVALID_PARAMETER, ATOM{0});
    ATOM atom = Sys().registerClass(window_class->lpszClassName, reinterpret_cast<uintptr_t>(window_class->lpfnWndProc));
    return atom != 0 ? atom : FailWithError(ERROR_CLASS_ALREADY_EXISTS, ATOM{0});
}

BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE) {
    CheckLoaderLock("UnregisterClass");
    if (class_name == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    return Sys().unregisterClass(class_name) ? TRUE : FailWithError(ERROR_CLASS_DOES_NOT_EXIST, FALSE);
}

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter) {
    CheckLoaderLock("CreateWindowEx");
    if (class_name == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, HWND{});
    uint64_t procedure = Sys().classProcedure(class_name);
    if (procedure == 0) return FailWithError(ERROR_CLASS_DOES_NOT_EXIST, HWND{});
    uint64_t id = Sys().createWindow(procedure);
    if (id == 0) return FailWithError(ERROR_NOT_ENOUGH_MEMORY, HWND{});
    HWND window = WindowOf(id);
    CREATESTRUCTA create{parameter, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), window_name, class_name, ex_style};
    if (ProcedureOf(procedure)(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        Sys().destroyWindow(id);
        return FailWithError(ERROR_INVALID_PARAMETER, HWND{});
    }
    return window;
}

BOOL DestroyWindow(HWND window) {
    CheckLoaderLock("DestroyWindow");
    uint64_t procedure = 0;
    if (!Sys().windowProcedure(WindowId(window), &procedure)) return FailWithError(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    ProcedureOf(procedure)(window, WM_DESTROY, 0, 0);
    sys::Status status = Sys().destroyWindow(WindowId(window));
    if (status != sys::kSuccess) return FailWith(status, FALSE);
    return TRUE;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    if (index != GWLP_USERDATA) return FailWithError(ERROR_INVALID_PARAMETER, LONG_PTR{0});  // only the user data is modelled
    int64_t exchanged = value;
    if (!Sys().exchangeUserData(WindowId(window), true, &exchanged)) return FailWithError(ERROR_INVALID_WINDOW_HANDLE, LONG_PTR{0});
    Sys().setLastError(ERROR_SUCCESS);
    return static_cast<LONG_PTR>(exchanged);
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
    if (index != GWLP_USERDATA) return FailWithError(ERROR_INVALID_PARAMETER, LONG_PTR{0});
    int64_t value = 0;
    if (!Sys().exchangeUserData(WindowId(window), false, &value)) return FailWithError(ERROR_INVALID_WINDOW_HANDLE, LONG_PTR{0});
    return static_cast<LONG_PTR>(value);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_POWERBROADCAST: return TRUE;
        case WM_DEVICECHANGE: return TRUE;
        default: return 0;
    }
}

BOOL GetMessageA(LPMSG message, HWND window, UINT filter_min, UINT filter_max) {
    if (message == nullptr) return FailWithError(ERROR_NOACCESS, -1);
    uint64_t procedure = 0;
    if (window != nullptr && !Sys().windowProcedure(WindowId(window), &procedure)) return FailWithError(ERROR_INVALID_WINDOW_HANDLE, -1);
    NextMessage(message, window, filter_min, filter_max, true, true);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(LPMSG message, HWND window, UINT filter_min, UINT filter_max, UINT remove) {
    if (message == nullptr) return FailWithError(ERROR_NOACCESS, FALSE);
    return NextMessage(message, window, filter_min, filter_max, false, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }  // no keyboard on this machine

LRESULT DispatchMessageA(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) return 0;
    return CallProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    sys::SystemServices::WindowMessage m{WindowId(window), message, wparam, lparam, 0, false, {}, {}};
    return Sys().postMessage(m) ? TRUE : FailWithError(ERROR_INVALID_WINDOW_HANDLE, FALSE);
}

void PostQuitMessage(int exit_code) {
    Sys().postMessage(sys::SystemServices::WindowMessage{0, WM_QUIT, static_cast<uint64_t>(exit_code), 0, 0, false, {}, {}});
}

HDEVNOTIFY RegisterDeviceNotificationA(HANDLE recipient, LPVOID filter, DWORD flags) {
    auto* header = static_cast<DEV_BROADCAST_HDR*>(filter);
    if (header == nullptr || (flags & ~DEVICE_NOTIFY_ALL_INTERFACE_CLASSES) != DEVICE_NOTIFY_WINDOW_HANDLE)
        return FailWithError(ERROR_INVALID_PARAMETER, HDEVNOTIFY{});
    if (header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE || header->dbch_size < sizeof(DEV_BROADCAST_DEVICEINTERFACE_A))
        return FailWithError(ERROR_INVALID_DATA, HDEVNOTIFY{});
    auto* interface_filter = static_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(filter);
    uint64_t registration = Sys().registerNotices(WindowId(static_cast<HWND>(recipient)), (flags & DEVICE_NOTIFY_ALL_INTERFACE_CLASSES) != 0,
                                                  ToSys(interface_filter->dbcc_classguid));
    if (registration == 0) return FailWithError(ERROR_INVALID_WINDOW_HANDLE, HDEVNOTIFY{});
    return reinterpret_cast<HDEVNOTIFY>(static_cast<uintptr_t>(registration));
}

BOOL UnregisterDeviceNotification(HDEVNOTIFY notification) {
    return Sys().unregisterNotices(reinterpret_cast<uintptr_t>(notification)) ? TRUE : FailWithError(ERROR_INVALID_HANDLE, FALSE);
}
