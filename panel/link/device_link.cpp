#include "panel/link/device_link.h"

#include <dbt.h>

#include <atomic>
#include <cstring>

namespace pellor::panel {

namespace {

constexpr GUID kCoreInterfaceClass = {kCoreInterfaceGuid.data1, kCoreInterfaceGuid.data2, kCoreInterfaceGuid.data3,
                                      {kCoreInterfaceGuid.data4[0], kCoreInterfaceGuid.data4[1],
                                       kCoreInterfaceGuid.data4[2], kCoreInterfaceGuid.data4[3],
                                       kCoreInterfaceGuid.data4[4], kCoreInterfaceGuid.data4[5],
                                       kCoreInterfaceGuid.data4[6], kCoreInterfaceGuid.data4[7]}};

// DBT_ events that are only named on the debugger output.
struct NamedEvent {
    WPARAM event;
    const char* name;
};
constexpr NamedEvent kLoggedEvents[] = {
    {0x0017, "DBT_QUERYCHANGECONFIG\n"},       {0x0018, "DBT_CONFIGCHANGED\n"},
    {0x0019, "DBT_CONFIGCHANGECANCELED\n"},    {0x8002, "DBT_DEVICEQUERYREMOVEFAILED\n"},
    {0x8003, "DBT_DEVICEREMOVEPENDING\n"},     {0x8005, "DBT_DEVICETYPESPECIFIC\n"},
    {0xFFFF, "DBT_USERDEFINED\n"},
};

bool IsCoreInterfaceNotice(LPARAM lparam) {
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lparam);
    if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return false;
    const auto* notice = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE*>(lparam);
    return notice->dbcc_classguid == kCoreInterfaceClass;
}

}  // namespace

int PumpWindowMessages() {
    int count = 0;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
        ++count;
    }
    return count;
}

LRESULT PanelDeviceLink::ListenerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* link = reinterpret_cast<PanelDeviceLink*>(GetWindowLongPtr(window, GWLP_USERDATA));
    if (link != nullptr && message == WM_POWERBROADCAST && wparam == PBT_APMRESUMESUSPEND)
        link->handleDeviceEvent(DEVICE_RESUMED);
    if (message == WM_DEVICECHANGE) {
        if (!IsCoreInterfaceNotice(lparam)) return 0;
        if (link != nullptr && wparam == DBT_DEVICEARRIVAL) link->handleDeviceEvent(DEVICE_ARRIVED);
        if (link != nullptr && wparam == DBT_DEVICEREMOVECOMPLETE) link->handleDeviceEvent(DEVICE_REMOVED);
        for (const auto& logged : kLoggedEvents)
            if (wparam == logged.event) OutputDebugString(logged.name);
    }
    return DefWindowProc(window, message, wparam, lparam);
}

