// pellor-realtime: runs the machine with the Pellor p3, both kernel drivers, the ASIO driver
// loaded through its registration by a host at 32 frames and 48000 Hz, and an application
// playing through "Speakers 1" via the audio engine; reports how late the USB frame clock and the
// ASIO buffer-switch thread woke, xruns and ring shortfalls, whether real-time priority was
// granted, and the memory (resident size, nonpaged pool per driver and tag) at the start and at
// the end of the run.
#include <windows.h>

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <optional>

#include "platform/device/pellor_p3.h"
#include "platform/device/ramp.h"
#include "platform/win32/user_process.h"
#include "shared/core_codes.h"
#include "system/pellor_system.h"
#include "tools/asio-host/asio_machine.h"
#include "tools/asio-host/host_session.h"
#include "tools/pellor-realtime/endpoint_application.h"
#include "tools/pellor-realtime/lateness.h"
#include "tools/pellor-realtime/machine_probes.h"

namespace {

constexpr int32_t kAsioPeriodFrames = 32;
constexpr double kAsioRateHz = 48000;
constexpr int64_t kSettleMs = 1000;  // streams started, rings filled, pool at its working size

enum class Priority { NotAsked, Refused, Granted };

const char* Text(Priority p) {
    return p == Priority::NotAsked ? "not asked (simulated time)" : p == Priority::Granted ? "granted (SCHED_FIFO)" : "refused";
}

bool CallerIsRealTime() {
    int policy = 0;
    sched_param param{};
    return pthread_getschedparam(pthread_self(), &policy, &param) == 0 && policy == SCHED_FIFO;
}

// What the real-time threads record. The frame thread writes frameClock, frameWokeNs and
// framePriority; the buffer-switch thread writes bufferSwitch, lastFrameSeenNs, switchPriority
// and hostInput. Both are read by the main thread once they stopped recording (measuring false,
// then a few frames).
struct Measurements {
    bool realtime = false;
    machine::Scheduler* scheduler = nullptr;
    std::atomic<bool> measuring{false};
    realtime::Lateness frameClock;
    realtime::Lateness bufferSwitch;
    std::atomic<int64_t> frameWokeNs{-1};  // machine time the frame thread last woke
    int64_t lastFrameSeenNs = -1;          // the frame wake-up the buffer-switch thread last measured from
    std::atomic<Priority> framePriority{Priority::NotAsked};
    std::atomic<Priority> switchPriority{Priority::NotAsked};
    pellor::device::RampChecker hostInput{0};  // the ramp of device input 1, in the host's input 1
};

// The frame thread stands for the controller's interrupt and its DPC, which run above every
// thread: the tool raises it to real time where the system grants it.
void OnFrameWake(void* context, machine::TimeNs late_ns) {
    auto* m = static_cast<Measurements*>(context);
    if (m->realtime && m->framePriority.load() == Priority::NotAsked)
        m->framePriority = m->scheduler->requestRealTime(true) ? Priority::Granted : Priority::Refused;
    if (!m->measuring.load(std::memory_order_relaxed)) return;
    m->frameClock.record(late_ns);
    m->frameWokeNs.store(m->scheduler->now(), std::memory_order_release);
}

// On the driver's buffer-switch thread: the host loops input 1 to output 1 and checks that
// input 1 carries the device's ramp unbroken (a ring that came up short breaks it). The first
// period after each frame wake-up measures how long after that wake-up the thread ran.
void OnPeriod(Measurements& m, const asio_tool::Period& p) {
    std::copy(p.inputs[0], p.inputs[0] + p.frames, p.outputs[0]);
    if (m.switchPriority.load(std::memory_order_relaxed) == Priority::NotAsked && m.realtime)
        m.switchPriority = CallerIsRealTime() ? Priority::Granted : Priority::Refused;
    if (!m.measuring.load(std::memory_order_relaxed)) return;
    for (int32_t i = 0; i < p.frames; ++i) m.hostInput.feed(p.inputs[0][i] >> 8);  // 24-bit samples, left-justified
    const int64_t woke = m.frameWokeNs.load(std::memory_order_acquire);
    if (woke >= 0 && woke != m.lastFrameSeenNs) {
        m.bufferSwitch.record(m.scheduler->now() - woke);
        m.lastFrameSeenNs = woke;
    }
}

void PrintLateness(const char* what, const realtime::Lateness& l) {
    auto us = [](int64_t ns) { return static_cast<double>(ns) / 1000.0; };
    std::printf("  %-26s %9llu wake-ups  p50 %8.1f us  p99 %8.1f us  p99.9 %8.1f us  max %9.1f us\n", what,
                static_cast<unsigned long long>(l.count()), us(l.percentileNs(0.50)), us(l.percentileNs(0.99)),
                us(l.percentileNs(0.999)), us(l.maxNs()));
}

struct Options {
    int64_t seconds = 600;
    bool simulated = false;
    uint64_t seed = 1;
};

int Run(const Options& options) {
    Measurements m;  // outlives the machine, whose threads call into it
    m.realtime = !options.simulated;
    pellor::PellorSystem pc(pellor::SystemOptions{options.seed, m.realtime});
    m.scheduler = &pc.scheduler();
    pc.withDevice([](pellor::device::PellorP3& device) { device.setInputGenerator(0, pellor::device::InputGenerator::ramp()); });
    pc.plug();
    asio_tool::AsioMachine asio(pc.machine());  // the ASIO driver's registration

    int result = 0;
    std::optional<realtime::EndpointApplication> application;
    {
        win32::UserProcess process("asio host");
        win32::UserProcess::Scope in_host(process);
        asio_tool::HostOptions host_options;
        host_options.bufferFrames = kAsioPeriodFrames;
        host_options.inputs.resize(pellor::kChannelsPerClient);
        host_options.outputs.resize(pellor::kChannelsPerClient);
        std::iota(host_options.inputs.begin(), host_options.inputs.end(), 0);
        std::iota(host_options.outputs.begin(), host_options.outputs.end(), 0);
        asio_tool::HostSession host(host_options);
        asio_host::AsioDriverEntry entry;
        std::string error;
        bool started = asio_tool::findDriver("", &entry) && host.open(entry, &error) && host.init(&error);
        if (started && host.capabilities().sampleRate != kAsioRateHz && host.driver()->setSampleRate(kAsioRateHz) != ASE_OK)
            error = "the driver refused 48000 Hz";
        started = started && error.empty() && host.start([&m](const asio_tool::Period& p) { OnPeriod(m, p); }, &error);
        if (!started) {
            std::fprintf(stderr, "pellor-realtime: the ASIO host could not start: %s\n", error.empty() ? "no driver registered" : error.c_str());
            result = 1;
        } else {
            // The application starts once the host has set the period, and plays past the end.
            application.emplace(pc.scheduler(), static_cast<double>(kSettleMs) / 1000 + static_cast<double>(options.seconds) + 1);
            pc.runFor(machine::Milliseconds(kSettleMs));
            const realtime::MemorySnapshot memory_start = realtime::TakeMemorySnapshot(pc.machine());
            pellor::device::StreamCounters device_start, device_end;
            pc.withDevice([&](pellor::device::PellorP3& device) { device_start = device.counters(); });
            const uint64_t periods_start = host.events().periods.load();
            realtime::ObserveFrameWakes(pc.machine(), OnFrameWake, &m);
            m.measuring = true;
            std::printf("Running %lld s of %s time (seed %llu): the ASIO driver at %d frames, %.0f Hz, %zu channels each way, "
                        "and an application on \"Speakers 1\"\n",
                        static_cast<long long>(options.seconds), m.realtime ? "real" : "simulated",
                        static_cast<unsigned long long>(options.seed), kAsioPeriodFrames, kAsioRateHz, host_options.inputs.size());
            std::fflush(stdout);
            for (int64_t s = 0; s < options.seconds; ++s) pc.runFor(machine::Seconds(1));
            m.measuring = false;
            realtime::ObserveFrameWakes(pc.machine(), nullptr, nullptr);
            pc.runFor(machine::Milliseconds(5));  // a frame or period that read the flag before it went
            const realtime::MemorySnapshot memory_end = realtime::TakeMemorySnapshot(pc.machine());
            pc.withDevice([&](pellor::device::PellorP3& device) { device_end = device.counters(); });
            const uint64_t periods = host.events().periods.load() - periods_start;
            host.stop();
            const realtime::PlayedTotals played = application->finish();

            std::printf("\nWake-up lateness\n");
            PrintLateness("USB frame clock", m.frameClock);
            PrintLateness("ASIO buffer-switch thread", m.bufferSwitch);
            std::printf("  (the buffer-switch thread from the frame thread's wake-up that signalled it: the frame's work and the\n"
                        "   core's period event included)\n");
            std::printf("  real-time priority: frame thread %s, buffer-switch thread %s\n", Text(m.framePriority.load()),
                        Text(m.switchPriority.load()));
            std::printf("\nXruns and shortfalls\n");
            std::printf("  device: ADC overruns %llu, DAC underruns %llu, DAC overruns %llu\n",
                        static_cast<unsigned long long>(device_end.adc_overruns.events - device_start.adc_overruns.events),
                        static_cast<unsigned long long>(device_end.dac_underruns.events - device_start.dac_underruns.events),
                        static_cast<unsigned long long>(device_end.dac_overruns.events - device_start.dac_overruns.events));
            std::printf("  ASIO host: %llu periods; input 1 ramp: %llu samples checked, %llu breaks (ring shortfalls)%s%s\n",
                        static_cast<unsigned long long>(periods), static_cast<unsigned long long>(m.hostInput.checked()),
                        static_cast<unsigned long long>(m.hostInput.errors()), m.hostInput.firstError().empty() ? "" : "; first: ",
                        m.hostInput.firstError().c_str());
            std::printf("  endpoint application: %llu frames played, %llu glitches, %llu streams failed%s%s\n",
                        static_cast<unsigned long long>(played.frames), static_cast<unsigned long long>(played.glitches),
                        static_cast<unsigned long long>(played.failures), played.firstError.empty() ? "" : "; first: ",
                        played.firstError.c_str());
            std::printf("\nMemory (the device, both kernel drivers, the ASIO driver and both streams running)\n");
            if (realtime::PrintMemory(memory_start, memory_end)) result = 2;
            if (played.frames == 0) result = 1;  // no endpoint stream ran beside the host
        }
    }
    pc.unplug();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"pellor-realtime: runs the Pellor p3 machine with the ASIO driver loaded by a host (32 frames, 48000 Hz,\n"
                 "every channel) and an application on \"Speakers 1\", and reports the USB frame clock's and the ASIO\n"
                 "buffer-switch thread's wake-up lateness (p50, p99, p99.9, max), xruns and ring shortfalls, whether\n"
                 "real-time priority was granted, and the resident size and each driver's nonpaged pool by tag at the\n"
                 "start and the end. Exits 1 when the host or the application could not stream, 2 when a driver's pool\n"
                 "grew over the run."};
    Options options;
    if (const char* seed = std::getenv("PELLOR_SEED"); seed != nullptr) options.seed = std::strtoull(seed, nullptr, 0);
    app.add_option("--seconds", options.seconds, "how long to measure, in machine seconds, after 1 s of settling (default 600)")
        ->check(CLI::Range(int64_t{1}, int64_t{86400}));
    app.add_flag("--simulated", options.simulated, "simulated time instead of real time (for memory over long runs)");
    app.add_option("--seed", options.seed, "seed of the machine's choices (replays a simulated run; default $PELLOR_SEED or 1)");
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
