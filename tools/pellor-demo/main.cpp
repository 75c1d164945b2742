// The demo machine: boots, plugs the Pellor p3 in, shows the drivers loading and what the core
// stored, talks to it from the panel's process, loops audio through an ASIO-style host, plays
// and records through the endpoints, and unplugs it. Programs on the machine reach the drivers
// only as Windows programs do; the demo itself reads the log, the device tree and the registry
// as a system tool would.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/asio-loop/asio_loop_host.h"
#include "tools/pellor-demo/demo_output.h"
#include "platform/audioengine/play_and_record.h"
#include "platform/audioengine/tone_measure.h"
#include "platform/audioengine/wav_files.h"
#include "platform/device/ramp.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/registry.h"
#include "shared/mixer_state.h"
#include "system/pellor_system.h"
#include "tools/common/machine_folder.h"
#include "tools/common/stop_signal.h"
#include "tools/common/service_socket.h"
#include "tools/pellor-demo/asio_host_demo.h"
#include "tools/pellor-demo/panel_session.h"
#include "tools/pellor-demo/program_place.h"

namespace {

using namespace pellor;
using demo::ProgramPlace;

// The log since the last call; the port-class library's per-packet trace is only counted.
void PrintLog(size_t* printed) {
    auto log = nt::MachineLog();
    size_t traces = 0;
    for (; *printed < log.size(); ++*printed) {
        if (log[*printed].text.rfind("portcls event", 0) == 0) {
            ++traces;
            continue;
        }
        std::fprintf(demo::Narrative(), "  [%9.3f ms] %s", static_cast<double>(log[*printed].time_ns) / 1e6, log[*printed].text.c_str());
    }
    if (traces != 0) std::fprintf(demo::Narrative(), "  (and %zu stream trace lines of the port-class library)\n", traces);
}

void PrintTree() {
    std::fprintf(demo::Narrative(), "\nDevice tree:\n");
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree()) {
        std::fprintf(demo::Narrative(), "  %-28s instance %-5s driver %-12s %s\n", node.deviceId.c_str(), node.instanceId.c_str(),
                    node.service.empty() ? "(none)" : node.service.c_str(), node.started ? "started" : "not started");
        for (const std::string& id : node.hardwareIds) std::fprintf(demo::Narrative(), "      hardware ID %s\n", id.c_str());
    }
}

// Prints the stored settings; returns their bytes (empty when missing).
std::string PrintSettings(DEVICE_OBJECT* pdo, const char* when) {
    std::string key = nt::DeviceRegistryPath(pdo, PLUGPLAY_REGKEY_DRIVER);
    std::string data;
    std::fprintf(demo::Narrative(), "\nSettings value \"MixerPellorp3110\" in %s, %s:\n", key.c_str(), when);
    if (!nt::RegistryReadValue(key, "MixerPellorp3110", &data, nullptr) || data.size() != sizeof(MixerState)) {
        std::fprintf(demo::Narrative(), "  (missing)\n");
        return {};
    }
    MixerState state;
    std::memcpy(&state, data.data(), sizeof state);
    std::fprintf(demo::Narrative(), "  %zu bytes: %u Hz, %u frames, %u USB buffers, meters %s, attenuation %u/%u/%u/%u dB\n", data.size(),
                state.sampleRate, state.bufferFrames, state.usbBufferCount, state.metersEnabled ? "on" : "off",
                state.outputAttenuation[0], state.outputAttenuation[1], state.outputAttenuation[2],
                state.outputAttenuation[3]);
    return data;
}

// What the host reads from endpoint 0: the device descriptor and the configuration's interfaces
// and endpoints.
void PrintDescriptors(PellorSystem& pc) {
    pellor::device::Descriptors d;
    pc.withDevice([&](pellor::device::PellorP3& device) { d = device.descriptors(); });
    std::fprintf(demo::Narrative(), "\nDescriptors the host read:\n");
    if (d.device.size() >= 18)
        std::fprintf(demo::Narrative(), "  device: USB %x.%02x, vendor %04X, product %04X, release %x.%02x, %u configuration(s)\n", d.device[3],
                    d.device[2], d.device[8] | d.device[9] << 8, d.device[10] | d.device[11] << 8, d.device[13], d.device[12],
                    d.device[17]);
    static const char* const kTransfer[] = {"control", "isochronous", "bulk", "interrupt"};
    for (size_t at = 0; at + 2 <= d.configuration.size() && d.configuration[at] >= 2; at += d.configuration[at]) {
        const uint8_t* desc = &d.configuration[at];
        if (desc[1] == 4 && desc[0] >= 9)
            std::fprintf(demo::Narrative(), "  interface %u setting %u: class %02X subclass %02X, %u endpoint(s)\n", desc[2], desc[3], desc[5],
                        desc[6], desc[4]);
        else if (desc[1] == 5 && desc[0] >= 7)
            std::fprintf(demo::Narrative(), "    endpoint 0x%02X %s %s, %u bytes, interval %u\n", desc[2], desc[2] & 0x80 ? "IN" : "OUT",
                        kTransfer[desc[3] & 3], desc[4] | (desc[5] & 0x07) << 8, desc[6]);
    }
}

