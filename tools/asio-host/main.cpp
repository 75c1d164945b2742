// asio-host: a test host for ASIO drivers on the machine. Every command boots the machine with
// the Pellor p3 plugged in and the drivers installed, starts a host process on it, and drives the
// driver it finds in the registry the way the hosts users run do.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sndfile.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "platform/win32/user_process.h"
#include "tools/asio-host/asio_machine.h"
#include "tools/asio-host/host_session.h"
#include "tools/asio-host/measurements.h"

namespace {

using namespace asio_tool;

struct Common {
    MachineSetup machine;
    std::string driver;  // name; empty: the first registered
    HostOptions host;
    bool noTimeInfo = false;
    uint32_t usbBuffers = 0;  // 0: leave the core's
    uint32_t rate = 0;        // 0: leave the core's
};

void AddCommon(CLI::App* command, Common& common) {
    command->add_option("--seed", common.machine.seed, "seed of the simulated machine (replays a run)");
    command->add_flag("--realtime", common.machine.realtime, "run the machine in real time");
    command->add_option("--driver", common.driver, "driver name as registered (default: the first)");
    command->add_option("--period", common.host.bufferFrames, "buffer size in frames (default: the driver's preferred)");
    command->add_option("--usb-buffers", common.usbBuffers, "USB buffers the core keeps in flight (2..9)")->check(CLI::Range(2, 9));
    command->add_option("--rate", common.rate, "sample rate the panel sets before the host starts");
    command->add_flag("--no-time-info", common.noTimeInfo, "answer kAsioSupportsTimeInfo with 0 (bufferSwitch)");
}

// A booted machine, a host process and a session with the driver initialised.
struct Host {
    explicit Host(Common& common)
        : machine(common.machine), process("asio host"), scope(process), session((common.host.timeInfo = !common.noTimeInfo, common.host)) {}
    AsioMachine machine;
    win32::UserProcess process;
    win32::UserProcess::Scope scope;
    HostSession session;
};

std::unique_ptr<Host> OpenHost(Common& common) {
    auto host = std::make_unique<Host>(common);
    const bool schedule = common.usbBuffers != 0 || common.rate != 0;
    if (schedule && !setCoreSchedule(common.rate != 0 ? common.rate : 48000, common.usbBuffers != 0 ? common.usbBuffers : 4)) {
        std::fprintf(stderr, "asio-host: the core cannot be reached to set the USB buffers\n");
        return nullptr;
    }
    asio_host::AsioDriverEntry entry;
    if (!findDriver(common.driver, &entry)) {
        std::fprintf(stderr, "asio-host: no ASIO driver %s is registered\n", common.driver.c_str());
        return nullptr;
    }
    std::string error;
    if (!host->session.open(entry, &error) || !host->session.init(&error)) {
        std::fprintf(stderr, "asio-host: %s\n", error.c_str());
        return nullptr;
    }
    return host;
}

int List(Common& common) {
    AsioMachine machine(common.machine);
    for (const asio_host::AsioDriverEntry& e : listDrivers())
        std::printf("%s\n  CLSID %s\n  library %s\n", e.description.c_str(), e.clsid.c_str(), e.libraryPath.c_str());
    return 0;
}

int Caps(Common& common, bool json) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    if (!host->session.start(nullptr, &error)) std::fprintf(stderr, "asio-host: %s\n", error.c_str());
    host->session.stop();
    const Capabilities& c = host->session.capabilities();
    if (json) {
        nlohmann::json out = {{"driverName", c.driverName}, {"driverVersion", c.driverVersion},
                              {"inputChannels", c.inputChannels}, {"outputChannels", c.outputChannels},
                              {"bufferSize", {{"min", c.minSize}, {"max", c.maxSize}, {"preferred", c.preferredSize}, {"granularity", c.granularity}}},
                              {"sampleRate", c.sampleRate}, {"sampleRates", c.rates}, {"outputReady", c.outputReady},
                              {"latency", {{"input", c.inputLatency}, {"output", c.outputLatency}}},
                              {"latencyWithBuffers", {{"input", c.inputLatencyRunning}, {"output", c.outputLatencyRunning}}}};
        for (const ChannelName& ch : c.channels) out[ch.input ? "inputs" : "outputs"].push_back(ch.name);
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    std::printf("driver      %s (version %d)\n", c.driverName.c_str(), c.driverVersion);
    std::printf("channels    %d in, %d out\n", c.inputChannels, c.outputChannels);
    std::printf("buffer      %d..%d frames, preferred %d, granularity %d\n", c.minSize, c.maxSize, c.preferredSize, c.granularity);
    std::printf("rate        %.0f Hz; accepts", c.sampleRate);
    for (double r : c.rates) std::printf(" %.0f", r);
    std::printf("\noutputReady %d\n", c.outputReady);
    std::printf("latency     %d in, %d out (frames); with buffers %d in, %d out\n", c.inputLatency, c.outputLatency,
                c.inputLatencyRunning, c.outputLatencyRunning);
    for (const ChannelName& ch : c.channels) std::printf("  %s %d: %s\n", ch.input ? "in " : "out", ch.channel, ch.name.c_str());
    return 0;
}

int Latency(Common& common) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const RoundTrip trip = measureRoundTrip(host->machine, host->session, &error);
    if (trip.measured < 0) {
        std::fprintf(stderr, "asio-host: %s\n", error.c_str());
        return 1;
    }
    const int32_t reported = trip.reportedInput + trip.reportedOutput;
    std::printf("%.0f Hz, period %d: reported input %d + output %d = %d frames; measured round trip %lld frames (%d clicks%s); difference %lld\n",
                host->session.capabilities().sampleRate, host->session.bufferFrames(), trip.reportedInput, trip.reportedOutput, reported,
                static_cast<long long>(trip.measured), trip.clicks, trip.consistent ? "" : ", not all alike",
                static_cast<long long>(trip.measured - reported));
    return 0;
}

