// How fast the whole simulated machine runs, as simulated seconds per wall second, each case
// measured over the same simulated span in one run:
//  - Idle: the device plugged in with both drivers loaded and nothing streaming.
//  - FullDuplex48k: an ASIO-style host looping capture to playback, woken every 256 frames at
//    48000 Hz.
//  - AsioStyle192k32: the same host at 192000 Hz, woken every 32 frames.
//  - MillisecondTicker: the scheduler alone, one thread sleeping 1 ms at a time (the cost of a
//    bare hand-over and time jump).
// Each also reports the OS context switches of the process per simulated second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <map>

#include "USBCoreDrv/pnp/driver.h"
#include "WaveRTDrv/driver.h"
#include "platform/pc/machine.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "shared/control_message.h"
#include "shared/core_link.h"
#include "shared/mixer_state.h"
#include "tools/asio-loop/asio_loop_host.h"

namespace {

using namespace pellor;

constexpr machine::TimeNs kSpan = machine::Seconds(1);  // simulated time per iteration

// The process's OS context switches and CPU seconds, over all its threads.
struct ProcessUsage {
    int64_t switches;
    double cpu_s;
};
ProcessUsage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {usage.ru_nvcsw + usage.ru_nivcsw, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Sets the core's rate and period the way the panel does: read the state, change it, write it.
bool SetRate(uint32_t rate_hz, uint32_t period_frames) {
    nt::Process panel("bench panel");
    nt::ProcessScope in_panel(panel);
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
    HANDLE device = nullptr;
    if (paths.empty() || !NT_SUCCESS(nt::OpenInterface(paths[0], GENERIC_ALL, &device))) return false;
    MixerState state{};
    ULONG_PTR information;
    auto send = [&](ControlMessage& message) {
        auto address = reinterpret_cast<uint64_t>(&message);
        return nt::DeviceIoControl(device, IOCTL_CORE_MESSAGE, address, ControlMessage::kSize, address,
                                   ControlMessage::kSize, &information);
    };
    auto get = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    get.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    bool ok = NT_SUCCESS(send(get));
    state.sampleRate = rate_hz;
    state.bufferFrames = period_frames;
    auto set = ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE);
    set.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    ok = ok && NT_SUCCESS(send(set));
    nt::CloseHandle(device);
    return ok;
}

// Runs the machine for kSpan per iteration and reports simulated seconds per wall second and
// per CPU second of the whole process (the steadier figure on a shared machine).
void Measure(benchmark::State& state, machine::Machine& pc) {
    double wall_s = 0;
    double cpu_s = 0;
    int64_t switches = 0;
    for (auto _ : state) {
        ProcessUsage before = Usage();
        auto start = std::chrono::steady_clock::now();
        pc.scheduler().runFor(kSpan);
        wall_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ProcessUsage after = Usage();
        cpu_s += after.cpu_s - before.cpu_s;
        switches += after.switches - before.switches;
    }
    double simulated_s = static_cast<double>(state.iterations()) * kSpan / 1e9;
    state.counters["simulated_per_wall"] = simulated_s / wall_s;
    state.counters["simulated_per_cpu"] = simulated_s / cpu_s;
    state.counters["os_switches_per_simulated_s"] = static_cast<double>(switches) / simulated_s;
}

struct PluggedMachine {
    PluggedMachine() : pc(machine::MachineOptions{7, false, ""}) {
        pc.installDriver("USB\\VID_5A52&PID_0103", "Pellorp3DRV", core::DriverEntry);
        pc.installDriver(kChildHardwareId, "Pellorp3WdmRt", wavert::DriverEntry);
        pc.plug();
    }
    ~PluggedMachine() { pc.unplug(); }
    machine::Machine pc;
};

void Idle(benchmark::State& state) {
    PluggedMachine plugged;
    Measure(state, plugged.pc);
}
BENCHMARK(Idle)->Unit(benchmark::kMillisecond)->Iterations(5);

void LoopingHost(benchmark::State& state, uint32_t rate_hz, uint32_t period_frames) {
    PluggedMachine plugged;
    tools::AsioLoopHost host;
    if (!SetRate(rate_hz, period_frames) || !host.start()) {
        state.SkipWithError("the host could not start");
        return;
    }
    Measure(state, plugged.pc);
    state.counters["periods"] = static_cast<double>(host.stats().periods);
    host.stop();
}

void FullDuplex48k(benchmark::State& state) { LoopingHost(state, 48000, 256); }
BENCHMARK(FullDuplex48k)->Unit(benchmark::kMillisecond)->Iterations(5);

void AsioStyle192k32(benchmark::State& state) { LoopingHost(state, 192000, 32); }
BENCHMARK(AsioStyle192k32)->Unit(benchmark::kMillisecond)->Iterations(3);

void MillisecondTicker(benchmark::State& state) {
    machine::SimulatedScheduler sim(7);
    double wall_s = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto ticker = sim.spawn("ticker", [&] {
            machine::TimeNs end = sim.now() + machine::Seconds(10);
            while (sim.now() < end) sim.sleepFor(machine::Milliseconds(1));
        });
        sim.join(ticker);
        wall_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["simulated_per_wall"] = 10.0 * static_cast<double>(state.iterations()) / wall_s;
}
BENCHMARK(MillisecondTicker)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