// An ASIO-style host: input 1 routed onto its capture channel, copied to its output 1. Returns
// its figures.
nlohmann::json LoopThroughAsio(PellorSystem& pc) {
    std::fprintf(demo::Narrative(), "\nAn ASIO-style host loops input 1 (a counting ramp, routed onto its capture channel) to output 1\n");
    // The ramp's frame n is converted at device frame `start` + n; the output shows when it
    // comes back.
    int64_t start = 0;
    std::atomic<int64_t> latency = -1;  // written on the frame thread
    pc.withDevice([&](pellor::device::PellorP3& device) {
        start = static_cast<int64_t>(device.framesConverted());
        device.setInputGenerator(0, pellor::device::InputGenerator::ramp());
        // The tap runs on the frame thread, inside a microframe of this device.
        device.setOutputTap([&](std::span<const pellor::device::Frame> frames) {
            if (latency >= 0) return;
            const int64_t first = static_cast<int64_t>(device.framesConverted() - frames.size());
            for (size_t i = 0; i < frames.size(); ++i)
                if ((frames[i][0] >> pellor::device::kRampFrameBits) == 1) {  // input 1's ramp, not the earlier sine
                    latency = first + static_cast<int64_t>(i) - (frames[i][0] & static_cast<int32_t>(pellor::device::kRampFrameMask)) - start;
                    return;
                }
        });
    });
    tools::AsioLoopHost host;
    if (!host.start()) {
        std::fprintf(demo::Narrative(), "  the host could not start\n");
        return {{"started", false}};
    }
    pc.runFor(machine::Seconds(1));
    std::fprintf(demo::Narrative(), "  %llu periods, %llu frames looped in 1 s; heartbeat %u periods left; meters (peak of the last period, "
                "0..127 of full scale) input 1 %u, output 1 %u\n",
                static_cast<unsigned long long>(host.stats().periods),
                static_cast<unsigned long long>(host.stats().framesLooped), host.status()->asioHeartbeat,
                host.status()->inputMeters[0], host.status()->outputMeters[0]);
    host.stop();
    uint32_t rate = 0;
    pc.withDevice([&](pellor::device::PellorP3& device) {
        device.setOutputTap(nullptr);
        rate = device.sampleRateHz();
    });
    std::fprintf(demo::Narrative(), "  round trip from input 1 to output 1: %lld frames (%.2f ms)\n", static_cast<long long>(latency.load()),
                static_cast<double>(latency.load()) * 1000.0 / rate);
    return {{"started", true}, {"periods", host.stats().periods}, {"framesLooped", host.stats().framesLooped},
            {"roundTrip", {{"frames", latency.load()}, {"ms", static_cast<double>(latency.load()) * 1000.0 / rate}}}};
}

// Longer than the most a stopped host's audio stays on its way to the jacks: ten USB buffers
// of 1 ms and the DAC's FIFO.
constexpr int64_t kOutputTailMs = 20;

