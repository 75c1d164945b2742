#include "devaccess/core_device_set.h"

#include <setupapi.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "devaccess/message_call.h"
#include "shared/core_codes.h"

namespace pellor {

namespace {

constexpr DWORD kDetailFixedBytes = 8;  // cbSize of the interface detail on 64-bit Windows
constexpr uint32_t kIdentifyProbe = 255;

const GUID kCoreGuid = std::bit_cast<GUID>(kCoreInterfaceGuid);

uint64_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Whether the device behind the handle answers GEN_IDENTIFY as the core does.
bool IdentifiesAsCore(HANDLE device) {
    ControlMessage m = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    m.setU32(msg::kIdentifyA, kIdentifyProbe);
    m.setU32(msg::kIdentifyB, kIdentifyProbe);
    return SendMessageBlock(device, IOCTL_CORE_MESSAGE, m) && m.u32(msg::kIdentifyA) == 1 && m.u32(msg::kIdentifyB) == 1;
}

}  // namespace

int32_t CoreDeviceSet::openAll() {
    deviceCount_ = 0;
    currentIndex_ = 0;
    HDEVINFO set = SetupDiGetClassDevs(&kCoreGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return 0;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    for (DWORD member = 0; deviceCount_ < kMaxDevices && SetupDiEnumDeviceInterfaces(set, nullptr, &kCoreGuid, member, &data);
         ++member) {
        DWORD required = 0;
        SetupDiGetDeviceInterfaceDetail(set, &data, nullptr, 0, &required, nullptr);
        auto* detail = static_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA>(std::calloc(1, required != 0 ? required : kDetailFixedBytes));
        if (detail == nullptr) break;
        detail->cbSize = kDetailFixedBytes;
        if (!SetupDiGetDeviceInterfaceDetail(set, &data, detail, required, nullptr, nullptr)) {
            std::free(detail);
            break;  // devices opened so far stay open
        }
        HANDLE device = CreateFile(detail->DevicePath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (device != INVALID_HANDLE_VALUE) {
            handles_[currentIndex_] = device;
            if (IdentifiesAsCore(device)) {
                ++currentIndex_;
                ++deviceCount_;
            } else {
                CloseHandle(device);
                handles_[currentIndex_] = nullptr;  // the slot goes to the next candidate
            }
        }
        std::free(detail);
    }
    SetupDiDestroyDeviceInfoList(set);
    // The current device is the last one opened (select(0) says the same).
    currentIndex_ = deviceCount_ > 0 ? deviceCount_ - 1 : 0;
    return deviceCount_;
}

int32_t CoreDeviceSet::ensureOpen() { return deviceCount_ != 0 ? deviceCount_ : openAll(); }

void CoreDeviceSet::select(int32_t index) {
    currentIndex_ = index >= 0 && index < deviceCount_ ? deviceCount_ - 1 - index : deviceCount_ - 1;
    if (currentIndex_ < 0) currentIndex_ = 0;
}

void CoreDeviceSet::closeAll() {
    for (int32_t i = kMaxDevices - 1; i >= 0; --i) {
        if (handles_[i] == nullptr) continue;
        CloseHandle(handles_[i]);
        handles_[i] = nullptr;
    }
    deviceCount_ = 0;
    currentIndex_ = 0;
}

BOOL CoreDeviceSet::getMixerState(MixerState* state) {
    StateMessage block{ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE), {}};
    BOOL result = SendStateBlock(handles_[currentIndex_], block);
    if (result) *state = block.state;
    return result;
}

BOOL CoreDeviceSet::setMixerState(const MixerState& state) {
    StateMessage block{ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE), state};
    return SendStateBlock(handles_[currentIndex_], block);
}

BOOL CoreDeviceSet::mapStatus(uint32_t attach, SharedStatus** view, uint64_t* key) {
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_MAP_STATUS);
    m.setU32(msg::kMapRequest, attach);
    m.setU64(msg::kMapView, Address(*view));
    m.setU64(msg::kMapKey, *key);
    BOOL result = SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    if (!result) {
        *view = nullptr;
        *key = 0;
        return result;
    }
    if (m.u64(msg::kMapView) != 0) *view = reinterpret_cast<SharedStatus*>(static_cast<uintptr_t>(m.u64(msg::kMapView)));
    if (m.u64(msg::kMapKey) != 0) *key = m.u64(msg::kMapKey);
    return result;
}

