#include "tools/pellorctl/device_session.h"

#include <setupapi.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "panel/link/hid_monitor.h"
#include "shared/core_codes.h"

namespace pellorctl {

namespace {

using pellor::panel::CHidApp;
using pellor::panel::HidInputState;
using pellor::panel::MyHIDThread;
namespace hid_report = pellor::panel::hid_report;

constexpr DWORD kDetailFixedBytes = 8;  // cbSize of the interface detail on 64-bit Windows
constexpr DWORD kHidReplyMs = 500;  // a query's input report comes within a few ms, more on a loaded machine
constexpr int kHidQueries = 3;

// Every field of the block read whole, as the core writes each on its own (relaxed).
pellor::SharedStatus CopyStatus(pellor::SharedStatus* view) {
    const auto load = [](uint32_t& field) { return std::atomic_ref<uint32_t>(field).load(std::memory_order_relaxed); };
    pellor::SharedStatus copy{};
    copy.bufferFrames = load(view->bufferFrames);
    copy.sampleRate = load(view->sampleRate);
    copy.usbBufferCount = load(view->usbBufferCount);
    copy.asioHeartbeat = load(view->asioHeartbeat);
    for (size_t i = 0; i < 4; ++i) {
        copy.outputMeters[i] = std::atomic_ref<uint8_t>(view->outputMeters[i]).load(std::memory_order_relaxed);
        copy.inputMeters[i] = std::atomic_ref<uint8_t>(view->inputMeters[i]).load(std::memory_order_relaxed);
    }
    copy.metersEnabled = load(view->metersEnabled);
    copy.routingActive = load(view->routingActive);
    copy.rateChangeRefused = load(view->rateChangeRefused);
    copy.asioFrameCount = load(view->asioFrameCount);
    return copy;
}

// One query answered by one input report, read by the panel's HID reader. The class driver
// hands a report to whichever read is pending first, so a panel reading the same function may
// take the answer: the query is then sent again, when this reader is first in line.
bool QueryInputStage(CHidApp& hid, InputStage* stage, std::string* error) {
    HidInputState state{-1, -1, -1};
    HANDLE arrived = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (arrived == nullptr) {
        *error = "cannot make an event: " + ErrorText(GetLastError());
        return false;
    }
    DWORD waited = WAIT_TIMEOUT;
    {
        MyHIDThread reader(hid, state, [arrived] { SetEvent(arrived); });
        for (int query = 0; query < kHidQueries && waited == WAIT_TIMEOUT && reader.start(); ++query)
            if (hid.write(hid_report::QueryState()) != 0) waited = WaitForSingleObject(arrived, kHidReplyMs);
    }
    CloseHandle(arrived);
    if (waited != WAIT_OBJECT_0) {
        *error = "the device's HID function did not answer the state query";
        return false;
    }
    stage->mode = state.inputSelect;
    stage->phantom = state.phantom != 0;
    stage->loop = state.loop;
    return true;
}

// A string of the HID function, or none when the call fails (the device may have no such string).
std::optional<std::string> HidString(BOOLEAN (*get)(HANDLE, PVOID, ULONG), HANDLE hid) {
    WCHAR text[127];  // a USB string's 126 units and the null
    if (!get(hid, text, sizeof text)) return std::nullopt;
    return Utf8OfWide(text, std::size(text));
}

bool FindHid(CHidApp& hid, std::string* error) {
    if (hid.find()) return true;
    *error = "the device's HID function cannot be opened";
    return false;
}

}  // namespace

std::string Utf8OfWide(const WCHAR* text, size_t units) {
    std::string out;
    const auto put = [&out](uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (size_t i = 0; i < units && text[i] != u'\0'; ++i) {
        const uint32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 1 < units && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            put(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else {
            put(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
        }
    }
    return out;
}

std::string ErrorText(DWORD error) {
    const char* meaning = nullptr;
    switch (error) {
    case ERROR_ACCESS_DENIED: meaning = "access denied"; break;
    case ERROR_INVALID_PARAMETER: meaning = "the request was refused as invalid"; break;
    case ERROR_INVALID_FUNCTION: meaning = "the device is not started"; break;
    case ERROR_DEVICE_NOT_CONNECTED: meaning = "the device is not connected"; break;
    case ERROR_FILE_NOT_FOUND: meaning = "no such device"; break;
    case ERROR_GEN_FAILURE: meaning = "the device did not take the request"; break;
    case ERROR_INSUFFICIENT_BUFFER: meaning = "out of room"; break;
    case ERROR_NO_SYSTEM_RESOURCES: meaning = "out of system resources"; break;
    default: break;
    }
    std::string text = meaning != nullptr ? std::string(meaning) + " (error " : std::string("error ");
    text += std::to_string(error);
    if (meaning != nullptr) text += ")";
    return text;
}

std::vector<std::string> InterfacePaths(const pellor::Guid& interface_class) {
    std::vector<std::string> paths;
    const GUID guid = std::bit_cast<GUID>(interface_class);
    HDEVINFO set = SetupDiGetClassDevs(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return paths;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    for (DWORD member = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &guid, member, &data); ++member) {
        DWORD required = 0;
        SetupDiGetDeviceInterfaceDetail(set, &data, nullptr, 0, &required, nullptr);
        std::vector<uint8_t> storage(std::max<size_t>(required, sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA)));
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA*>(storage.data());
        detail->cbSize = kDetailFixedBytes;
        if (!SetupDiGetDeviceInterfaceDetail(set, &data, detail, static_cast<DWORD>(storage.size()), nullptr, nullptr)) break;
        paths.emplace_back(detail->DevicePath);
    }
    SetupDiDestroyDeviceInfoList(set);
    return paths;
}

std::string InstanceOfPath(const std::string& path) {
    // \\?\<instance with '#' for '\'>#{interface class}
    const std::string prefix = "\\\\?\\";
    const size_t guid = path.rfind("#{");
    if (path.rfind(prefix, 0) != 0 || guid == std::string::npos || guid <= prefix.size()) return "";
    std::string instance = path.substr(prefix.size(), guid - prefix.size());
    std::replace(instance.begin(), instance.end(), '#', '\\');
    return instance;
}

DeviceSession::DeviceSession() : commands_(link_) {}

DeviceSession::~DeviceSession() { link_.stopDeviceLink(); }

bool DeviceSession::open(std::string* error) {
    paths_ = InterfacePaths(pellor::kCoreInterfaceGuid);
    if (paths_.empty()) {
        *error = "no Pellor p3 is plugged in (the core's control interface is not present)";
        return false;
    }
    // The panel's start-up check: every present core opened for reading and writing.
    link_.handleDeviceEvent(pellor::panel::DEVICE_STARTUP);
    if (link_.currentDevices() == nullptr) {
        // Ask the system why, as the device access library would have been answered.
        HANDLE probe = CreateFile(paths_.front().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        const DWORD refused = probe == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (probe != INVALID_HANDLE_VALUE) CloseHandle(probe);
        *error = refused == ERROR_SUCCESS
                     ? "the device at " + paths_.front() + " does not answer as the Pellor p3's core"
                     : "the core's device refused to open for reading and writing: " + ErrorText(refused) +
                           (refused == ERROR_ACCESS_DENIED ? "; this program runs without write access to the device" : "");
        return false;
    }
    // Paths are shown only when every listed interface was kept, so numbers and paths agree.
    if (count() != static_cast<int>(paths_.size())) paths_.assign(static_cast<size_t>(count()), "");
    numbers_.clear();
    for (const std::string& path : paths_) {
        const std::string instance = InstanceOfPath(path);
        const size_t digits = instance.find_last_not_of("0123456789") + 1;
        const bool numbered = digits > 0 && digits < instance.size() && instance.size() - digits <= 4 && instance[digits - 1] == '\\';
        numbers_.push_back(numbered ? std::stoi(instance.substr(digits)) : 0);
    }
    // Any instance without a number of its own, or two alike: places in the list instead.
    std::vector<int> sorted = numbers_;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() == 0 || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        for (size_t i = 0; i < numbers_.size(); ++i) numbers_[i] = static_cast<int>(i) + 1;
    return select(0);
}

std::string DeviceSession::numbers() const {
    std::string text;
    for (size_t i = 0; i < numbers_.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers_.size() ? " and " : ", ") + std::to_string(numbers_[i]);
    return text;
}

bool DeviceSession::selectNumber(int wanted) {
    for (int i = 0; i < count(); ++i)
        if (number(i) == wanted) return select(i);
    return false;
}

int DeviceSession::count() const { return link_.currentDevices() != nullptr ? link_.currentDevices()->deviceCount() : 0; }

bool DeviceSession::select(int index) {
    if (index < 0 || index >= count()) return false;
    link_.currentDevices()->select(count() - 1 - index);
    selected_ = index;
    return true;
}

bool DeviceSession::readState(pellor::MixerState* state) { return link_.currentDevices()->getMixerState(state) != 0; }

uint32_t DeviceSession::bufferFrames() { return link_.currentDevices()->getBufferSize(); }

uint32_t DeviceSession::heartbeat() { return link_.currentDevices()->getHeartbeat(); }

void DeviceSession::writeRouting(const pellor::MixerState& routing) {
    link_.writeRouting(pellor::MixerState{});
    link_.writeRouting(routing);
}

std::optional<pellor::SharedStatus> DeviceSession::readStatus(std::string* error) {
    // The core still maps the block of a device pulled out (so that programs can release it),
    // whose figures no longer move: a device that does not answer a read is gone.
    pellor::MixerState probe{};
    if (!readState(&probe)) {
        *error = "the device does not answer any more: " + ErrorText(GetLastError());
        return std::nullopt;
    }
    pellor::SharedStatus* view = nullptr;
    uint64_t key = 0;
    if (!link_.currentDevices()->mapStatus(1, &view, &key) || view == nullptr) {
        const DWORD refused = GetLastError();
        *error = "the core did not map its status block: " + ErrorText(refused) +
                 (refused == ERROR_ACCESS_DENIED ? "; it keeps one for the panel, and another program holds it" : "");
        return std::nullopt;
    }
    const pellor::SharedStatus copy = CopyStatus(view);
    link_.currentDevices()->mapStatus(0, &view, &key);
    return copy;
}

bool DeviceSession::hidReachable(std::string* error) const {
    if (selected_ == 0) return true;
    *error = "the input stage is reached through the HID function of the first device listed only (found by its IDs, as the panel "
             "finds it)";
    return false;
}

bool DeviceSession::readInputStage(InputStage* stage, std::string* error) {
    if (!hidReachable(error)) return false;
    CHidApp hid;
    return FindHid(hid, error) && QueryInputStage(hid, stage, error);
}

bool DeviceSession::writeInputStage(int mode, bool phantom, int loop, InputStage* after, std::string* error) {
    if (!hidReachable(error)) return false;
    CHidApp hid;
    if (!FindHid(hid, error)) return false;
    const uint8_t loopByte = loop < 0 ? hid_report::kLoopUnset : static_cast<uint8_t>(loop);
    if (hid.write(hid_report::SetState(mode, phantom ? 1 : 0, loopByte)) == 0) {
        *error = "the device's HID function did not take the set-state report";
        return false;
    }
    return QueryInputStage(hid, after, error);
}

bool DeviceSession::hidIdentity(HidIdentity* identity, std::string* error) {
    if (!hidReachable(error)) return false;
    CHidApp hid;
    if (!FindHid(hid, error)) return false;
    identity->vendorId = hid.attributes.VendorID;
    identity->productId = hid.attributes.ProductID;
    identity->version = hid.attributes.VersionNumber;
    identity->inputReportBytes = hid.caps.InputReportByteLength;
    identity->outputReportBytes = hid.caps.OutputReportByteLength;
    identity->manufacturer = HidString(HidD_GetManufacturerString, hid.writeHandle);
    identity->product = HidString(HidD_GetProductString, hid.writeHandle);
    identity->serialNumber = HidString(HidD_GetSerialNumberString, hid.writeHandle);
    return true;
}

}  // namespace pellorctl
