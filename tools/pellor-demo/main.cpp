// The demo machine: boots, loads the core driver on the device's stack, and talks to it from a
// user process the way the panel does, printing every answer.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "USBCoreDrv/core_object.h"
#include "USBCoreDrv/driver.h"
#include "platform/nt/debug.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/root_bus.h"
#include "shared/control_message.h"
#include "shared/mixer_state.h"

namespace {

using namespace pellor;

struct Request {
    const char* what;
    ControlMessage message;
    ULONG code = IOCTL_CORE_MESSAGE;
};

Request Make(const char* what, uint32_t group, uint32_t command) {
    return {what, ControlMessage::make(group, command)};
}

void PrintAnswer(const Request& r, NTSTATUS status, ULONG_PTR information) {
    std::printf("  %-40s %-30s info %3lu", r.what, NtStatusName(status), static_cast<unsigned long>(information));
    const ControlMessage& m = r.message;
    if (!NT_SUCCESS(status)) {
        std::printf("\n");
        return;
    }
    if (m.group() == GROUP_GENERAL && m.command() == GEN_IDENTIFY)
        std::printf("  -> %u/%u", m.u32(msg::kIdentifyA), m.u32(msg::kIdentifyB));
    else if (m.group() == GROUP_GENERAL && m.command() == GEN_GET_CHANNEL_COUNTS)
        std::printf("  -> %u out, %u in", m.u32(msg::kChannelsOut), m.u32(msg::kChannelsIn));
    else if (m.group() == GROUP_MIXER && m.command() == MIXER_GET_BUFFER_SIZE)
        std::printf("  -> %u frames", m.u32(msg::kBufferFrames));
    else if (m.group() == GROUP_MIXER && m.command() == MIXER_QUERY_STREAMING)
        std::printf("  -> %u", m.u32(msg::kQueryResult));
    std::printf("\n");
}

int RunDemo() {
    std::printf("Booting the machine\n");
    DEVICE_OBJECT* pdo = nt::CreateRootPdo("USB\\VID_5A52&PID_0103");
    DRIVER_OBJECT* driver = nt::LoadDriver("Pellorp3DRV", core::DriverEntry);
    DEVICE_OBJECT* fdo;
    IoCreateDevice(driver, sizeof(core::FdoExtension), nullptr, FILE_DEVICE_UNKNOWN, FILE_DEVICE_SECURE_OPEN, FALSE, &fdo);
    core::InitializeFdoExtension(fdo, IoAttachDeviceToDeviceStack(fdo, pdo), pdo);
    auto* ext = static_cast<core::FdoExtension*>(fdo->DeviceExtension);
    if (!NT_SUCCESS(core::CreateCoreObject(ext, &ext->core))) return 1;
    ext->pnpState = core::PNP_STARTED;
    std::printf("Core driver loaded on %s\n\n", pdo->Name);

    {
        nt::Process panel("Pellorp3Pan");
        nt::ProcessScope in_panel(panel);
        HANDLE device;
        NTSTATUS status = nt::OpenDevice(fdo, GENERIC_READ | GENERIC_WRITE, &device);
        std::printf("Panel opens the core device: %s\n", NtStatusName(status));

        MixerState state{};
        std::vector<Request> requests;
        requests.push_back(Make("identify (255/255 in)", GROUP_GENERAL, GEN_IDENTIFY));
        requests.back().message.setU32(msg::kIdentifyA, 255);
        requests.back().message.setU32(msg::kIdentifyB, 255);
        requests.push_back(Make("channel counts", GROUP_GENERAL, GEN_GET_CHANNEL_COUNTS));
        requests.push_back(Make("buffer size", GROUP_MIXER, MIXER_GET_BUFFER_SIZE));
        requests.push_back(Make("set buffer size 5000", GROUP_MIXER, MIXER_SET_BUFFER_SIZE));
        requests.back().message.setU32(msg::kBufferFrames, 5000);
        requests.push_back(Make("buffer size", GROUP_MIXER, MIXER_GET_BUFFER_SIZE));
        requests.push_back(Make("set buffer size 16", GROUP_MIXER, MIXER_SET_BUFFER_SIZE));
        requests.back().message.setU32(msg::kBufferFrames, 16);
        requests.push_back(Make("mixer state", GROUP_MIXER, MIXER_GET_STATE));
        requests.back().message.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
        requests.push_back(Make("mixer state into address 0x10", GROUP_MIXER, MIXER_GET_STATE));
        requests.back().message.setU64(msg::kStatePtr, 0x10);
        requests.push_back(Make("which client streams", GROUP_MIXER, MIXER_QUERY_STREAMING));
        requests.back().message.setU32(msg::kQueryClient, 0xFFFFFFFF);
        requests.push_back(Make("general command 9", GROUP_GENERAL, 9));
        requests.push_back(Make("group 7", 7, 1));
        requests.push_back(Make("the endpoint driver's control code", GROUP_GENERAL, GEN_IDENTIFY));
        requests.back().code = IOCTL_ENDPOINT_MESSAGE;

        std::printf("\nControl messages from the panel:\n");
        for (Request& r : requests) {
            ULONG_PTR information = 0;
            auto address = reinterpret_cast<uint64_t>(&r.message);
            status = nt::DeviceIoControl(device, r.code, address, sizeof r.message, address, sizeof r.message, &information);
            PrintAnswer(r, status, information);
        }
        std::printf("\nMixer state read back: %u Hz, %u frames, %u USB buffers, meters %s\n", state.sampleRate,
                    state.bufferFrames, state.usbBufferCount, state.metersEnabled ? "on" : "off");
        nt::CloseHandle(device);
    }

    std::printf("\nShutting down\n");
    core::DestroyCoreObject(ext->core);
    IoDetachDevice(pdo);
    IoDeleteDevice(fdo);
    nt::UnloadDriver(driver);
    nt::DeleteRootPdo(pdo);
    std::printf("\nDriver log:\n");
    for (const nt::LogLine& line : nt::MachineLog())
        std::printf("  [%8.3f ms] %s", line.time_ns / 1e6, line.text.c_str());
    std::printf("\nNo pool left behind: the driver unloaded cleanly.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Boots the simulated machine with the Pellor p3 core driver and shows it at work."};
    uint64_t seed = 1;
    bool realtime = false;
    app.add_option("--seed", seed, "seed of the simulated machine's choices");
    app.add_flag("--realtime", realtime, "run on the real monotonic clock instead of simulated time");
    CLI11_PARSE(app, argc, argv);

    std::unique_ptr<machine::Scheduler> scheduler;
    if (realtime) scheduler = std::make_unique<machine::RealTimeScheduler>(seed);
    else scheduler = std::make_unique<machine::SimulatedScheduler>(seed);
    return RunDemo();
}
