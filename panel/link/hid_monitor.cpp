#include "panel/link/hid_monitor.h"

#include <setupapi.h>

#include <vector>

namespace pellor::panel {

namespace hid_report {

std::array<uint8_t, 6> SetState(int inputSelect, int phantom, uint8_t loop) {
    return {0x00, 0x11, 0x50, static_cast<uint8_t>(inputSelect), static_cast<uint8_t>(phantom), loop};
}

std::array<uint8_t, 6> QueryState() { return {0x00, 0x00, 0x51, 0x00, 0x00, 0x00}; }

bool Apply(const uint8_t* report, size_t bytes, HidInputState& state) {
    if (bytes <= kLoopAt || report[kLoopAt] > 1) return false;
    std::atomic_ref<int32_t>(state.inputSelect).store(report[kInputSelectAt], std::memory_order_relaxed);
    std::atomic_ref<int32_t>(state.phantom).store(report[kPhantomAt], std::memory_order_relaxed);
    std::atomic_ref<int32_t>(state.loop).store(report[kLoopAt], std::memory_order_relaxed);
    return true;
}

}  // namespace hid_report

CHidApp::CHidApp() {
    ioEvent = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    HidD_GetHidGuid(&hidClass);
}

CHidApp::~CHidApp() {
    if (ioEvent != nullptr) CloseHandle(ioEvent);
    close();
}

void CHidApp::closeHandle(HANDLE& handle, bool cancel) {
    if (handle == INVALID_HANDLE_VALUE) return;
    if (cancel) {
        CancelIo(handle);               // this thread's requests
        CancelIoEx(handle, nullptr);    // and every other thread's
    }
    CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

void CHidApp::close() {
    if (closing) return;
    closing = true;
    closeHandle(readHandle, true);
    closeHandle(writeHandle, true);
    closeHandle(probeHandle, false);
    closing = false;
}

bool CHidApp::find() {
    if (isOpen) return true;
    HDEVINFO set = SetupDiGetClassDevs(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return false;
    for (DWORD member = 0;; ++member) {
        SP_DEVICE_INTERFACE_DATA interfaceData{};
        interfaceData.cbSize = sizeof interfaceData;
        DWORD required = 0;
        if (!SetupDiEnumDeviceInterfaces(set, nullptr, &hidClass, member, &interfaceData)) {
            close();
            isOpen = false;
            break;
        }
        SetupDiGetDeviceInterfaceDetail(set, &interfaceData, nullptr, 0, &required, nullptr);
        std::vector<uint8_t> storage(std::max<size_t>(required, sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA)));
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA*>(storage.data());
        detail->cbSize = 8;
        if (!SetupDiGetDeviceInterfaceDetail(set, &interfaceData, detail, static_cast<DWORD>(storage.size()), nullptr,
                                             nullptr)) {
            close();
            isOpen = false;
            break;
        }
        probeHandle = CreateFile(detail->DevicePath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                 nullptr);
        if (probeHandle == INVALID_HANDLE_VALUE) continue;
        attributes = {};
        attributes.Size = sizeof attributes;
        if (!HidD_GetAttributes(probeHandle, &attributes)) {
            closeHandle(probeHandle, false);
            continue;
        }
        if (attributes.VendorID != HID_VENDOR_ID || attributes.ProductID != HID_PRODUCT_ID) {
            closeHandle(probeHandle, false);
            continue;
        }
        PHIDP_PREPARSED_DATA preparsed = nullptr;
        caps = {};
        if (HidD_GetPreparsedData(probeHandle, &preparsed)) {
            HidP_GetCaps(preparsed, &caps);
            HidD_FreePreparsedData(preparsed);
        }
        closeHandle(probeHandle, false);
        writeHandle = CreateFile(detail->DevicePath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        if (writeHandle != INVALID_HANDLE_VALUE)
            readHandle = CreateFile(detail->DevicePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        isOpen = writeHandle != INVALID_HANDLE_VALUE && readHandle != INVALID_HANDLE_VALUE;
        if (!isOpen) close();
        break;
    }
    SetupDiDestroyDeviceInfoList(set);
    return isOpen;
}

DWORD CHidApp::write(const uint8_t* head, size_t headBytes) {
    if (writeHandle == INVALID_HANDLE_VALUE || caps.OutputReportByteLength == 0) return 0;
    std::vector<uint8_t> report(caps.OutputReportByteLength, 0);
    std::copy_n(head, std::min(headBytes, report.size()), report.begin());
    DWORD written = 0;
    if (!WriteFile(writeHandle, report.data(), static_cast<DWORD>(report.size()), &written, nullptr)) {
        close();
        isOpen = false;
        return 0;
    }
    return written;
}

MyHIDThread::MyHIDThread(CHidApp& hidApp, HidInputState& inputState, std::function<void()> onReport)
    : hid(hidApp), state(inputState), reportArrived(std::move(onReport)) {}

MyHIDThread::~MyHIDThread() {
    if (thread == nullptr) return;
    exitRequested.store(true);
    // The reader sleeps alertably without a time-out: an empty APC wakes it to see the request.
    // It cancels its own read and closes the handles on its way out.
    QueueUserAPC([](ULONG_PTR) {}, thread, 0);
    WaitForSingleObject(thread, kStopWaitMs);
    CloseHandle(thread);
}

bool MyHIDThread::start() {
    if (thread != nullptr) return true;
    thread = CreateThread(nullptr, 0, &MyHIDThread::Run, this, 0, nullptr);
    return thread != nullptr;
}

bool MyHIDThread::isRunning() const {
    DWORD code = 0;
    return thread != nullptr && GetExitCodeThread(thread, &code) && code == STILL_ACTIVE;
}

DWORD MyHIDThread::Run(LPVOID self) {
    static_cast<MyHIDThread*>(self)->run();
    return 0;
}

namespace {

// How the reader thread's last read ended; the completion routine runs on that thread.
thread_local struct {
    DWORD error;
    DWORD bytes;
} lastRead;

}  // namespace

void MyHIDThread::ReadCompleted(DWORD error, DWORD bytes, LPOVERLAPPED overlapped) {
    lastRead = {error, bytes};
    // The device went or the read was cancelled: the loop ends.
    if (error == ERROR_DEVICE_NOT_CONNECTED || error == ERROR_OPERATION_ABORTED) overlapped->hEvent = nullptr;
}

void MyHIDThread::run() {
    while (!exitRequested.load()) {
        buffer.fill(0);
        if (!hid.isOpen || hid.readHandle == INVALID_HANDLE_VALUE) break;
        const DWORD length = std::min<DWORD>(hid.caps.InputReportByteLength, hid_report::kMaxInputBytes);
        hid.overlapped = {};
        hid.overlapped.hEvent = hid.ioEvent;
        lastRead = {ERROR_IO_PENDING, 0};
        if (!ReadFileEx(hid.readHandle, buffer.data(), length, &hid.overlapped, &MyHIDThread::ReadCompleted)) break;
        // The completion routine runs as an APC in this alertable wait and ends it.
        if (SleepEx(INFINITE, TRUE) != WAIT_IO_COMPLETION) break;
        if (exitRequested.load() || hid.overlapped.hEvent == nullptr || length == 0) break;
        // A read that failed otherwise left the zeroed buffer, which is no report.
        if (lastRead.error != ERROR_SUCCESS) continue;
        if (hid_report::Apply(buffer.data(), lastRead.bytes, state) && reportArrived) reportArrived();
    }
    hid.close();
    hid.isOpen = false;
}

}  // namespace pellor::panel