int Loop(Common& common, double seconds) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const LoopCheck check = loopRamp(host->machine, host->session, 200, static_cast<int64_t>(seconds * 1000), &error);
    if (!error.empty()) std::fprintf(stderr, "asio-host: %s\n", error.c_str());
    std::printf("looped input 1 to output 1: %llu periods; device output %llu ramp samples, %llu breaks; host input %llu, %llu breaks%s%s\n",
                static_cast<unsigned long long>(check.periods), static_cast<unsigned long long>(check.checked),
                static_cast<unsigned long long>(check.breaks), static_cast<unsigned long long>(check.hostChecked),
                static_cast<unsigned long long>(check.hostBreaks), check.firstError.empty() ? "" : "; first: ", check.firstError.c_str());
    return check.breaks == 0 && check.checked > 0 ? 0 : 1;
}

int Record(Common& common, const std::string& file, double seconds) {
    auto host = OpenHost(common);
    if (!host) return 1;
    host->machine.withDevice([](pellor::device::PellorP3& device) {
        device.setInputGenerator(0, pellor::device::InputGenerator::sine(440, 0.5));
        device.setInputGenerator(1, pellor::device::InputGenerator::sine(1000, 0.25));
    });
    const auto channels = static_cast<int>(common.host.inputs.size());
    SF_INFO info{};
    info.samplerate = static_cast<int>(host->session.capabilities().sampleRate);
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        std::fprintf(stderr, "asio-host: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return 1;
    }
    std::vector<int32_t> frames;
    std::string error;
    const bool started = host->session.start(
        [&](const Period& p) {
            for (int32_t i = 0; i < p.frames; ++i)
                for (const int32_t* in : p.inputs) frames.push_back(in[i]);
        },
        &error);
    if (started) host->machine.runFor(static_cast<int64_t>(seconds * 1000));
    host->session.stop();
    sf_write_int(out, frames.data(), static_cast<sf_count_t>(frames.size()));
    sf_close(out);
    std::printf("recorded %zu frames of %d inputs into %s\n", frames.size() / std::max(channels, 1), channels, file.c_str());
    return started ? 0 : 1;
}

