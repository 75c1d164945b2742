// The core driver loaded on a device object with a started core object, and an application
// process that has it open: what the core's fuzz targets drive. A verifier finding aborts, so
// the fuzzer keeps the input that caused it.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/driver.h"
#include "platform/machine/scheduler.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/root_bus.h"
#include "platform/nt/verifier.h"
#include "shared/control_message.h"
#include "shared/mixer_state.h"

namespace fuzz {

// Input bytes taken front to back; past the end every read gives 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t u8() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
    uint64_t u64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t{u8()} << (8 * i);
        return v;
    }
    size_t take(void* out, size_t bytes) {
        size_t n = std::min(bytes, size_ - at_);
        std::memcpy(out, data_ + at_, n);
        at_ += n;
        return n;
    }
    bool empty() const { return at_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// User memory of the application: one read-write page followed by a page that is not mapped, so
// a buffer placed near the end of the first runs off user memory.
class UserPages {
public:
    UserPages() {
        page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        base_ = static_cast<uint8_t*>(mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (base_ == MAP_FAILED) std::abort();
        munmap(base_ + page_, page_);
    }
    uint8_t* base() { return base_; }
    size_t size() const { return page_; }
    // A buffer of `bytes` ending `slack` bytes before the unmapped page (slack < bytes runs off it).
    uint8_t* endingAt(size_t bytes, size_t slack) { return base_ + page_ - std::min(bytes, page_) + std::min(slack, bytes); }

private:
    uint8_t* base_;
    size_t page_;
};

class CoreHarness {
public:
    CoreHarness() {
        nt::SetVerifierHandler([](const std::string& text) {
            std::fprintf(stderr, "verifier: %s\n", text.c_str());
            std::abort();
        });
        pdo_ = nt::CreateRootPdo("USB device");
        driver_ = nt::LoadDriver("Pellorp3DRV", core::DriverEntry);
        IoCreateDevice(driver_, sizeof(core::FdoExtension), nullptr, FILE_DEVICE_UNKNOWN, FILE_DEVICE_SECURE_OPEN, FALSE, &fdo_);
        core::InitializeFdoExtension(fdo_, IoAttachDeviceToDeviceStack(fdo_, pdo_), pdo_);
        ext_ = static_cast<core::FdoExtension*>(fdo_->DeviceExtension);
    }

    // Creates the core object (which loads the stored settings) and opens the device.
    bool start() {
        if (core::CreateCoreObject(ext_, &ext_->core) != STATUS_SUCCESS) return false;
        ext_->pnpState = core::PNP_STARTED;
        nt::ProcessScope in_app(app_);
        return nt::OpenDevice(fdo_, GENERIC_ALL, &handle_) == STATUS_SUCCESS;
    }

    void stop() {
        if (handle_ != nullptr) {
            nt::ProcessScope in_app(app_);
            nt::CloseHandle(handle_);
            handle_ = nullptr;
        }
        if (ext_->core != nullptr) core::DestroyCoreObject(ext_->core);
        ext_->core = nullptr;
    }

    NTSTATUS control(ULONG code, uint64_t in, ULONG in_bytes, uint64_t out, ULONG out_bytes) {
        nt::ProcessScope in_app(app_);
        ULONG_PTR information = 0;
        return nt::DeviceIoControl(handle_, code, in, in_bytes, out, out_bytes, &information);
    }

    // One mixer command carrying `state` after the message, through the control code as user
    // mode sends it; `state` is updated from the reply.
    NTSTATUS mixer(uint32_t command, pellor::MixerState* state) {
        pellor::StateMessage block{pellor::ControlMessage::make(pellor::GROUP_MIXER, command), *state};
        auto address = reinterpret_cast<uint64_t>(&block);
        NTSTATUS status = control(pellor::IOCTL_CORE_MESSAGE, address, sizeof block, address, sizeof block);
        if (NT_SUCCESS(status)) *state = block.state;
        return status;
    }

    core::FdoExtension* extension() { return ext_; }
    DEVICE_OBJECT* pdo() { return pdo_; }

private:
    machine::SimulatedScheduler sim_{1};
    nt::Process app_{"app"};
    DRIVER_OBJECT* driver_ = nullptr;
    DEVICE_OBJECT* pdo_ = nullptr;
    DEVICE_OBJECT* fdo_ = nullptr;
    core::FdoExtension* ext_ = nullptr;
    HANDLE handle_ = nullptr;
};

}  // namespace fuzz
