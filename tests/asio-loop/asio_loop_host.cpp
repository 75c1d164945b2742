#include "tests/asio-loop/asio_loop_host.h"

#include <windows.h>

#include <avrt.h>

#include <algorithm>
#include <atomic>

#include "devaccess/core_device_set.h"
#include "platform/win32/machine_process.h"

#include "shared/core_codes.h"
#include "shared/mixer_state.h"

namespace tools {

namespace {

using namespace pellor;

constexpr uint64_t kKey = 0xA510;
constexpr uint32_t kRingFrames = 4096;
constexpr uint32_t kRingBytes = sizeof(SharedRing) + kRingFrames * 4;
constexpr uint32_t kBlockBytes = 4 * kRingBytes;
constexpr DWORD kPeriodWaitMs = 100;

SharedRing* LayOut(uint8_t* at) {
    auto* ring = reinterpret_cast<SharedRing*>(at);
    *ring = SharedRing{kRingFrames, 0, 0, 2 * kRingFrames - 1, kRingFrames - 1, 4, kSharedRingDataOffset, 0,
                       reinterpret_cast<uint64_t>(at + kSharedRingDataOffset)};
    return ring;
}

int32_t* Data(SharedRing* ring) { return reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(ring) + ring->dataOffset); }

}  // namespace

struct AsioLoopHost::Impl {
    bool start(AsioLoopSettings settings);
    void stop();
    static DWORD BufferSwitchThread(LPVOID impl);
    void loopPeriods();

    win32::UserProcess process_{"asio host"};
    CoreDeviceSet devices_;
    HANDLE periodEvent_ = nullptr;
    HANDLE thread_ = nullptr;
    SharedStatus* status_ = nullptr;
    uint64_t statusKey_ = 0;
    void* block_ = nullptr;
    SharedRing* capture_[2] = {};
    SharedRing* playback_[2] = {};
    std::atomic<bool> running_{false};
    AsioLoopStats stats_;
};

AsioLoopHost::AsioLoopHost() : impl_(std::make_unique<Impl>()) {}
AsioLoopHost::~AsioLoopHost() { stop(); }
bool AsioLoopHost::start(AsioLoopSettings settings) { return impl_->start(settings); }
void AsioLoopHost::stop() { impl_->stop(); }
const AsioLoopStats& AsioLoopHost::stats() const { return impl_->stats_; }
const SharedStatus* AsioLoopHost::status() const { return impl_->status_; }

bool AsioLoopHost::Impl::start(AsioLoopSettings settings) {
    win32::UserProcess::Scope in_host(process_);
    if (devices_.openAll() == 0) return false;
    devices_.select(0);
    if (settings.periodFrames != 0 && !devices_.setBufferSize(settings.periodFrames, 0)) {
        stop();
        return false;
    }
    devices_.mapAsioStatus(1, &statusKey_, &status_);
    periodEvent_ = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    devices_.setPeriodEvent(periodEvent_);
    if (!devices_.allocateShared(&block_, kBlockBytes, kKey, nullptr) || block_ == nullptr) {
        stop();
        return false;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        SharedRing* ring = LayOut(static_cast<uint8_t*>(block_) + i * kRingBytes);
        (i < 2 ? capture_[i] : playback_[i - 2]) = ring;
        devices_.setChannelRing(i < 2, i % 2, ring, kKey, 1);
    }

    // RouteMESH: hardware input 1 onto the ASIO client's capture channel 1.
    MixerState state{};
    devices_.getMixerState(&state);
    state.routes[CLIENT_INPUTS][0] = {1, 0, CLIENT_ASIO, 0, 0, 0, 0};
    state.routes[CLIENT_ASIO][0].captureRouted = 1;
    if (settings.usbBuffers != 0) state.usbBufferCount = settings.usbBuffers;
    devices_.setMixerState(state);

    devices_.switchChannels(0x3, 0x3, 1);
    running_ = true;
    thread_ = CreateThread(nullptr, 0, BufferSwitchThread, this, 0, nullptr);
    return thread_ != nullptr;
}

DWORD AsioLoopHost::Impl::BufferSwitchThread(LPVOID impl) {
    static_cast<Impl*>(impl)->loopPeriods();
    return 0;
}

// Each period: heartbeat, then everything captured goes out on the same channel.
void AsioLoopHost::Impl::loopPeriods() {
    DWORD task_index = 0;
    HANDLE task = AvSetMmThreadCharacteristics("Pro Audio", &task_index);
    if (task != nullptr) AvSetMmThreadPriority(task, AVRT_PRIORITY_CRITICAL);
    while (running_) {
        if (WaitForSingleObject(periodEvent_, kPeriodWaitMs) != WAIT_OBJECT_0) continue;
        ++stats_.periods;
        if (status_ != nullptr) std::atomic_ref<uint32_t>(status_->asioHeartbeat).store(20, std::memory_order_relaxed);
        for (int ch = 0; ch < 2; ++ch) {
            SharedRing* in = capture_[ch];
            SharedRing* out = playback_[ch];
            uint32_t write = std::atomic_ref<uint32_t>(in->writeIndex).load(std::memory_order_acquire);
            uint32_t out_read = std::atomic_ref<uint32_t>(out->readIndex).load(std::memory_order_acquire);
            uint32_t room = kRingFrames - ((out->writeIndex - out_read) & out->indexMask);
            uint32_t frames = std::min((write - in->readIndex) & in->indexMask, room);
            for (uint32_t i = 0; i < frames; ++i)
                Data(out)[(out->writeIndex + i) & out->slotMask] = Data(in)[(in->readIndex + i) & in->slotMask];
            std::atomic_ref<uint32_t>(out->writeIndex).store((out->writeIndex + frames) & out->indexMask, std::memory_order_release);
            std::atomic_ref<uint32_t>(in->readIndex).store((in->readIndex + frames) & in->indexMask, std::memory_order_release);
            if (ch == 0) stats_.framesLooped += frames;
        }
    }
    if (task != nullptr) AvRevertMmThreadCharacteristics(task);
}

void AsioLoopHost::Impl::stop() {
    win32::UserProcess::Scope in_host(process_);
    if (thread_ != nullptr) {
        running_ = false;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    if (devices_.deviceCount() != 0) {
        devices_.switchChannels(0x3, 0x3, 0);
        void* freed = nullptr;
        devices_.allocateShared(&freed, 0, kKey, nullptr);
        uint64_t key = statusKey_;
        devices_.mapAsioStatus(0, &key, &status_);
        devices_.setPeriodEvent(nullptr);
        devices_.closeAll();
    }
    if (periodEvent_ != nullptr) CloseHandle(periodEvent_);
    periodEvent_ = nullptr;
    status_ = nullptr;
    statusKey_ = 0;
    block_ = nullptr;
}

}  // namespace tools
