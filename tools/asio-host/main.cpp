// asio-host: a test host for ASIO drivers on the machine. Every command boots the machine with
// the Pellor p3 plugged in and the drivers installed and starts a host process on it, or with
// --attach runs as a process of a running machine; then it drives the driver it finds in the
// registry the way the hosts users run do.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "shared/core_codes.h"
#include "tests/asio-host/host_session.h"
#include "tests/asio-host/measurements.h"
#include "tools/asio-host/host_place.h"
#include "tools/asio-host/wav_io.h"
#include "tools/common/progress.h"
#include "tools/common/service_socket.h"
#include "tools/common/stop_signal.h"
#include "tools/common/svg_plot.h"

namespace {

using namespace asio_tool;

struct Common {
    MachineSetup machine;
    std::string attach;  // the machine's socket; empty: boot a machine of its own
    std::string driver;  // name; empty: the first registered
    HostOptions host;
    bool noTimeInfo = false;
    bool json = false;
    uint32_t usbBuffers = 0;  // 0: leave the core's
    uint32_t rate = 0;        // 0: leave the core's
};

void Fail(const std::string& sentence) { std::fprintf(stderr, "asio-host: %s\n", sentence.c_str()); }

void PrintJson(const nlohmann::json& out) { std::printf("%s\n", out.dump(2).c_str()); }

void AddCommon(CLI::App* command, Common& common) {
    CLI::Option* attach = command->add_flag("--attach{" + tools::DefaultServiceSocket() + "}", common.attach,
                                            "run on the running machine serving SOCKET (--attach=SOCKET; default " +
                                                tools::DefaultServiceSocket() + ") instead of booting one");
    command->add_option("--seed", common.machine.seed, "seed of the simulated machine (replays a run)")->excludes(attach);
    command->add_flag("--realtime", common.machine.realtime, "run the machine in real time")->excludes(attach);
    command->add_option("--driver", common.driver, "driver name as registered (default: the first)");
    command->add_option("--period", common.host.bufferFrames,
                        "buffer size in frames, within the driver's range (default: the driver's preferred)")
        ->check(CLI::Range(1, 1 << 20));
    command->add_option("--usb-buffers", common.usbBuffers,
                        "USB buffers the core keeps in flight (" + std::to_string(pellor::kUsbBufferCountMin) + ".." +
                            std::to_string(pellor::kUsbBufferCountMax) + ")")
        ->check(CLI::Range(pellor::kUsbBufferCountMin, pellor::kUsbBufferCountMax));
    const std::vector<uint32_t> rates(std::begin(pellor::kSampleRateTable), std::end(pellor::kSampleRateTable));
    command->add_option("--rate", common.rate, "sample rate the panel sets before the host starts, Hz")->check(CLI::IsMember(rates));
    command->add_flag("--no-time-info", common.noTimeInfo, "answer kAsioSupportsTimeInfo with 0 (bufferSwitch)");
    command->add_flag("--json", common.json, "print the figures as JSON");
}

// The sizes the driver accepts, in words, as ASIO describes them (granularity -1: powers of two).
std::string AllowedSizes(const Capabilities& c) {
    std::string text = std::to_string(c.minSize) + ".." + std::to_string(c.maxSize) + " frames";
    if (c.granularity == -1) text += ", powers of two";
    else if (c.granularity > 0 && c.minSize != c.maxSize) text += " in steps of " + std::to_string(c.granularity);
    return text;
}

bool SizeAllowed(const Capabilities& c, int32_t frames) {
    if (frames < c.minSize || frames > c.maxSize) return false;
    if (c.granularity == -1) return std::has_single_bit(static_cast<uint32_t>(frames));
    return c.granularity <= 0 || (frames - c.minSize) % c.granularity == 0;
}

// The machine booted or attached to; nullptr (the reason told) when the machine refuses.
std::unique_ptr<HostPlace> OpenPlace(const Common& common) {
    if (common.attach.empty()) return BootMachine(common.machine);
    std::string error;
    auto place = AttachToMachine(common.attach, &error);
    if (!place) Fail(error);
    return place;
}

// The place, with a session whose driver is initialised.
struct Host {
    Host(std::unique_ptr<HostPlace> at, const HostOptions& options) : place(std::move(at)), session(options) {}
    std::unique_ptr<HostPlace> place;  // before the session, which runs in it
    HostSession session;
    DeviceBench& bench() { return place->bench(); }
};

std::unique_ptr<Host> OpenHost(Common& common) {
    const int32_t period = common.host.bufferFrames;
    auto place = OpenPlace(common);
    if (!place) return nullptr;
    common.host.timeInfo = !common.noTimeInfo;
    auto host = std::make_unique<Host>(std::move(place), common.host);
    const bool schedule = common.usbBuffers != 0 || common.rate != 0;
    if (schedule && !host->place->setCoreSchedule(common.rate != 0 ? common.rate : pellor::kDefaultSampleRate,
                                    common.usbBuffers != 0 ? common.usbBuffers : pellor::kUsbBufferCountDefault)) {
        Fail("the core cannot be reached to set the rate and USB buffers");
        return nullptr;
    }
    asio_host::AsioDriverEntry entry;
    if (!findDriver(common.driver, &entry)) {
        Fail(common.driver.empty() ? "no ASIO driver is registered" : "no ASIO driver \"" + common.driver + "\" is registered");
        return nullptr;
    }
    std::string error;
    if (!host->session.open(entry, &error) || !host->session.init(&error)) {
        Fail(error);
        return nullptr;
    }
    const Capabilities& c = host->session.capabilities();
    if (common.rate != 0 && c.sampleRate != common.rate) {
        Fail("the driver runs at " + std::to_string(static_cast<long>(c.sampleRate)) + " Hz, not the " + std::to_string(common.rate) +
             " Hz asked for");
        return nullptr;
    }
    // The driver's sizes are known once it is initialised; buffers are made at the start.
    if (period != 0 && !SizeAllowed(c, period)) {
        Fail("--period " + std::to_string(period) + " is not a size the driver accepts: " + AllowedSizes(c));
        return nullptr;
    }
    return host;
}

// Checks the channels asked for against the driver's, 1-based in the options.
bool ChooseChannels(const std::vector<int32_t>& asked, int32_t available, const char* what, std::vector<int32_t>* chosen) {
    chosen->clear();
    for (int32_t c : asked) {
        if (c < 1 || c > available) {
            Fail(std::string("--channels ") + std::to_string(c) + ": the driver has " + what + " 1.." + std::to_string(available));
            return false;
        }
        chosen->push_back(c - 1);
    }
    return true;
}

int List(Common& common) {
    const auto place = OpenPlace(common);
    if (!place) return 1;
    nlohmann::json out = nlohmann::json::array();
    for (const asio_host::AsioDriverEntry& e : listDrivers()) {
        if (common.json) out.push_back({{"name", e.description}, {"clsid", e.clsid}, {"library", e.libraryPath}});
        else std::printf("%s\n  CLSID %s\n  library %s\n", e.description.c_str(), e.clsid.c_str(), e.libraryPath.c_str());
    }
    if (common.json) PrintJson(out);
    return 0;
}

int Caps(Common& common) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const bool started = host->session.start(nullptr, &error);
    if (!started) Fail(error);
    host->session.stop();
    const Capabilities& c = host->session.capabilities();
    if (common.json) {
        nlohmann::json out = {{"driverName", c.driverName}, {"driverVersion", c.driverVersion},
                              {"inputChannels", c.inputChannels}, {"outputChannels", c.outputChannels},
                              {"bufferSize", {{"min", c.minSize}, {"max", c.maxSize}, {"preferred", c.preferredSize}, {"granularity", c.granularity}}},
                              {"sampleRate", c.sampleRate}, {"sampleRates", c.rates}, {"outputReady", c.outputReady},
                              {"latency", {{"input", c.inputLatency}, {"output", c.outputLatency}}},
                              {"latencyWithBuffers", {{"input", c.inputLatencyRunning}, {"output", c.outputLatencyRunning}}}};
        for (const ChannelName& ch : c.channels) out[ch.input ? "inputs" : "outputs"].push_back(ch.name);
        PrintJson(out);
        return started ? 0 : 1;
    }
    const double ms = 1000.0 / std::max(c.sampleRate, 1.0);
    std::printf("driver      %s (version %d)\n", c.driverName.c_str(), c.driverVersion);
    std::printf("channels    %d in, %d out\n", c.inputChannels, c.outputChannels);
    std::printf("buffer      %s, preferred %d (granularity %d)\n", AllowedSizes(c).c_str(), c.preferredSize, c.granularity);
    std::printf("rate        %.0f Hz; accepts", c.sampleRate);
    for (double r : c.rates) std::printf(" %.0f", r);
    std::printf(" Hz\noutputReady %s (%d)\n", c.outputReady == ASE_OK ? "supported: the host may signal its output early" : "not supported",
                c.outputReady);
    std::printf("latency     %d in, %d out frames (%.2f + %.2f ms); with buffers %d in, %d out frames (%.2f + %.2f ms)\n",
                c.inputLatency, c.outputLatency, c.inputLatency * ms, c.outputLatency * ms, c.inputLatencyRunning,
                c.outputLatencyRunning, c.inputLatencyRunning * ms, c.outputLatencyRunning * ms);
    for (const ChannelName& ch : c.channels) std::printf("  %s %d: %s\n", ch.input ? "in " : "out", ch.channel + 1, ch.name.c_str());
    return started ? 0 : 1;
}

