// Runs the machine with the Pellor p3, both drivers, an ASIO-style host at 32 frames and 48 kHz
// and an application playing through an endpoint, and reports how late the USB frame clock and
// the host's buffer-switch thread woke, the xruns and ring shortfalls, whether real-time
// priority was granted, and the memory: the process's resident size and the nonpaged pool each
// driver holds, by tag, at the start and at the end of the run.
#include <CLI/CLI.hpp>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "USBCoreDrv/pnp/driver.h"
#include "WaveRTDrv/driver.h"
#include "WaveRTDrv/endpoint_names.h"
#include "platform/audioengine/play_and_record.h"
#include "platform/machine/machine.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/usb/host_controller.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/core_link.h"
#include "tools/asio-loop/asio_loop_host.h"
#include "tools/pellor-realtime/lateness.h"

namespace {

using namespace pellor;

constexpr uint32_t kAsioPeriodFrames = 32;

// SCHED_FIFO for the calling thread where the system grants it; the thread carries on at its
// normal priority otherwise.
bool RequestRealTimePriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

// What the two real-time threads record; each field has one writer, read after it stopped.
struct Measurements {
    realtime::Lateness frameClock;      // frame thread, after each frame's end
    realtime::Lateness bufferSwitch;    // buffer-switch thread, after the frame thread woke before it
    std::atomic<int64_t> frameWokeNs{-1};  // when the frame thread last woke (machine time); -1: not measuring
    int frameThreadRealTime = -1;       // -1: not asked (simulated time), 0: refused, 1: granted
    int bufferSwitchRealTime = -1;
    bool realtime = false;
    machine::Scheduler* scheduler = nullptr;
};

void OnFrameWake(void* context, machine::TimeNs late_ns) {
    auto* m = static_cast<Measurements*>(context);
    if (m->realtime && m->frameThreadRealTime < 0) m->frameThreadRealTime = RequestRealTimePriority() ? 1 : 0;
    m->frameClock.record(late_ns);
    m->frameWokeNs.store(m->scheduler->now(), std::memory_order_release);
}

uint64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;  // kB
    return 0;
}

// The driver objects of the core (on the USB device) and of the endpoint driver (on the core's
// child), found through the device stacks as a kernel debugger would.
struct Drivers {
    DRIVER_OBJECT* core = nullptr;
    DRIVER_OBJECT* endpoint = nullptr;
};

Drivers FindDrivers(machine::Machine& pc) {
    Drivers drivers;
    DEVICE_OBJECT* pdo = pc.devicePdo();
    if (pdo == nullptr || pdo->AttachedDevice == nullptr) return drivers;
    drivers.core = pdo->AttachedDevice->DriverObject;
    for (DEVICE_OBJECT* d = drivers.core->DeviceObject; d != nullptr; d = d->NextDevice)
        if (d->AttachedDevice != nullptr && d->AttachedDevice->DriverObject != drivers.core)
            drivers.endpoint = d->AttachedDevice->DriverObject;
    return drivers;
}

using PoolByTag = std::map<std::string, std::pair<uint64_t, uint64_t>>;  // tag: blocks, bytes

PoolByTag PoolOf(const DRIVER_OBJECT* driver) {
    PoolByTag pool;
    if (driver == nullptr) return pool;
    for (const nt::PoolBlock& block : nt::PoolHeldBy(driver)) {
        auto& [blocks, bytes] = pool[nt::TagText(block.tag)];
        ++blocks;
        bytes += block.bytes;
    }
    return pool;
}

void PrintPool(const char* driver, const PoolByTag& start, const PoolByTag& end) {
    std::printf("  %s nonpaged pool by tag (start -> end):\n", driver);
    PoolByTag tags = start;
    tags.insert(end.begin(), end.end());
    for (const auto& [tag, ignored] : tags) {
        auto at = [&](const PoolByTag& pool) { return pool.count(tag) ? pool.at(tag) : std::pair<uint64_t, uint64_t>{}; };
        auto [b0, s0] = at(start);
        auto [b1, s1] = at(end);
        std::printf("    %s  %4llu blocks %10llu bytes -> %4llu blocks %10llu bytes%s\n", tag.c_str(),
                    static_cast<unsigned long long>(b0), static_cast<unsigned long long>(s0), static_cast<unsigned long long>(b1),
                    static_cast<unsigned long long>(s1), s1 > s0 || b1 > b0 ? "  GREW" : "");
    }
}

void PrintLateness(const char* what, const realtime::Lateness& l) {
    auto us = [](int64_t ns) { return static_cast<double>(ns) / 1000.0; };
    std::printf("  %-28s %9llu wake-ups  p50 %8.1f us  p99 %8.1f us  p99.9 %8.1f us  max %9.1f us\n", what,
                static_cast<unsigned long long>(l.count()), us(l.percentileNs(0.50)), us(l.percentileNs(0.99)),
                us(l.percentileNs(0.999)), us(l.maxNs()));
}

const char* Granted(int state) { return state < 0 ? "not asked (simulated time)" : state == 1 ? "granted" : "refused"; }

