#include "AsioDrv/device_listener.h"

#include <dbt.h>

#include <cstring>

#include "AsioDrv/asio_driver.h"
#include "shared/core_codes.h"

namespace asiodrv {

namespace {

GUID CoreInterfaceClass() {
    GUID guid;
    static_assert(sizeof(guid) == sizeof(pellor::kCoreInterfaceGuid));
    std::memcpy(&guid, &pellor::kCoreInterfaceGuid, sizeof(guid));
    return guid;
}

}  // namespace

LRESULT CALLBACK listenerProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DEVICECHANGE) {
        const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lparam);
        if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return 0;
        const auto* notice = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE*>(header);
        if (!(notice->dbcc_classguid == CoreInterfaceClass())) return 0;
        if (wparam == DBT_DEVICEREMOVECOMPLETE) {
            AsioDirectSound* driver = theDriver.load();
            if (driver != nullptr) driver->deviceRemoved();
        }
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

void createDeviceListener(HWND* window, HDEVNOTIFY* notification) {
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = listenerProcedure;
    window_class.hInstance = moduleInstance;
    window_class.lpszClassName = kListenerClassName;
    if (RegisterClassExA(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return;
    *window = CreateWindowExA(0, kListenerClassName, "", 0, 0, 0, 0, 0, nullptr, nullptr, moduleInstance, nullptr);
    if (*window == nullptr) return;
    DEV_BROADCAST_DEVICEINTERFACE filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = CoreInterfaceClass();
    *notification = RegisterDeviceNotificationA(*window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

void destroyDeviceListener(HWND& window, HDEVNOTIFY& notification) {
    if (notification != nullptr) UnregisterDeviceNotification(notification);
    if (window != nullptr) DestroyWindow(window);
    window = nullptr;
    notification = nullptr;
}

}  // namespace asiodrv