// The picture of the first click: the impulse written on output 1 at frame 0 and what input 2
// received after it.
bool PlotRoundTrip(const std::string& path, const RoundTrip& trip, double rate, int32_t period, std::string* error) {
    const double ms = 1000.0 / rate;
    tools::PlotPanel panel;
    panel.title = "The click on output 1 and its arrival in input 2 through a cable (period " + std::to_string(period) + " frames)";
    panel.xLabel = "milliseconds after the click was written";
    panel.yLabel = "sample, of full scale";
    tools::PlotSeries sent{"written to output 1", "#c0392b", {{0, 1}}, true};
    tools::PlotSeries arrived{"received in input 2", "#2471a3", {}, false};
    for (size_t i = 0; i < trip.firstArrival.size(); ++i)
        arrived.points.emplace_back(static_cast<double>(i) * ms, trip.firstArrival[i] / 2147483648.0);
    tools::PlotSeries reported{"reported input + output latency", "#27ae60",
                               {{(trip.reportedInput + trip.reportedOutput) * ms, 1}}, true};
    panel.series = {reported, sent, arrived};  // the arrival drawn last, over the reported line
    char title[160];
    std::snprintf(title, sizeof title, "asio-host latency: measured %lld frames (%.2f ms), reported %d frames", static_cast<long long>(trip.measured),
                  static_cast<double>(trip.measured) * ms, trip.reportedInput + trip.reportedOutput);
    return tools::WriteSvgPlot(path, title, {panel}, error);
}