// The buffer size, as the panel sets it.
bool SetBufferFrames(uint32_t frames) {
    nt::Process panel("Pellorp3Pan");
    nt::ProcessScope in_panel(panel);
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    HANDLE device;
    if (paths.empty() || !NT_SUCCESS(nt::OpenInterface(paths[0], GENERIC_READ | GENERIC_WRITE, &device))) return false;
    ControlMessage set = ControlMessage::make(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
    set.setU32(msg::kBufferFrames, frames);
    ULONG_PTR information = 0;
    auto address = reinterpret_cast<uint64_t>(&set);
    NTSTATUS status = nt::DeviceIoControl(device, IOCTL_CORE_MESSAGE, address, sizeof set, address, sizeof set, &information);
    nt::CloseHandle(device);
    return NT_SUCCESS(status);
}

int Run(const machine::MachineOptions& options, int64_t seconds) {
    Measurements m;  // outlives the machine, whose threads call into it
    m.realtime = options.realtime;
    machine::Machine pc(options);
    m.scheduler = &pc.scheduler();
    pc.installDriver("USB\\VID_5A52&PID_0103", "Pellorp3DRV", core::DriverEntry);
    pc.installDriver(kChildHardwareId, "Pellorp3WdmRt", wavert::DriverEntry);
    wavert::RegisterEndpointNames();
    pc.plug();
    Drivers drivers = FindDrivers(pc);
    if (drivers.core == nullptr || !SetBufferFrames(kAsioPeriodFrames)) {
        std::fprintf(stderr, "pellor-realtime: the core driver did not start\n");
        return 1;
    }

    tools::AsioLoopHost host;
    host.setPeriodObserver([&m] {
        if (m.realtime && m.bufferSwitchRealTime < 0) m.bufferSwitchRealTime = RequestRealTimePriority() ? 1 : 0;
        int64_t frame_woke_ns = m.frameWokeNs.load(std::memory_order_acquire);
        if (frame_woke_ns >= 0) m.bufferSwitch.record(m.scheduler->now() - frame_woke_ns);
    });
    if (!host.start()) {
        std::fprintf(stderr, "pellor-realtime: the ASIO-style host could not start\n");
        return 1;
    }
    audioengine::PlayAndRecordResult played;
    auto application = pc.scheduler().spawn("endpoint application", [&] {
        audioengine::PlayAndRecordRequest request;
        request.seconds = static_cast<double>(std::min<int64_t>(seconds + 1, 3600));  // still streaming at the end
        played = audioengine::PlayAndRecord(request);
    });
    // A second to settle: streams started, rings filled, pool at its working size.
    pc.scheduler().runFor(machine::Seconds(1));
    const uint64_t resident_start = ResidentBytes();
    const PoolByTag core_start = PoolOf(drivers.core), endpoint_start = PoolOf(drivers.endpoint);
    const auto device_start = pc.device().counters();
    pc.hostController().setFrameWakeObserver(OnFrameWake, &m);

    std::printf("Running %lld s of %s time: ASIO-style host at %u frames, 48000 Hz, and an application on \"Speakers 1\"\n",
                static_cast<long long>(seconds), options.realtime ? "real" : "simulated", kAsioPeriodFrames);
    std::fflush(stdout);
    for (int64_t s = 1; s < seconds; ++s) pc.scheduler().runFor(machine::Seconds(1));

    pc.hostController().setFrameWakeObserver(nullptr, nullptr);
    pc.scheduler().runFor(machine::Milliseconds(5));  // a frame that read the observer before it went
    m.frameWokeNs.store(-1, std::memory_order_release);
    const uint64_t resident_end = ResidentBytes();
    const PoolByTag core_end = PoolOf(drivers.core), endpoint_end = PoolOf(drivers.endpoint);
    const auto device_end = pc.device().counters();
    host.stop();
    pc.scheduler().join(application);
    const tools::AsioLoopStats& asio = host.stats();

    std::printf("\nWake-up lateness\n");
    PrintLateness("USB frame clock", m.frameClock);
    PrintLateness("ASIO buffer-switch thread", m.bufferSwitch);
    std::printf("  (the buffer-switch thread is measured from the frame thread's wake-up that signalled it)\n");
    std::printf("  real-time priority: frame thread %s, buffer-switch thread %s\n", Granted(m.frameThreadRealTime),
                Granted(m.bufferSwitchRealTime));
    std::printf("\nXruns and shortfalls\n");
    std::printf("  device: ADC overruns %llu, DAC underruns %llu, DAC overruns %llu\n",
                static_cast<unsigned long long>(device_end.adc_overruns.events - device_start.adc_overruns.events),
                static_cast<unsigned long long>(device_end.dac_underruns.events - device_start.dac_underruns.events),
                static_cast<unsigned long long>(device_end.dac_overruns.events - device_start.dac_overruns.events));
    std::printf("  ASIO host: %llu periods, woken with less than a period captured %llu times\n",
                static_cast<unsigned long long>(asio.periods), static_cast<unsigned long long>(asio.captureShortfalls));
    std::printf("  endpoint application: %llu frames played, %llu glitches%s%s\n",
                static_cast<unsigned long long>(played.playback.frames), static_cast<unsigned long long>(played.playback.glitches),
                played.error.empty() ? "" : ", error: ", played.error.c_str());
    std::printf("\nMemory\n");
    std::printf("  resident size: %.1f MiB -> %.1f MiB\n", resident_start / 1048576.0, resident_end / 1048576.0);
    PrintPool("Pellorp3DRV", core_start, core_end);
    PrintPool("Pellorp3WdmRt", endpoint_start, endpoint_end);
    pc.unplug();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the Pellor p3 machine with an ASIO-style host (32 frames, 48 kHz) and an endpoint stream, and\n"
                 "reports wake-up lateness, xruns, real-time priority and memory."};
    machine::MachineOptions options;
    options.realtime = true;
    int64_t seconds = 600;
    bool simulated = false;
    app.add_option("--seconds", seconds, "how long to run, in machine seconds (default 600)")->check(CLI::Range(2, 3599));
    app.add_flag("--simulated", simulated, "simulated time instead of real time (for memory over long runs)");
    app.add_option("--seed", options.seed, "seed of the machine's choices");
    CLI11_PARSE(app, argc, argv);
    options.realtime = !simulated;
    return Run(options, seconds);
}
