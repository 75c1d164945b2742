// pellor-realtime: runs the machine with the Pellor p3, both kernel drivers, the ASIO driver
// loaded through its registration by a host at 32 frames and 48000 Hz, and an application
// playing through "Speakers 1" via the audio engine; reports how late the USB frame clock and the
// ASIO buffer-switch thread woke, xruns and ring shortfalls, whether real-time priority was
// granted, and the memory (resident size, nonpaged pool per driver and tag) at the start and at
// the end of the run.
#include <windows.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <optional>

#include "platform/device/pellor_p3.h"
#include "platform/device/ramp.h"
#include "platform/win32/machine_process.h"
#include "shared/core_codes.h"
#include "system/pellor_system.h"
#include "tests/asio-host/asio_machine.h"
#include "tests/asio-host/host_session.h"
#include "tools/common/progress.h"
#include "tools/common/stop_signal.h"
#include "tools/common/svg_plot.h"
#include "tools/pellor-realtime/endpoint_application.h"
#include "tools/pellor-realtime/lateness.h"
#include "tools/pellor-realtime/machine_probes.h"

namespace {

// The host runs the shortest period at the default rate.
constexpr int32_t kAsioPeriodFrames = static_cast<int32_t>(pellor::kBufferFramesMin);
constexpr double kAsioRateHz = pellor::kDefaultSampleRate;
constexpr int64_t kSettleMs = 1000;  // streams started, rings filled, pool at its working size

// "32 frames, 48000 Hz"
std::string HostShape() {
    return std::to_string(kAsioPeriodFrames) + " frames, " + std::to_string(pellor::kDefaultSampleRate) + " Hz";
}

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

constexpr int64_t kTopBucketNs = static_cast<int64_t>(realtime::Lateness::kBuckets - 1) * realtime::Lateness::kBucketNs;

// A percentile in microseconds; one in the histogram's last bucket is only known to be 100 ms
// or more, and is printed so.
std::string PercentileText(const realtime::Lateness& l, double fraction) {
    const int64_t ns = l.percentileNs(fraction);
    char text[32];
    if (ns > kTopBucketNs) std::snprintf(text, sizeof text, ">=%.0f us", static_cast<double>(kTopBucketNs) / 1000);
    else std::snprintf(text, sizeof text, "%.1f us", static_cast<double>(ns) / 1000);
    return text;
}

void PrintLateness(const char* what, const realtime::Lateness& l) {
    std::printf("  %-26s %9llu wake-ups  p50 %11s  p99 %11s  p99.9 %11s  max %9.1f us\n", what,
                static_cast<unsigned long long>(l.count()), PercentileText(l, 0.50).c_str(), PercentileText(l, 0.99).c_str(),
                PercentileText(l, 0.999).c_str(), static_cast<double>(l.maxNs()) / 1000);
}

// The histogram in bins of a fortieth of a decade of microseconds: (bin's lower edge in us,
// wake-ups) for every bin that holds any.
std::vector<std::pair<double, double>> LogBins(const realtime::Lateness& l) {
    std::vector<std::pair<double, double>> bins;
    for (size_t i = 0; i < realtime::Lateness::kBuckets; ++i) {
        if (l.bucket(i) == 0) continue;
        const double edge = std::pow(10.0, std::floor(40 * std::log10(static_cast<double>(i) + 1)) / 40);
        if (bins.empty() || bins.back().first != edge) bins.emplace_back(edge, 0);
        bins.back().second += l.bucket(i);
    }
    return bins;
}

nlohmann::json LatenessJson(const realtime::Lateness& l) {
    nlohmann::json histogram = nlohmann::json::array();
    for (const auto& [us, count] : LogBins(l)) histogram.push_back({{"fromUs", us}, {"wakeUps", count}});
    auto percentile = [&](double f) -> nlohmann::json {
        const int64_t ns = l.percentileNs(f);
        return ns > kTopBucketNs ? nlohmann::json{{"atLeastUs", kTopBucketNs / 1000}} : nlohmann::json{{"us", static_cast<double>(ns) / 1000.0}};
    };
    return {{"wakeUps", l.count()}, {"p50", percentile(0.5)}, {"p99", percentile(0.99)}, {"p999", percentile(0.999)},
            {"maxUs", static_cast<double>(l.maxNs()) / 1000.0}, {"histogram", histogram}};
}

// The device's xruns in one second of the run.
struct SecondXruns {
    uint64_t dacUnderruns = 0;
    uint64_t adcOverruns = 0;
    uint64_t dacOverruns = 0;
};

bool WritePlot(const std::string& path, const Measurements& m, const std::vector<SecondXruns>& timeline, std::string* error) {
    tools::PlotPanel lateness;
    lateness.title = "Wake-up lateness";
    lateness.xLabel = "microseconds late (the last bin: 100 ms or more)";
    lateness.yLabel = "wake-ups";
    lateness.logX = lateness.logY = true;
    lateness.series = {{"USB frame clock", "#2471a3", LogBins(m.frameClock), false},
                       {"ASIO buffer-switch thread (from the frame's wake-up)", "#c0392b", LogBins(m.bufferSwitch), false}};
    tools::PlotPanel xruns;
    xruns.title = "Device xruns over the run";
    xruns.xLabel = "seconds";
    xruns.yLabel = "xruns in that second";
    tools::PlotSeries under{"DAC underruns", "#c0392b", {}, true};
    tools::PlotSeries over{"ADC overruns", "#2471a3", {}, true};
    tools::PlotSeries dac_over{"DAC overruns", "#7d3c98", {}, true};
    for (size_t s = 0; s < timeline.size(); ++s) {
        const double at = static_cast<double>(s) + 0.5;
        under.points.emplace_back(at, static_cast<double>(timeline[s].dacUnderruns));
        over.points.emplace_back(at + 0.1, static_cast<double>(timeline[s].adcOverruns));
        dac_over.points.emplace_back(at + 0.2, static_cast<double>(timeline[s].dacOverruns));
    }
    xruns.series = {under, over, dac_over};
    return tools::WriteSvgPlot(path, "pellor-realtime: " + std::to_string(timeline.size()) + " s at " + HostShape(),
                               {lateness, xruns}, error);
}

struct Options {
    int64_t seconds = 600;
    bool simulated = false;
    uint64_t seed = 1;
    bool json = false;
    std::string plot;  // an SVG file; empty: none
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
            error = "the driver refused " + std::to_string(pellor::kDefaultSampleRate) + " Hz";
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
            if (!options.json)
                std::printf("Running %lld s of %s time (seed %llu): the ASIO driver at %d frames, %.0f Hz, %zu channels each way, "
                            "and an application on \"Speakers 1\"\n",
                            static_cast<long long>(options.seconds), m.realtime ? "real" : "simulated",
                            static_cast<unsigned long long>(options.seed), kAsioPeriodFrames, kAsioRateHz, host_options.inputs.size());
            std::fflush(stdout);
            std::vector<SecondXruns> timeline;
            {
                tools::Progress progress(static_cast<double>(options.seconds));
                pellor::device::StreamCounters last = device_start;
                for (int64_t s = 0; s < options.seconds && !tools::StopRequested(); ++s) {
                    pc.runFor(machine::Seconds(1));
                    pellor::device::StreamCounters now;
                    pc.withDevice([&](pellor::device::PellorP3& device) { now = device.counters(); });
                    timeline.push_back({now.dac_underruns.events - last.dac_underruns.events,
                                        now.adc_overruns.events - last.adc_overruns.events,
                                        now.dac_overruns.events - last.dac_overruns.events});
                    last = now;
                    progress.show(static_cast<double>(s + 1),
                                  "xruns so far: DAC underruns " + std::to_string(now.dac_underruns.events - device_start.dac_underruns.events) +
                                      ", ADC overruns " + std::to_string(now.adc_overruns.events - device_start.adc_overruns.events) +
                                      ", DAC overruns " + std::to_string(now.dac_overruns.events - device_start.dac_overruns.events));
                }
            }
            const bool interrupted = tools::StopRequested();
            m.measuring = false;
            realtime::ObserveFrameWakes(pc.machine(), nullptr, nullptr);
            pc.runFor(machine::Milliseconds(5));  // a frame or period that read the flag before it went
            const realtime::MemorySnapshot memory_end = realtime::TakeMemorySnapshot(pc.machine());
            pc.withDevice([&](pellor::device::PellorP3& device) { device_end = device.counters(); });
            const uint64_t periods = host.events().periods.load() - periods_start;
            host.stop();
            const realtime::PlayedTotals played = application->finish();