int Latency(Common& common, const std::string& plot) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const RoundTrip trip = measureRoundTrip(host->bench(), host->session, &error);
    if (trip.measured < 0) {
        Fail(error);
        return 1;
    }
    const double rate = host->session.capabilities().sampleRate;
    const double ms = 1000.0 / rate;
    const int32_t reported = trip.reportedInput + trip.reportedOutput;
    const auto [low, high] = std::minmax_element(trip.trips.begin(), trip.trips.end());
    const int64_t spread = *high - *low;
    if (common.json) {
        nlohmann::json clicks = nlohmann::json::array();
        for (int64_t t : trip.trips) clicks.push_back({{"frames", t}, {"ms", static_cast<double>(t) * ms}});
        PrintJson({{"sampleRate", rate}, {"period", host->session.bufferFrames()},
                   {"reported", {{"input", trip.reportedInput}, {"output", trip.reportedOutput}, {"frames", reported}, {"ms", reported * ms}}},
                   {"measured", {{"frames", trip.measured}, {"ms", static_cast<double>(trip.measured) * ms}}},
                   {"clicks", clicks}, {"spread", {{"frames", spread}, {"ms", static_cast<double>(spread) * ms}}},
                   {"difference", {{"frames", trip.measured - reported}, {"ms", static_cast<double>(trip.measured - reported) * ms}}}});
    } else {
        std::printf("%.0f Hz, period %d: reported input %d + output %d = %d frames (%.2f ms); measured round trip %lld frames "
                    "(%.2f ms) over %d clicks, spread %lld frames; difference %lld frames\n",
                    rate, host->session.bufferFrames(), trip.reportedInput, trip.reportedOutput, reported, reported * ms,
                    static_cast<long long>(trip.measured), static_cast<double>(trip.measured) * ms, trip.clicks, static_cast<long long>(spread),
                    static_cast<long long>(trip.measured - reported));
    }
    if (!plot.empty()) {
        if (!PlotRoundTrip(plot, trip, rate, host->session.bufferFrames(), &error)) {
            Fail(error);
            return 1;
        }
        if (!common.json) std::printf("plot written to %s\n", plot.c_str());
    }
    return 0;
}