int Play(Common& common, const std::string& file) {
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (in == nullptr) {
        std::fprintf(stderr, "asio-host: cannot read %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return 1;
    }
    std::vector<int32_t> samples(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_int(in, samples.data(), info.frames);
    sf_close(in);
    auto host = OpenHost(common);
    if (!host) return 1;
    uint64_t heard = 0;
    host->machine.withDevice([&](pellor::device::PellorP3& device) {
        device.setOutputTap([&](std::span<const pellor::device::Frame> frames) {
            for (const pellor::device::Frame& f : frames) heard += f[0] != 0 || f[1] != 0;
        });
    });
    std::string error;
    const auto total = static_cast<int64_t>(info.frames);
    const bool started = host->session.start(
        [&](const Period& p) {
            for (size_t out = 0; out < p.outputs.size(); ++out)
                for (int32_t i = 0; i < p.frames; ++i) {
                    const int64_t frame = p.position + i;
                    p.outputs[out][i] = frame < total ? samples[frame * info.channels + out % info.channels] : 0;
                }
        },
        &error);
    const double rate = host->session.capabilities().sampleRate;
    if (started) host->machine.runFor(static_cast<int64_t>(total * 1000 / std::max(rate, 1.0)) + 200);
    host->session.stop();
    host->machine.withDevice([](pellor::device::PellorP3& device) { device.setOutputTap(nullptr); });
    std::printf("played %lld frames of %s; the outputs carried %llu non-silent frames\n", static_cast<long long>(total), file.c_str(),
                static_cast<unsigned long long>(heard));
    return started ? 0 : 1;
}

int Run(Common& common, double seconds) {
    auto host = OpenHost(common);
    if (!host) return 1;
    std::string error;
    const LoopCheck check = loopRamp(host->machine, host->session, 100, static_cast<int64_t>(seconds * 1000), &error);
    pellor::device::StreamCounters counters;
    host->machine.withDevice([&](pellor::device::PellorP3& device) { counters = device.counters(); });
    std::printf("periods %llu; ring shortfalls (breaks of the input ramp in the host's buffers) %llu; xruns: DAC underruns %llu, DAC overruns %llu, ADC overruns %llu\n",
                static_cast<unsigned long long>(check.periods), static_cast<unsigned long long>(check.hostBreaks),
                static_cast<unsigned long long>(counters.dac_underruns.events), static_cast<unsigned long long>(counters.dac_overruns.events),
                static_cast<unsigned long long>(counters.adc_overruns.events));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"asio-host: drives the registered ASIO driver on the machine like a host application"};
    app.require_subcommand(1);
    Common common;
    bool json = false;
    double seconds = 1.0;
    std::string file;

    CLI::App* list = app.add_subcommand("list", "list the registered ASIO drivers");
    AddCommon(list, common);
    CLI::App* caps = app.add_subcommand("caps", "print the driver's capabilities, probed in the order hosts use");
    AddCommon(caps, common);
    caps->add_flag("--json", json, "machine-readable output");
    CLI::App* loop = app.add_subcommand("loop", "loop input 1 to output 1 and check a counting ramp sample by sample");
    AddCommon(loop, common);
    loop->add_option("--seconds", seconds, "how long to loop");
    CLI::App* record = app.add_subcommand("record", "record the inputs to a WAV file");
    AddCommon(record, common);
    record->add_option("file", file, "WAV file to write")->required();
    record->add_option("--seconds", seconds, "how long to record");
    CLI::App* play = app.add_subcommand("play", "play a WAV file to the outputs");
    AddCommon(play, common);
    play->add_option("file", file, "WAV file to play")->required()->check(CLI::ExistingFile);
    CLI::App* latency = app.add_subcommand("latency", "measure the round trip through a loopback cable against the reported latencies");
    AddCommon(latency, common);
    CLI::App* run = app.add_subcommand("run", "stream for a while and print periods, ring shortfalls and xruns");
    AddCommon(run, common);
    run->add_option("--seconds", seconds, "how long to run");
    CLI11_PARSE(app, argc, argv);

    if (*list) return List(common);
    if (*caps) return Caps(common, json);
    if (*loop) return Loop(common, seconds);
    if (*record) return Record(common, file, seconds);
    if (*play) return Play(common, file);
    if (*latency) return Latency(common);
    return Run(common, seconds);
}