void PanelDeviceLink::startDeviceLink(DeviceEventCallback callback, void* context) {
    if (listener != nullptr) return;
    deviceEventCallback = callback;
    deviceEventContext = context;

    WNDCLASSEX windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ListenerProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = kListenerClass;
    if (RegisterClassEx(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return;

    listener = CreateWindowEx(0, kListenerClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    if (listener == nullptr) return;
    SetWindowLongPtr(listener, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    DEV_BROADCAST_DEVICEINTERFACE filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kCoreInterfaceClass;
    notification = RegisterDeviceNotification(listener, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);

    handleDeviceEvent(DEVICE_STARTUP);
}

void PanelDeviceLink::stopDeviceLink() {
    if (notification != nullptr) UnregisterDeviceNotification(notification);
    notification = nullptr;
    if (listener != nullptr) DestroyWindow(listener);
    listener = nullptr;
    if (panelDevices == nullptr) return;
    detachStatus();
    panelDevices->closeAll();
    panelDevices.reset();
}

void PanelDeviceLink::handleDeviceEvent(int code) {
    if (panelDevices == nullptr) panelDevices = std::make_unique<CoreDeviceSet>();
    if (panelDevices->deviceCount() == 0) panelDevices->openAll();
    if (panelDevices->deviceCount() == 0) {
        if (deviceEventCallback != nullptr) {
            deviceEventCallback(deviceEventContext, panelDevices.get(), code);
            if (code == DEVICE_REMOVED) {
                detachStatus();
                panelDevices->closeAll();
            }
        }
        panelDevices.reset();
        return;
    }
    panelDevices->select(0);
    if (deviceEventCallback == nullptr) return;
    if (code == DEVICE_STARTUP) code = DEVICE_ARRIVED;
    if (code == DEVICE_ARRIVED) attachStatus();
    deviceEventCallback(deviceEventContext, panelDevices.get(), code);
    // The empty set stays, so the next arrival enumerates again.
    if (code == DEVICE_REMOVED) {
        detachStatus();
        panelDevices->closeAll();
    }
}

void PanelDeviceLink::attachStatus() {
    if (status != nullptr) return;
    if (!panelDevices->mapStatus(1, &status, &statusKey) || status == nullptr) {
        status = nullptr;
        return;
    }
    // The core fills the meter bytes only while asked to (relaxed: a flag, nothing published).
    std::atomic_ref<uint32_t>(status->metersEnabled).store(1, std::memory_order_relaxed);
}

void PanelDeviceLink::detachStatus() {
    if (status == nullptr) return;
    if (panelDevices != nullptr) panelDevices->mapStatus(0, &status, &statusKey);
    status = nullptr;
    statusKey = 0;
}

// The core writes these fields at any time; each is read on its own (relaxed).
uint32_t PanelDeviceLink::currentSampleRate() const {
    if (status == nullptr) return 0;
    return std::atomic_ref<uint32_t>(status->sampleRate).load(std::memory_order_relaxed);
}

bool PanelDeviceLink::routingActive() const {
    if (status == nullptr) return false;
    return std::atomic_ref<uint32_t>(status->routingActive).load(std::memory_order_relaxed) != 0;
}

const volatile uint8_t* PanelDeviceLink::inputMeterSource(int channel) const {
    if (status == nullptr || channel < 0 || channel >= 4) return nullptr;
    return &status->inputMeters[channel];
}

const volatile uint8_t* PanelDeviceLink::outputMeterSource(int channel) const {
    if (status == nullptr || channel < 0 || channel >= 4) return nullptr;
    return &status->outputMeters[channel];
}

bool PanelDeviceLink::readState() { return panelDevices->getMixerState(&panelState) != 0; }

void PanelDeviceLink::writeState() { panelDevices->setMixerState(panelState); }

bool PanelDeviceLink::setSampleRate(uint32_t rate) {
    if (panelDevices == nullptr) return false;
    readState();
    notifyRateChanging(panelState.sampleRate, rate);
    panelState.sampleRate = rate;
    writeState();
    if (!readState() || panelState.sampleRate != rate) return false;  // the core refused
    notifyRateChanged(rate);
    return true;
}

double PanelDeviceLink::getSampleRate() {
    if (panelDevices == nullptr || !readState()) return 0;
    return panelState.sampleRate;
}

bool PanelDeviceLink::setUsbBufferCount(uint32_t count) {
    if (panelDevices == nullptr || !readState()) return false;
    panelState.usbBufferCount = count;
    writeState();
    return true;
}

bool PanelDeviceLink::setAttenuation(int channel, double value) {
    if (panelDevices == nullptr || channel < 0 || channel >= 4) return false;
    readState();  // a failed read writes back the last image
    panelState.outputAttenuation[channel] = static_cast<uint32_t>(static_cast<int32_t>(value));
    writeState();
    return true;
}

double PanelDeviceLink::getAttenuation(int channel) {
    if (panelDevices == nullptr || channel < 0 || channel >= 4 || !readState()) return 0;
    return static_cast<int32_t>(panelState.outputAttenuation[channel]);
}

bool PanelDeviceLink::setOutputMute(bool on) {
    if (panelDevices == nullptr || !readState()) return false;
    panelState.outputMute[0] = on ? 1 : 0;
    writeState();
    return true;
}

bool PanelDeviceLink::getOutputMute() {
    if (panelDevices == nullptr || !readState()) return false;
    return panelState.outputMute[0] != 0;
}

int PanelDeviceLink::setInputLoop(uint32_t value) {
    if (panelDevices == nullptr || !readState()) return 0;
    panelState.inputLoop = value;
    writeState();
    return 1;
}

int PanelDeviceLink::getInputLoop() {
    if (panelDevices == nullptr || !readState()) return -1;
    return static_cast<int>(panelState.inputLoop);
}

bool PanelDeviceLink::readWholeState(MixerState& destination) {
    if (panelDevices == nullptr) return false;
    readState();
    destination = panelState;
    return true;
}

void PanelDeviceLink::writeRouting(const MixerState& source) {
    if (panelDevices == nullptr) return;
    readState();
    panelState.mirrorPair2 = source.mirrorPair2;
    panelState.mirrorPair3 = source.mirrorPair3;
    std::memcpy(panelState.routes, source.routes, sizeof panelState.routes);
    writeState();
}

}  // namespace pellor::panel