// The device's xruns, or why they cannot be had.
std::string XrunText(DeviceBench& bench) {
    XrunCounts c;
    std::string error;
    if (!bench.xruns(&c, &error)) return error;
    return "DAC underruns " + std::to_string(c.dacUnderruns) + ", DAC overruns " + std::to_string(c.dacOverruns) + ", ADC overruns " +
           std::to_string(c.adcOverruns);
}

// What the driver told the host while it ran (a panel's rate or size change reaches it so).
nlohmann::json DriverNotices(const HostEvents& e) {
    return {{"resetRequests", e.resetRequests.load()}, {"rateChanges", e.rateChanges.load()},
            {"bufferSizeChanges", e.bufferSizeChanges.load()}, {"latencyChanges", e.latencyChanges.load()}};
}

// How the ramp goes round: from device input 1 through the host to the output jack, or the
// host's own ramp back through the device's loopback.
enum class LoopPath { Jacks, Loopback };

// The channels a host needs for the loop it runs.
void ChooseLoopChannels(LoopPath path, Common& common) {
    if (path == LoopPath::Loopback) common.host = loopbackChannels(common.host);
}

// The ramp is checked once the stream's start has come round: 100 ms and four periods, as the
// machine's loop tests wait (a long period's first buffers are still on their way after 100 ms).
int64_t SettleMs(const Common& common, const Host& host) {
    const Capabilities& c = host.session.capabilities();
    const int64_t period = common.host.bufferFrames != 0 ? common.host.bufferFrames : c.preferredSize;
    return 100 + 4 * period * 1000 / std::max<int64_t>(static_cast<int64_t>(c.sampleRate), 1);
}

// Runs the ramp loop with progress on a terminal and Ctrl-C ending it early.
LoopCheck LoopWithProgress(const Common& common, Host& host, LoopPath path, double seconds, std::string* error) {
    tools::Progress progress(seconds);
    XrunCounts ignored;
    std::string why;
    const bool counted = host.bench().xruns(&ignored, &why);  // attached, the machine may not tell
    const auto between = [&](int64_t ran_ms) {
        progress.show(static_cast<double>(ran_ms) / 1000, counted ? "xruns so far: " + XrunText(host.bench()) : "");
        return !tools::StopRequested();
    };
    const int64_t run_ms = static_cast<int64_t>(seconds * 1000);
    const int64_t settle_ms = SettleMs(common, host);
    return path == LoopPath::Loopback ? loopbackRamp(host.bench(), host.session, settle_ms, run_ms, error, between)
                                      : loopRamp(host.bench(), host.session, settle_ms, run_ms, error, between);
}