// An application plays through "Speakers 1" via the audio engine while another records
// "Line In 1" into a WAV file. A cable from output jack 1 to input jack 1 carries what plays into
// what records, as on a desk; the recording is then measured into *figures. False on any failure.
bool PlayAndRecordThroughEndpoints(PellorSystem& pc, const std::string& play_file, const std::string& record_file,
                                   nlohmann::json* figures) {
    audioengine::PlayAndRecordRequest request;
    request.playFile = play_file;
    request.recordFile = record_file;
    request.seconds = 2;
    std::fprintf(demo::Narrative(), "\nThrough the audio engine: %s to \"%s\" while recording \"%s\" into %s, a cable from output 1 to input 1\n",
                play_file.empty() ? "a 1 kHz tone at -12.04 dBFS" : play_file.c_str(), request.renderEndpoint.c_str(),
                request.captureEndpoint.c_str(), record_file.c_str());
    pellor::device::StreamCounters before;
    pc.withDevice([&](pellor::device::PellorP3& device) {
        device.plugCable(0, 0);
        before = device.counters();
    });
    // The output still plays what the ASIO hosts sent before they stopped (the transfers the
    // USB stack holds and the DAC's FIFO, a few milliseconds): that goes down the cable before
    // the recording starts, as it would on a desk.
    pc.runFor(machine::Milliseconds(kOutputTailMs));
    audioengine::PlayAndRecordResult result = audioengine::PlayAndRecord(request);
    pellor::device::StreamCounters after;
    std::array<int16_t, 4> volume_db{};
    bool muted = false;
    pc.withDevice([&](pellor::device::PellorP3& device) {
        device.unplugCable();
        after = device.counters();
        for (uint32_t c = 0; c < volume_db.size(); ++c) volume_db[c] = device.outputLevels().volumeDb(c);
        muted = device.outputLevels().muted();
    });
    std::fprintf(demo::Narrative(), "  endpoints found:\n");
    for (const audioengine::Endpoint& e : result.endpoints)
        std::fprintf(demo::Narrative(), "    %-10s %-8s %s\n", e.name.c_str(), e.direction == audioengine::Direction::Render ? "render" : "capture",
                    audioengine::CategoryName(e.category).c_str());
    if (!result.error.empty()) {
        std::fprintf(stderr, "pellor-demo: playing and recording failed: %s\n", result.error.c_str());
        return false;
    }
    auto print_formats = [](const char* what, const audioengine::StreamReport& report) {
        for (const audioengine::StreamFormat& f : report.formats)
            std::fprintf(demo::Narrative(), "  %s format: %u Hz, %u channels, %u-bit samples in %u-bit containers\n", what, f.rateHz,
                        f.channels, f.validBits, f.containerBits);
    };
    print_formats("playback", result.playback);
    print_formats("recording", result.recording);
    std::fprintf(demo::Narrative(), "  device output levels: %s, volume %d/%d/%d/%d dB\n", muted ? "muted" : "not muted", volume_db[0], volume_db[1],
                volume_db[2], volume_db[3]);
    std::fprintf(demo::Narrative(), "  device FIFOs meanwhile: ADC overruns %llu, DAC underruns %llu, DAC overruns %llu\n",
                static_cast<unsigned long long>(after.adc_overruns.events - before.adc_overruns.events),
                static_cast<unsigned long long>(after.dac_underruns.events - before.dac_underruns.events),
                static_cast<unsigned long long>(after.dac_overruns.events - before.dac_overruns.events));
    audioengine::ToneMeasure tone;
    std::string error;
    if (!audioengine::MeasureToneInFile(record_file, 0, &tone, &error)) {
        std::fprintf(stderr, "pellor-demo: %s\n", error.c_str());
        return false;
    }
    const uint32_t rate = result.recording.formats.empty() ? 0 : result.recording.formats.back().rateHz;
    std::fprintf(demo::Narrative(), "  recorded %llu frames (%.2f s); channel 1: peak %.2f dBFS, RMS %.2f dBFS, %.2f Hz\n",
                static_cast<unsigned long long>(result.framesRecorded), rate != 0 ? static_cast<double>(tone.frames) / rate : 0.0,
                tone.peakDbfs, tone.rmsDbfs, tone.frequencyHz);
    const uint64_t xruns = after.adc_overruns.events - before.adc_overruns.events + after.dac_underruns.events -
                           before.dac_underruns.events + after.dac_overruns.events - before.dac_overruns.events;
    *figures = {{"file", record_file}, {"frames", result.framesRecorded}, {"sampleRate", rate},
                {"channel1", {{"peakDbfs", tone.peakDbfs}, {"rmsDbfs", tone.rmsDbfs}, {"frequencyHz", tone.frequencyHz}}},
                {"deviceXruns", xruns}};
    if (xruns != 0)
        std::fprintf(demo::Narrative(), "  the device's FIFOs ran over or under %llu time(s): the recording has dropouts (a late machine in real time)\n",
                    static_cast<unsigned long long>(xruns));
    if (!(tone.peakDbfs > -90)) {
        std::fprintf(stderr, "pellor-demo: the recording of \"%s\" is silent\n", request.captureEndpoint.c_str());
        return false;
    }
    if (play_file.empty() && std::abs(tone.frequencyHz - request.toneHz) > request.toneHz / 1000) {
        std::fprintf(stderr, "pellor-demo: the recording carries %.2f Hz, not the %.0f Hz tone played\n", tone.frequencyHz,
                     request.toneHz);
        return false;
    }
    return true;
}

