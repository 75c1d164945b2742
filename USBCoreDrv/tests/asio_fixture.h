// An ASIO host process next to the streaming fixture's endpoint client: it opens the core, maps
// the status block, allocates the shared block and lays out its mono rings as the ASIO driver
// does, and switches its channels.
#pragma once

#include <bit>
#include <cstring>
#include <vector>

#include "USBCoreDrv/tests/stream_fixture.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "shared/control_message.h"

namespace core {

class AsioHost {
public:
    explicit AsioHost(const char* name, nt::Account account = nt::Account::StandardUser) : process_(name, account) {}
    ~AsioHost() { close(); }

    // Opens the core device with this index among the present ones, as CreateFile would with
    // `access`; later requests go through it (use() picks another handle already open).
    NTSTATUS openWith(ACCESS_MASK access, size_t device = 0) {
        nt::ProcessScope in_host(process_);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
        if (device >= paths.size()) return STATUS_OBJECT_NAME_NOT_FOUND;
        HANDLE opened = nullptr;
        NTSTATUS status = nt::OpenInterface(paths[device], access, &opened);
        if (!NT_SUCCESS(status)) return status;
        handles_.push_back(opened);
        handle_ = opened;
        return status;
    }
    bool open() { return NT_SUCCESS(openWith(GENERIC_READ | GENERIC_WRITE)); }
    void use(size_t opened) { handle_ = handles_.at(opened); }
    // Closes the handle in use; the others stay open.
    void closeCurrent() {
        nt::ProcessScope in_host(process_);
        nt::CloseHandle(handle_);
        std::erase(handles_, handle_);
        handle_ = nullptr;
    }
    void close() {
        nt::ProcessScope in_host(process_);
        for (HANDLE handle : handles_) nt::CloseHandle(handle);
        handles_.clear();
        handle_ = nullptr;
    }

    NTSTATUS send(pellor::ControlMessage& m) {
        nt::ProcessScope in_host(process_);
        ULONG_PTR information;
        auto address = reinterpret_cast<uint64_t>(&m);
        return nt::DeviceIoControl(handle_, pellor::IOCTL_CORE_MESSAGE, address, sizeof m, address, sizeof m, &information);
    }

    // A state command with the state after the message, as the device access library sends it.
    NTSTATUS sendState(uint32_t command, pellor::MixerState* state) {
        pellor::StateMessage block{pellor::ControlMessage::make(pellor::GROUP_MIXER, command), *state};
        nt::ProcessScope in_host(process_);
        ULONG_PTR information;
        auto address = reinterpret_cast<uint64_t>(&block);
        NTSTATUS status = nt::DeviceIoControl(handle_, pellor::IOCTL_CORE_MESSAGE, address, sizeof block, address,
                                              sizeof block, &information);
        if (NT_SUCCESS(status)) *state = block.state;
        return status;
    }

    // The shared block's view in this process, or nullptr.
    NTSTATUS allocate(uint32_t bytes, uint64_t key, uint8_t** view) {
        auto m = pellor::ControlMessage::make(pellor::GROUP_ASIO, pellor::ASIO_ALLOCATE_SHARED);
        m.setU32(pellor::msg::kMapRequest, 1);
        m.setU32(pellor::msg::kSharedSize, bytes);
        m.setU64(pellor::msg::kSharedKey, key);
        m.setU64(pellor::msg::kSharedView, 0xDEAD);
        NTSTATUS status = send(m);
        *view = NT_SUCCESS(status) ? reinterpret_cast<uint8_t*>(m.u64(pellor::msg::kSharedView)) : nullptr;
        return status;
    }

    // A ring of `capacity` frames at `offset` in the view, laid out as the ASIO driver does.
    static pellor::SharedRing* layOutRing(uint8_t* view, size_t offset, uint32_t capacity) {
        auto* ring = reinterpret_cast<pellor::SharedRing*>(view + offset);
        *ring = pellor::SharedRing{capacity, 0, 0, 2 * capacity - 1, capacity - 1, 4, pellor::kSharedRingDataOffset, 0,
                                   reinterpret_cast<uint64_t>(view + offset + pellor::kSharedRingDataOffset)};
        return ring;
    }

    NTSTATUS attach(uint32_t direction, uint32_t channel, const void* ring, uint64_t key) {
        auto m = pellor::ControlMessage::make(pellor::GROUP_ASIO, pellor::ASIO_SET_CHANNEL_RING);
        m.setU32(pellor::msg::kRingDirection, direction);
        m.setU32(pellor::msg::kRingChannel, channel);
        m.setU64(pellor::msg::kRingAddress, reinterpret_cast<uint64_t>(ring));
        m.setU64(pellor::msg::kSharedKey, key);
        return send(m);
    }

    NTSTATUS switchChannels(uint32_t playback_mask, uint32_t capture_mask, bool run) {
        auto m = pellor::ControlMessage::make(pellor::GROUP_ASIO, pellor::ASIO_SWITCH_CHANNELS);
        m.setU32(pellor::msg::kPlaybackMask, playback_mask);
        m.setU32(pellor::msg::kCaptureMask, capture_mask);
        m.setU32(pellor::msg::kRunFlag, run ? 1 : 0);
        return send(m);
    }

    nt::Process& process() { return process_; }

private:
    nt::Process process_;
    std::vector<HANDLE> handles_;
    HANDLE handle_ = nullptr;
};

// Reads what a capture ring holds and hands each sample to `take`.
template <typename Take>
void DrainSharedRing(pellor::SharedRing* ring, Take take) {
    uint32_t write = std::atomic_ref<uint32_t>(ring->writeIndex).load(std::memory_order_acquire);
    auto* data = reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(ring) + ring->dataOffset);
    for (uint32_t r = ring->readIndex; r != write; r = (r + 1) & ring->indexMask) take(data[r & ring->slotMask]);
    std::atomic_ref<uint32_t>(ring->readIndex).store(write, std::memory_order_release);
}

}  // namespace core