int Loop(Common& common, LoopPath path, double seconds) {
    ChooseLoopChannels(path, common);
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const LoopCheck check = LoopWithProgress(common, *host, path, seconds, &error);
    if (!error.empty()) Fail(error);
    // Through the loopback the ramp is checked where it comes back, in the host's input.
    const bool loopback = path == LoopPath::Loopback;
    const uint64_t checked = loopback ? check.hostChecked : check.checked;
    const uint64_t breaks = loopback ? check.hostBreaks : check.breaks;
    const bool ok = error.empty() && breaks == 0 && checked > 0;
    if (common.json) {
        PrintJson({{"seconds", static_cast<double>(check.ranMs) / 1000}, {"periods", check.periods},
                   {"output", {{"samplesChecked", check.checked}, {"breaks", check.breaks}}},
                   {"hostInput", {{"samplesChecked", check.hostChecked}, {"breaks", check.hostBreaks}}},
                   {"path", loopback ? "loopback" : "jacks"}, {"driverNotices", DriverNotices(host->session.events())},
                   {"firstError", check.firstError}, {"interrupted", tools::StopRequested()}});
    } else if (loopback) {
        std::printf("looped the host's ramp from outputs 1 and 3 back to input 3 through the device's loopback for %.2f s: %llu periods; "
                    "%llu ramp samples, %llu breaks%s%s\n",
                    static_cast<double>(check.ranMs) / 1000, static_cast<unsigned long long>(check.periods),
                    static_cast<unsigned long long>(check.hostChecked), static_cast<unsigned long long>(check.hostBreaks),
                    check.firstError.empty() ? "" : "; first: ", check.firstError.c_str());
    } else {
        std::printf("looped input 1 to output 1 for %.2f s: %llu periods; device output %llu ramp samples, %llu breaks; host input %llu, "
                    "%llu breaks%s%s\n",
                    static_cast<double>(check.ranMs) / 1000, static_cast<unsigned long long>(check.periods),
                    static_cast<unsigned long long>(check.checked), static_cast<unsigned long long>(check.breaks),
                    static_cast<unsigned long long>(check.hostChecked), static_cast<unsigned long long>(check.hostBreaks),
                    check.firstError.empty() ? "" : "; first: ", check.firstError.c_str());
    }
    if (!ok && error.empty()) Fail(checked == 0 ? "no ramp sample came round" : "the ramp broke on its way through the driver");
    return ok ? 0 : 1;
}

struct RecordOptions {
    std::string file;
    std::vector<int32_t> channels;  // 1-based; empty: every input
    std::string bits = "24";
};

// Captured periods go from the buffer-switch thread to the main thread, which writes them.
struct Captured {
    std::mutex lock;
    std::vector<int32_t> samples;  // interleaved, not yet written
    uint64_t frames = 0;           // taken so far, at most `wanted`
    uint64_t wanted = 0;
    int skippedPeriods = 0;        // silent periods of the driver's start, left out
};

// The driver's first buffers are silent (before its first captured data reached them): a
// recording starts at the first period with sound, or after this many.
constexpr int kSilentStartPeriodsMax = 2;