// The show's part that runs as programs of the machine, alike on one the demo booted and one it
// attached to: the panel reads the settings and talks to the core, the ASIO host runs the driver,
// `machine_steps` (the booted machine's own, with the device at hand) run, and the panel sets
// the settings back as found. Returns false when the panel cannot reach the core or a step fails.
bool ProgramsShow(ProgramPlace& place, nlohmann::json& figures, const std::function<bool()>& machine_steps) {
    MixerState found{};
    bool ok = false;
    place.run("Pellorp3Pan", [&] { ok = demo::ReadMixerState(&found); });
    if (!ok) {
        std::fprintf(stderr, "pellor-demo: the panel cannot read the core's settings\n");
        return false;
    }
    // Ctrl-C ends the show at the next step; the settings are still set back.
    place.run("Pellorp3Pan", [] { demo::TalkAsThePanel(); });
    if (!tools::StopRequested())
        for (const demo::AsioHostFigures& f : demo::RunAsioHost(place)) {
            const double ms = 1000.0 / f.rateHz;
            figures["asioHost"].push_back({{"period", f.period}, {"reported", {{"frames", f.reportedFrames}, {"ms", f.reportedFrames * ms}}},
                                           {"measured", {{"frames", f.measuredFrames}, {"ms", static_cast<double>(f.measuredFrames) * ms}}},
                                           {"loop", {{"periods", f.loopPeriods}, {"rampSamples", f.loopRampSamples}, {"breaks", f.loopBreaks}}}});
        }
    const bool steps = tools::StopRequested() || machine_steps();
    if (tools::StopRequested()) std::fprintf(demo::Narrative(), "\nInterrupted: the rest of the show is left out.\n");
    // The hosts changed the period and routed input 1: what was found goes back.
    MixerState left{};
    place.run("Pellorp3Pan", [&] { ok = demo::WriteMixerState(found) && demo::ReadMixerState(&left); });
    std::fprintf(demo::Narrative(), "\nThe panel sets the settings back as found: %s\n", ok ? "succeeded" : "failed");
    const bool set_back = ok && std::memcmp(&left, &found, sizeof found) == 0;
    figures["settingsSetBack"] = set_back;
    return steps && set_back;
}

int RunDemo(const SystemOptions& options, const std::string& play_file, const std::string& record_file, bool json) {
    tools::MachineFolderLock lock;
    std::string error;
    if (!lock.acquire(options.folder, &error)) {
        std::fprintf(stderr, "pellor-demo: %s\n", error.c_str());
        return 1;
    }
    size_t printed = 0;
    std::fprintf(demo::Narrative(), "Booting the machine (%s time, seed %llu, folder %s)\n", options.realtime ? "real" : "simulated",
                static_cast<unsigned long long>(options.seed), options.folder.c_str());
    PellorSystem pc(options);

    std::fprintf(demo::Narrative(), "\nPlugging the Pellor p3 in; the driver log:\n");
    pc.plug();
    PrintLog(&printed);
    DEVICE_OBJECT* pdo = pc.machine().devicePdo();
    if (pdo == nullptr || pdo->AttachedDevice == nullptr) {
        std::fprintf(stderr, "pellor-demo: the core driver did not start\n");
        return 1;
    }
    PrintTree();
    PrintDescriptors(pc);
    const std::string stored = PrintSettings(pdo, "as found");
    nlohmann::json figures = {{"seed", options.seed}, {"realtime", options.realtime}, {"folder", options.folder}};
    const auto place = demo::OnBootedMachine(pc.machine());
    nlohmann::json recording;
    const bool shown = ProgramsShow(*place, figures, [&] {
        figures["asioLoopHost"] = LoopThroughAsio(pc);
        return tools::StopRequested() || PlayAndRecordThroughEndpoints(pc, play_file, record_file, &recording);
    });
    figures["recording"] = recording;
    const bool interrupted = tools::StopRequested();
    const std::string left = PrintSettings(pdo, "as left");
    const bool unchanged = left == stored;
    std::fprintf(demo::Narrative(), "  %s\n", unchanged ? "unchanged" : "CHANGED by the demo");

    std::fprintf(demo::Narrative(), "\nUnplugging; the driver log:\n");
    pc.unplug();
    PrintLog(&printed);
    std::fprintf(demo::Narrative(), "\nThe driver unloaded with no pool left behind; shutting down.\n");
    if (!unchanged) std::fprintf(stderr, "pellor-demo: the stored settings changed during the run\n");
    figures["settingsUnchanged"] = unchanged;
    figures["interrupted"] = interrupted;
    if (json) std::printf("%s\n", figures.dump(2).c_str());
    if (interrupted) return 130;  // as a shell reports a program ended by Ctrl-C
    return shown && unchanged ? 0 : 1;
}