            const pellor::device::StreamCounters xruns{
                {device_end.adc_overruns.events - device_start.adc_overruns.events, device_end.adc_overruns.frames - device_start.adc_overruns.frames},
                {device_end.dac_underruns.events - device_start.dac_underruns.events, device_end.dac_underruns.frames - device_start.dac_underruns.frames},
                {device_end.dac_overruns.events - device_start.dac_overruns.events, device_end.dac_overruns.frames - device_start.dac_overruns.frames},
                0};
            const bool pool_grew = realtime::PoolGrew(memory_start, memory_end);
            if (options.json) {
                auto fifo = [](const pellor::device::FifoLoss& loss) { return nlohmann::json{{"events", loss.events}, {"frames", loss.frames}}; };
                const nlohmann::json out = {
                    {"seconds", timeline.size()}, {"secondsAsked", options.seconds}, {"interrupted", interrupted},
                    {"realtime", m.realtime}, {"seed", options.seed}, {"periodFrames", kAsioPeriodFrames}, {"sampleRate", kAsioRateHz},
                    {"lateness", {{"usbFrameClock", LatenessJson(m.frameClock)}, {"asioBufferSwitch", LatenessJson(m.bufferSwitch)}}},
                    {"realTimePriority", {{"frameThread", Text(m.framePriority.load())}, {"bufferSwitchThread", Text(m.switchPriority.load())}}},
                    {"device", {{"adcOverruns", fifo(xruns.adc_overruns)}, {"dacUnderruns", fifo(xruns.dac_underruns)},
                                {"dacOverruns", fifo(xruns.dac_overruns)}}},
                    {"asioHost", {{"periods", periods}, {"rampSamplesChecked", m.hostInput.checked()}, {"ringShortfalls", m.hostInput.errors()}}},
                    {"endpointApplication", {{"framesPlayed", played.frames}, {"glitches", played.glitches},
                                             {"streamsFailed", played.failures}, {"firstError", played.firstError}}},
                    {"poolGrew", pool_grew}};
                std::printf("%s\n", out.dump(2).c_str());
            } else {
                if (interrupted) std::printf("\nInterrupted after %zu s; the figures cover those.\n", timeline.size());
                std::printf("\nWake-up lateness\n");
                PrintLateness("USB frame clock", m.frameClock);
                PrintLateness("ASIO buffer-switch thread", m.bufferSwitch);
                std::printf("  (the buffer-switch thread from the frame thread's wake-up that signalled it: the frame's work and the\n"
                            "   core's period event included)\n");
                std::printf("  real-time priority: frame thread %s, buffer-switch thread %s\n", Text(m.framePriority.load()),
                            Text(m.switchPriority.load()));
                std::printf("\nXruns and shortfalls (the device's converters run on their own clock: a late frame wake-up costs samples)\n");
                std::printf("  device: ADC overruns %llu (%llu frames lost), DAC underruns %llu (%llu frames of silence), DAC overruns %llu\n",
                            static_cast<unsigned long long>(xruns.adc_overruns.events), static_cast<unsigned long long>(xruns.adc_overruns.frames),
                            static_cast<unsigned long long>(xruns.dac_underruns.events), static_cast<unsigned long long>(xruns.dac_underruns.frames),
                            static_cast<unsigned long long>(xruns.dac_overruns.events));
                std::printf("  ASIO host: %llu periods; input 1 ramp: %llu samples checked, %llu breaks (ring shortfalls)%s%s\n",
                            static_cast<unsigned long long>(periods), static_cast<unsigned long long>(m.hostInput.checked()),
                            static_cast<unsigned long long>(m.hostInput.errors()), m.hostInput.firstError().empty() ? "" : "; first: ",
                            m.hostInput.firstError().c_str());
                std::printf("  endpoint application: %llu frames played, %llu glitches, %llu streams failed%s%s\n",
                            static_cast<unsigned long long>(played.frames), static_cast<unsigned long long>(played.glitches),
                            static_cast<unsigned long long>(played.failures), played.firstError.empty() ? "" : "; first: ",
                            played.firstError.c_str());
                std::printf("\nMemory (the device, both kernel drivers, the ASIO driver and both streams running)\n");
                realtime::PrintMemory(memory_start, memory_end);
            }
            if (!options.plot.empty()) {
                std::string plot_error;
                if (!WritePlot(options.plot, m, timeline, &plot_error)) {
                    std::fprintf(stderr, "pellor-realtime: %s\n", plot_error.c_str());
                    result = 1;
                } else if (!options.json) {
                    std::printf("\nPlot of the lateness distributions and the xrun timeline: %s\n", options.plot.c_str());
                }
            }
            if (pool_grew) {
                std::fprintf(stderr, "pellor-realtime: a driver's nonpaged pool grew over the run\n");
                result = 2;
            }
            if (played.frames == 0) {
                std::fprintf(stderr, "pellor-realtime: no endpoint stream ran beside the host\n");
                result = 1;
            } else if (played.failures != 0) {
                std::fprintf(stderr, "pellor-realtime: %llu of the application's streams failed; the first: %s\n",
                             static_cast<unsigned long long>(played.failures), played.firstError.c_str());
                result = std::max(result, 1);
            }
        }
    }
    pc.unplug();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App app{"pellor-realtime: runs the Pellor p3 machine with the ASIO driver loaded by a host (" + HostShape() + ",\n"
                 "every channel) and an application on \"Speakers 1\", and reports the USB frame clock's and the ASIO\n"
                 "buffer-switch thread's wake-up lateness (p50, p99, p99.9, max), the device's xruns (its converters keep\n"
                 "their own time: a late frame wake-up costs samples), ring shortfalls, whether real-time priority was\n"
                 "granted, and the resident size and each driver's nonpaged pool by tag at the start and the end.\n"
                 "Shows progress on a terminal; Ctrl-C ends the run early and reports what was measured. Exits 1 when the\n"
                 "host or the application could not stream or a stream failed, 2 when a driver's pool grew over the run."};
    Options options;
    if (const char* seed = std::getenv("PELLOR_SEED"); seed != nullptr) options.seed = std::strtoull(seed, nullptr, 0);
    app.add_option("--seconds", options.seconds, "how long to measure, in machine seconds, after 1 s of settling (1..86400, default 600)")
        ->check(CLI::Range(int64_t{1}, int64_t{86400}));
    app.add_flag("--simulated", options.simulated, "simulated time instead of real time (for memory over long runs)");
    app.add_option("--seed", options.seed, "seed of the machine's choices (replays a simulated run; default $PELLOR_SEED or 1)");
    app.add_flag("--json", options.json, "print the figures as JSON (the lateness histograms included)");
    app.add_option("--plot", options.plot, "write an SVG plot of the lateness distributions and the xrun timeline to this file");
    CLI11_PARSE(app, argc, argv);
    tools::CatchStopSignals();
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellor-realtime: %s\n", e.what());
        return 1;
    }
}