int Record(Common& common, const RecordOptions& options, double seconds) {
    // Every input is created so that any of them can be kept.
    const std::vector<int32_t> host_inputs = common.host.inputs;
    common.host.inputs.clear();
    for (int32_t c = 0; c < static_cast<int32_t>(pellor::kChannelsPerClient); ++c) common.host.inputs.push_back(c);
    auto host = OpenHost(common);
    common.host.inputs = host_inputs;
    if (!host) return 1;
    const int32_t inputs = std::min<int32_t>(host->session.capabilities().inputChannels, static_cast<int32_t>(pellor::kChannelsPerClient));
    std::vector<int32_t> chosen;
    if (!ChooseChannels(options.channels, inputs, "inputs", &chosen)) return 2;
    if (chosen.empty())
        for (int32_t c = 0; c < inputs; ++c) chosen.push_back(c);
    std::string error;
    if (!host->bench().setInput(0, {InputSignal::Kind::Sine, 440, 0.5}, &error) ||
        !host->bench().setInput(1, {InputSignal::Kind::Sine, 1000, 0.25}, &error)) {
        Fail(error);
        return 1;
    }
    const auto rate = static_cast<uint32_t>(host->session.capabilities().sampleRate);
    const auto channels = static_cast<uint32_t>(chosen.size());
    WavWriter writer(options.file, options.bits, rate, channels);
    if (!writer.error().empty()) {
        Fail(writer.error());
        return 1;
    }
    Captured captured;
    captured.wanted = static_cast<uint64_t>(std::llround(seconds * rate));
    captured.samples.reserve(static_cast<size_t>(rate) * channels);
    const bool started = host->session.start(
        [&](const Period& p) {
            std::lock_guard hold(captured.lock);
            if (captured.frames == 0 && captured.skippedPeriods < kSilentStartPeriodsMax) {
                bool silent = true;
                for (int32_t c : chosen)
                    silent = silent && std::all_of(p.inputs[static_cast<size_t>(c)], p.inputs[static_cast<size_t>(c)] + p.frames,
                                                   [](int32_t x) { return x == 0; });
                if (silent) {
                    ++captured.skippedPeriods;
                    return;
                }
            }
            const auto frames = static_cast<uint64_t>(std::min<int64_t>(p.frames, static_cast<int64_t>(captured.wanted - captured.frames)));
            for (uint64_t i = 0; i < frames; ++i)
                for (int32_t c : chosen) captured.samples.push_back(p.inputs[static_cast<size_t>(c)][i]);
            captured.frames += frames;
        },
        &error);
    if (!started) Fail(error);
    std::vector<int32_t> pending;
    auto write_pending = [&] {
        {
            std::lock_guard hold(captured.lock);
            pending.swap(captured.samples);
        }
        writer.write(pending);
        pending.clear();
    };
    tools::Progress progress(seconds);
    // Bounded: a stream that stalls ends the recording after twice its length and a second.
    const int64_t limit_ms = static_cast<int64_t>(seconds * 2000) + 1000;
    for (int64_t ran_ms = 0; started && ran_ms < limit_ms && !tools::StopRequested(); ran_ms += 100) {
        host->bench().runFor(100);
        write_pending();
        if (writer.frames() >= captured.wanted || !writer.error().empty()) break;
        progress.show(static_cast<double>(writer.frames()) / rate, std::to_string(writer.frames()) + " frames written");
    }
    host->session.stop();
    write_pending();
    // The tones go, as the loop's ramp does: a machine attached to outlives this program.
    std::string ignored;
    for (uint32_t input : {0u, 1u}) host->bench().setInput(input, {InputSignal::Kind::Silence}, &ignored);
    const bool interrupted = tools::StopRequested();
    const bool complete = writer.frames() == captured.wanted;
    if (!writer.error().empty()) Fail(writer.error());
    if (common.json) {
        PrintJson({{"file", options.file}, {"sampleRate", rate}, {"channels", channels}, {"bits", options.bits},
                   {"frames", writer.frames()}, {"framesAsked", captured.wanted},
                   {"seconds", static_cast<double>(writer.frames()) / rate}, {"interrupted", interrupted}});
    } else {
        std::printf("%s %llu frames (%.3f s at %u Hz) of %u inputs as %s samples into %s\n", interrupted ? "interrupted; kept" : "recorded",
                    static_cast<unsigned long long>(writer.frames()), static_cast<double>(writer.frames()) / rate, rate,
                    channels, options.bits == "float" ? "float" : (options.bits + "-bit").c_str(), options.file.c_str());
    }
    if (!complete && !interrupted && started && writer.error().empty()) Fail("the stream delivered fewer frames than asked for");
    return started && writer.error().empty() && (complete || interrupted) ? 0 : 1;
}

