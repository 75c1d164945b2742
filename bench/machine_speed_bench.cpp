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

#include "devaccess/core_device_set.h"
#include "platform/win32/machine_process.h"
#include "shared/mixer_state.h"
#include "system/pellor_system.h"
#include "tests/asio-loop/asio_loop_host.h"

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
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {usage.ru_nvcsw + usage.ru_nivcsw, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Sets the core's rate and period the way the panel does: read the state, change it, write it.
bool SetRate(uint32_t rate_hz, uint32_t period_frames) {
    win32::UserProcess panel("bench panel");
    win32::UserProcess::Scope in_panel(panel);
    CoreDeviceSet devices;
    if (devices.openAll() <= 0) return false;
    MixerState state{};
    bool ok = devices.getMixerState(&state);
    state.sampleRate = rate_hz;
    state.bufferFrames = period_frames;
    ok = ok && devices.setMixerState(state);
    devices.closeAll();
    return ok;
}

// Runs the machine for kSpan per iteration and reports simulated seconds per wall second and
// per CPU second of the whole process (the steadier figure on a shared machine).
void Measure(benchmark::State& state, PellorSystem& pc) {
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

// The product on the machine with the device plugged in.
struct PluggedMachine {
    PluggedMachine() : pc(SystemOptions{7, false, "", 1, true, nullptr}) { pc.plug(); }
    ~PluggedMachine() { pc.unplug(); }
    PellorSystem pc;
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
