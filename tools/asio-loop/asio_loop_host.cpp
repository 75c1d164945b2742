#include "tools/asio-loop/asio_loop_host.h"

#include <atomic>
#include <bit>

#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/sync.h"
#include "shared/control_message.h"
#include "shared/mixer_state.h"

namespace tools {

namespace {

using namespace pellor;

constexpr uint64_t kKey = 0xA510;
constexpr uint32_t kRingFrames = 4096;
constexpr uint32_t kBlockBytes = 4 * (sizeof(SharedRing) + kRingFrames * 4);

// Indexes wrap at twice the ring size, so that full and empty differ: a distance of 0 is empty and
// 4096 is full, though both point at the same slot. The masks work only while kRingFrames is a
// power of two.
SharedRing* LayOut(uint8_t* at) {
    auto* ring = reinterpret_cast<SharedRing*>(at);
    *ring = SharedRing{kRingFrames, 0, 0, 2 * kRingFrames - 1, kRingFrames - 1, 4, kSharedRingDataOffset, 0,
                       reinterpret_cast<uint64_t>(at + kSharedRingDataOffset)};
    return ring;
}

int32_t* Data(SharedRing* ring) { return reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(ring) + ring->dataOffset); }

}  // namespace

AsioLoopHost::AsioLoopHost() = default;
AsioLoopHost::~AsioLoopHost() { stop(); }

NTSTATUS AsioLoopHost::send(void* message) {
    ULONG_PTR information;
    auto address = reinterpret_cast<uint64_t>(message);
    return nt::DeviceIoControl(device_, IOCTL_CORE_MESSAGE, address, ControlMessage::kSize, address, ControlMessage::kSize,
                               &information);
}

bool AsioLoopHost::start() {
    nt::ProcessScope in_host(process_);
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
    if (paths.empty() || !NT_SUCCESS(nt::OpenInterface(paths[0], GENERIC_ALL, &device_))) return false;

    auto map = ControlMessage::make(GROUP_ASIO, ASIO_MAP_STATUS);
    map.setU32(msg::kMapRequest, 1);
    if (NT_SUCCESS(send(&map))) status_ = reinterpret_cast<SharedStatus*>(map.u64(msg::kMapView));

    ZwCreateEvent(&periodEvent_, EVENT_MODIFY_STATE | SYNCHRONIZE, nullptr, SynchronizationEvent, FALSE);
    auto event = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
    event.setU64(msg::kPeriodEvent, reinterpret_cast<uint64_t>(periodEvent_));
    send(&event);

    uint64_t view = 0;
    auto allocate = ControlMessage::make(GROUP_ASIO, ASIO_ALLOCATE_SHARED);
    allocate.setU32(msg::kMapRequest, 1);
    allocate.setU32(msg::kSharedSize, kBlockBytes);
    allocate.setU64(msg::kSharedKey, kKey);
    allocate.setU64(msg::kSharedViewPtr, reinterpret_cast<uint64_t>(&view));
    if (!NT_SUCCESS(send(&allocate)) || view == 0) {
        stop();
        return false;
    }
    block_ = reinterpret_cast<uint8_t*>(view);
    for (uint32_t i = 0; i < 4; ++i) {
        SharedRing* ring = LayOut(block_ + i * (sizeof(SharedRing) + kRingFrames * 4));
        (i < 2 ? capture_[i] : playback_[i - 2]) = ring;
        auto attach = ControlMessage::make(GROUP_ASIO, ASIO_SET_CHANNEL_RING);
        attach.setU32(msg::kRingDirection, i < 2 ? DIR_CAPTURE : DIR_PLAYBACK);
        attach.setU32(msg::kRingChannel, i % 2);
        attach.setU64(msg::kRingAddress, reinterpret_cast<uint64_t>(ring));
        attach.setU64(msg::kSharedKey, kKey);
        send(&attach);
    }

    // RouteMESH: hardware input 1 onto the ASIO client's capture channel 1.
    MixerState state{};
    auto get = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    get.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    send(&get);
    state.routes[CLIENT_INPUTS][0] = {1, 0, CLIENT_ASIO, 0, 0, 0, 0};
    state.routes[CLIENT_ASIO][0].captureRouted = 1;
    auto set = ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE);
    set.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    send(&set);

    auto run = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS);
    run.setU32(msg::kPlaybackMask, 0x3);
    run.setU32(msg::kCaptureMask, 0x3);
    run.setU32(msg::kRunFlag, 1);
    send(&run);
    running_ = true;
    thread_ = machine::Scheduler::current().spawn("asio buffer switch", [this] { bufferSwitchThread(); });
    return true;
}

// Each period: heartbeat, then everything captured goes out on the same channel.
void AsioLoopHost::bufferSwitchThread() {
    nt::ProcessScope in_host(process_);
    PVOID event = nullptr;
    ObReferenceObjectByHandle(periodEvent_, SYNCHRONIZE, *ExEventObjectType, UserMode, &event, nullptr);
    LARGE_INTEGER timeout;
    timeout.QuadPart = -100 * 10'000;  // 100 ms
    while (running_) {
        if (KeWaitForSingleObject(event, UserRequest, UserMode, FALSE, &timeout) != STATUS_SUCCESS) continue;
        ++stats_.periods;
        if (status_ != nullptr) status_->asioHeartbeat = 20;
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
    ObDereferenceObject(event);
}

void AsioLoopHost::stop() {
    if (running_) {
        running_ = false;
        machine::Scheduler::current().join(thread_);
    }
    if (device_ == nullptr) return;
    nt::ProcessScope in_host(process_);
    auto halt = ControlMessage::make(GROUP_ASIO, ASIO_SWITCH_CHANNELS);
    halt.setU32(msg::kPlaybackMask, 0x3);
    halt.setU32(msg::kCaptureMask, 0x3);
    send(&halt);
    auto release = ControlMessage::make(GROUP_ASIO, ASIO_ALLOCATE_SHARED);  // size 0: free
    release.setU64(msg::kSharedKey, kKey);
    send(&release);
    auto unmap = ControlMessage::make(GROUP_ASIO, ASIO_MAP_STATUS);
    send(&unmap);
    auto no_event = ControlMessage::make(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
    send(&no_event);
    if (periodEvent_ != nullptr) ZwClose(periodEvent_);
    nt::CloseHandle(device_);
    device_ = periodEvent_ = nullptr;
    status_ = nullptr;
    block_ = nullptr;
}

}  // namespace tools