int Play(Common& common, const std::string& file) {
    std::string error;
    if (!CheckWavFile(file, &error)) {
        Fail(error);
        return 2;
    }
    auto host = OpenHost(common);
    if (!host) return 1;
    const auto rate = static_cast<uint32_t>(host->session.capabilities().sampleRate);
    const auto outputs = static_cast<uint32_t>(common.host.outputs.size());
    WavData wav;
    if (!ReadWavFile(file, rate, outputs, &wav, &error)) {
        Fail(error);
        return 1;
    }
    const auto total = static_cast<int64_t>(wav.frames);
    const std::vector<int32_t>& samples = wav.samples;
    if (wav.fileRate != rate && !common.json)
        std::printf("resampling %s from %u Hz to the driver's %u Hz\n", file.c_str(), wav.fileRate, rate);
    // What the jacks carry is watched when the machine can (the whole play, from before start).
    std::string watch_error;
    const bool watching = host->bench().startOutputWatch(&watch_error);
    if (!watching && !common.json) std::printf("the outputs are not watched: %s\n", watch_error.c_str());
    const bool started = host->session.start(
        [&](const Period& p) {
            for (size_t out = 0; out < p.outputs.size(); ++out)
                for (int32_t i = 0; i < p.frames; ++i) {
                    const int64_t frame = p.position + i;
                    p.outputs[out][i] = frame < total ? samples[static_cast<size_t>(frame) * outputs + out] : 0;
                }
        },
        &error);
    if (!started) Fail(error);
    const double seconds = static_cast<double>(total) / rate;
    tools::Progress progress(seconds);
    const int64_t run_ms = static_cast<int64_t>(total * 1000 / rate) + 200;
    for (int64_t ran = 0; started && ran < run_ms && !tools::StopRequested(); ran += 100) {
        host->bench().runFor(std::min<int64_t>(100, run_ms - ran));
        progress.show(static_cast<double>(ran) / 1000, std::to_string(ran * rate / 1000) + " frames played");
    }
    host->session.stop();
    OutputWatch heard;
    const bool watched = watching && host->bench().stopOutputWatch(&heard, &watch_error);
    if (common.json) {
        nlohmann::json out = {{"file", file}, {"fileRate", wav.fileRate}, {"sampleRate", rate}, {"frames", total},
                              {"interrupted", tools::StopRequested()}};
        if (watched) out["nonSilentFramesAtOutputs"] = heard.soundFrames;
        PrintJson(out);
    } else {
        std::printf("%s %lld frames of %s", tools::StopRequested() ? "interrupted; played" : "played", static_cast<long long>(total), file.c_str());
        if (watched) std::printf("; the outputs carried %llu non-silent frames", static_cast<unsigned long long>(heard.soundFrames));
        std::printf("\n");
    }
    return started ? 0 : 1;
}