// The show on a running machine: only its programs' part. The machine's log, device tree,
// descriptors and stored settings, the ASIO-style loop host and the endpoints are the machine's
// own and left out; what the ASIO host asks of the device is asked of the machine.
int RunAttached(const std::string& socket, bool json) {
    std::string error;
    const auto place = demo::AttachToMachine(socket, &error);
    if (!place) {
        std::fprintf(stderr, "pellor-demo: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(demo::Narrative(), "Attached to the machine at %s as the process \"pellor-demo\"\n", socket.c_str());
    nlohmann::json figures = {{"attached", socket}};
    const bool shown = ProgramsShow(*place, figures, [] { return true; });
    const bool interrupted = tools::StopRequested();
    figures["interrupted"] = interrupted;
    if (json) std::printf("%s\n", figures.dump(2).c_str());
    if (interrupted) return 130;
    return shown ? 0 : 1;
}

// Checks what the run will need before the machine boots: a WAV file libsndfile reads, and a
// recording path that can be written.
bool CheckFiles(const std::string& play_file, const std::string& record_file, std::string* error) {
    if (!play_file.empty()) {
        audioengine::WavFileSource source(play_file);
        if (!source.error().empty()) {
            *error = "--play: " + source.error();
            return false;
        }
        if (source.frames() == 0) {
            *error = "--play: " + play_file + " holds no audio";
            return false;
        }
    }
    std::ofstream probe(record_file, std::ios::binary | std::ios::app);
    if (!probe) {
        *error = "--record: cannot write " + record_file + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The folder and files a booted machine's run needs, made or checked before it boots; false
// (the reason told) when one is wrong.
bool CheckMachineRun(const SystemOptions& options, const std::string& play_file, std::string* record_file) {
    if (options.folder.empty()) {
        std::fprintf(stderr, "pellor-demo: --folder must name a folder\n");
        return false;
    }
    if (record_file->empty()) *record_file = options.folder + "/recording.wav";
    std::error_code failure;
    std::filesystem::create_directories(options.folder, failure);
    if (failure) {
        std::fprintf(stderr, "pellor-demo: cannot make the machine folder %s: %s\n", options.folder.c_str(), failure.message().c_str());
        return false;
    }
    std::string error;
    if (!CheckFiles(play_file, *record_file, &error)) {
        std::fprintf(stderr, "pellor-demo: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // in order with the errors on standard error
    CLI::App app{"Boots the simulated machine, plugs the Pellor p3 in and shows the core driver at work."};
    SystemOptions options;
    options.folder = tools::DefaultMachineFolder("pellor-demo");
    std::string attach;
    CLI::Option* attached = app.add_flag("--attach{" + tools::DefaultServiceSocket() + "}", attach,
                                         "show the programs' part on the running machine serving SOCKET (--attach=SOCKET; default " +
                                             tools::DefaultServiceSocket() + ") instead of booting one");
    app.add_option("--seed", options.seed, "seed of the simulated machine's choices (replays a run)")->excludes(attached);
    app.add_flag("--realtime", options.realtime, "run on the real monotonic clock instead of simulated time")->excludes(attached);
    app.add_option("--folder", options.folder, "the machine's folder, where its registry survives between runs (default " +
                                                   options.folder + "; one running machine at a time)")
        ->excludes(attached);
    std::string play_file;
    std::string record_file;
    app.add_option("--play", play_file, "a WAV file to play through \"Speakers 1\" (default: a 1 kHz tone)")
        ->check(CLI::ExistingFile)
        ->excludes(attached);
    bool json = false;
    app.add_flag("--json", json, "print the figures as JSON on standard output; the show goes to standard error");
    app.add_option("--record", record_file, "where to write what \"Line In 1\" records (default: recording.wav in the folder)")
        ->excludes(attached);
    app.footer("With --attach the demo is a process of the running machine and shows the programs' part: the panel's talk to the "
               "core, the ASIO host (the machine is asked for the cable and the ramp, and says when it cannot) and the settings set "
               "back. The driver log, the device tree, the descriptors, the stored settings, the ASIO-style loop host and the "
               "endpoints' playing and recording are the machine's own and left out.");
    CLI11_PARSE(app, argc, argv);
    if (!*attached && !CheckMachineRun(options, play_file, &record_file)) return 2;
    tools::CatchStopSignals();
    if (json) demo::TellOnStandardError();
    try {
        return *attached ? RunAttached(attach, json) : RunDemo(options, play_file, record_file, json);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellor-demo: %s\n", e.what());
        return 1;
    }
}