BOOL CoreDeviceSet::setBufferSize(uint32_t frames, uint32_t refuse_while_streaming) {
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
    m.setU32(msg::kBufferFrames, frames);
    m.setU32(msg::kBufferFlag, refuse_while_streaming);
    return SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
}

uint32_t CoreDeviceSet::getBufferSize() {
    ControlMessage m = ControlMessage::make(GROUP_MIXER, MIXER_GET_BUFFER_SIZE);
    SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    return m.u32(msg::kBufferFrames);
}

BOOL CoreDeviceSet::setPeriodEvent(HANDLE event) {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
    m.setU64(msg::kPeriodEvent, Address(event));
    return SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
}

BOOL CoreDeviceSet::allocateShared(void** view_slot, uint32_t bytes, uint64_t key, SharedStatus* status_view) {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_ALLOCATE_SHARED);
    m.setU32(msg::kSharedSize, bytes);
    m.setU64(msg::kSharedKey, key);
    if (bytes == 0 && status_view != nullptr) {
        m.setU32(msg::kMapRequest, 0);
        m.setU64(msg::kMapView, Address(status_view));
        m.setU64(msg::kMapKey, key);
    }
    // The view comes back in the reply, not through a pointer the driver would write through.
    BOOL result = SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    *view_slot = result ? reinterpret_cast<void*>(static_cast<uintptr_t>(m.u64(msg::kSharedView))) : nullptr;
    return result;
}

uint32_t CoreDeviceSet::getHeartbeat() {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_GET_HEARTBEAT);
    SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    return m.u32(msg::kRunFlag);
}

uint32_t CoreDeviceSet::setChannelRing(bool is_input, uint32_t channel, SharedRing* ring, uint64_t key, uint32_t flag) {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SET_CHANNEL_RING);
    m.setU32(msg::kRingDirection, is_input ? DIR_CAPTURE : DIR_PLAYBACK);
    m.setU32(msg::kRingChannel, channel);
    m.setU64(msg::kRingAddress, Address(ring));
    m.setU32(msg::kRingFlag, flag);
    m.setU64(msg::kSharedKey, key);
    return SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m) ? 0 : 1;
}

uint32_t CoreDeviceSet::switchChannels(uint32_t playback_mask, uint32_t capture_mask, uint32_t run) {
    if (handles_[currentIndex_] == nullptr) return run;
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS);
    m.setU32(msg::kPlaybackMask, playback_mask);
    m.setU32(msg::kCaptureMask, capture_mask);
    m.setU32(msg::kRunFlag, run);
    SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    return m.u32(msg::kRunFlag);
}

BOOL CoreDeviceSet::mapAsioStatus(uint32_t attach, uint64_t* key, SharedStatus** status_view) {
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_MAP_STATUS);
    m.setU32(msg::kMapRequest, attach);
    m.setU64(msg::kMapView, Address(*status_view));
    m.setU64(msg::kMapKey, *key);
    BOOL result = SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    *status_view = reinterpret_cast<SharedStatus*>(static_cast<uintptr_t>(m.u64(msg::kMapView)));
    *key = m.u64(msg::kMapKey);
    return result;
}

BOOL CoreDeviceSet::setStreamRate(uint32_t old_rate, uint32_t new_rate) {
    notifyRateChanging(old_rate, new_rate);
    ControlMessage m = ControlMessage::make(GROUP_ASIO, ASIO_SET_SAMPLE_RATE);
    m.setU32(msg::kAsioRate, new_rate);
    BOOL result = SendMessageBlock(handles_[currentIndex_], IOCTL_CORE_MESSAGE, m);
    notifyRateChanged(new_rate);
    return result;
}

}  // namespace pellor