int Run(Common& common, LoopPath path, double seconds) {
    ChooseLoopChannels(path, common);
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const LoopCheck check = LoopWithProgress(common, *host, path, seconds, &error);
    if (!error.empty()) Fail(error);
    XrunCounts counts;
    std::string xrun_error;
    const bool counted = host->bench().xruns(&counts, &xrun_error);
    if (common.json) {
        nlohmann::json out = {{"seconds", static_cast<double>(check.ranMs) / 1000}, {"periods", check.periods},
                              {"ringShortfalls", check.hostBreaks}, {"driverNotices", DriverNotices(host->session.events())},
                              {"interrupted", tools::StopRequested()}};
        if (counted)
            out["xruns"] = {{"dacUnderruns", counts.dacUnderruns}, {"dacOverruns", counts.dacOverruns}, {"adcOverruns", counts.adcOverruns}};
        PrintJson(out);
    } else {
        std::printf("%.2f s: periods %llu; ring shortfalls (breaks of the ramp in the host's input buffers) %llu; xruns: %s\n",
                    static_cast<double>(check.ranMs) / 1000, static_cast<unsigned long long>(check.periods),
                    static_cast<unsigned long long>(check.hostBreaks), XrunText(host->bench()).c_str());
    }
    return error.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App app{"asio-host: drives the registered ASIO driver on the machine like a host application"};
    app.require_subcommand(1);
    Common common;
    double seconds = 1.0;
    std::string file;
    std::string plot;
    bool loopback = false;
    RecordOptions record_options;
    const auto seconds_range = CLI::Range(0.01, 86400.0);

    CLI::App* list = app.add_subcommand("list", "list the registered ASIO drivers");
    AddCommon(list, common);
    CLI::App* caps = app.add_subcommand("caps", "print the driver's capabilities, probed in the order hosts use");
    AddCommon(caps, common);
    CLI::App* loop = app.add_subcommand("loop", "loop input 1 to output 1 and check a counting ramp sample by sample");
    AddCommon(loop, common);
    loop->add_option("--seconds", seconds, "how long to loop (0.01..86400, default 1)")->check(seconds_range);
    const char* loopback_help =
        "loop the host's own ramp from outputs 1 and 3 back to input 3 through the device's loopback instead, checked in the "
        "host's input (asks nothing of the device, so it runs on a machine that keeps its device to itself)";
    loop->add_flag("--loopback", loopback, loopback_help);
    CLI::App* record = app.add_subcommand("record", "record the inputs (a 440 Hz and a 1 kHz tone on inputs 1 and 2) to a WAV file");
    AddCommon(record, common);
    record->add_option("file", record_options.file, "WAV file to write")->required();
    record->add_option("--seconds", seconds, "how long to record (0.01..86400, default 1); the file holds exactly that many frames")
        ->check(seconds_range);
    record->add_option("--channels", record_options.channels, "inputs to keep, 1-based (default: every input)")->delimiter(',');
    record->add_option("--bits", record_options.bits, "sample form written: 16, 24, 32 or float (default 24)")
        ->check(CLI::IsMember({"16", "24", "32", "float"}));
    CLI::App* play = app.add_subcommand("play", "play a WAV file (any depth; another rate is resampled) to the outputs");
    AddCommon(play, common);
    play->add_option("file", file, "WAV file to play")->required()->check(CLI::ExistingFile);
    CLI::App* latency = app.add_subcommand("latency", "measure the round trip through a loopback cable against the reported latencies");
    AddCommon(latency, common);
    latency->add_option("--plot", plot, "write an SVG picture of the click and its arrival to this file");
    CLI::App* run = app.add_subcommand("run", "stream for a while and print periods, ring shortfalls and xruns");
    AddCommon(run, common);
    run->add_option("--seconds", seconds, "how long to run (0.01..86400, default 1)")->check(seconds_range);
    run->add_flag("--loopback", loopback, loopback_help);
    app.footer("With --attach the driver runs in this program, a process of the running machine, and its registration is the "
               "machine's. The device is the machine's too: what a command asks of it (input 1's ramp and the output watch of "
               "loop and run, the tones of record, the output watch of play, the cable of latency, the xrun counts) is a request "
               "to the machine; one that refuses gets \"not available when attached\", and loop --loopback and run --loopback "
               "then still run.");
    const auto commands = app.get_subcommands([](CLI::App*) { return true; });
    if (argc > 1 && argv[1][0] != '-' &&
        std::none_of(commands.begin(), commands.end(), [&](const CLI::App* c) { return c->check_name(argv[1]); })) {
        Fail(std::string("unknown command ") + argv[1] + "; commands are list, caps, loop, record, play, latency, run");
        return 2;
    }
    CLI11_PARSE(app, argc, argv);

    tools::CatchStopSignals();
    try {
        const LoopPath path = loopback ? LoopPath::Loopback : LoopPath::Jacks;
        const int status = *list      ? List(common)
                           : *caps    ? Caps(common)
                           : *loop    ? Loop(common, path, seconds)
                           : *record  ? Record(common, record_options, seconds)
                           : *play    ? Play(common, file)
                           : *latency ? Latency(common, plot)
                                      : Run(common, path, seconds);
        if (asio_tool::MachineGone()) {
            Fail("the machine it attached to has gone");
            return 1;
        }
        return status;
    } catch (const std::exception& e) {
        Fail(e.what());
        return 1;
    }
}
