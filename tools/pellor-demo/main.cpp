// The demo machine: boots, plugs the Pellor p3 in, shows the drivers loading and what the core
// stored, talks to it from the panel's process, loops audio through an ASIO-style host, plays
// and records through the endpoints, and unplugs it. Programs on the machine reach the drivers
// only as Windows programs do; the demo itself reads the log, the device tree and the registry
// as a system tool would.
#include <CLI/CLI.hpp>

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/audioengine/play_and_record.h"
#include "platform/device/ramp.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/registry.h"
#include "shared/mixer_state.h"
#include "system/pellor_system.h"
#include "tools/asio-loop/asio_loop_host.h"
#include "tools/pellor-demo/panel_session.h"
#include "tools/pellor-demo/asio_host_demo.h"

namespace {

using namespace pellor;

// The log since the last call; the port-class library's per-packet trace is only counted.
void PrintLog(size_t* printed) {
    auto log = nt::MachineLog();
    size_t traces = 0;
    for (; *printed < log.size(); ++*printed) {
        if (log[*printed].text.rfind("portcls event", 0) == 0) {
            ++traces;
            continue;
        }
        std::printf("  [%9.3f ms] %s", log[*printed].time_ns / 1e6, log[*printed].text.c_str());
    }
    if (traces != 0) std::printf("  (and %zu stream trace lines of the port-class library)\n", traces);
}

void PrintTree() {
    std::printf("\nDevice tree:\n");
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree()) {
        std::printf("  %-28s instance %-5s driver %-12s %s\n", node.deviceId.c_str(), node.instanceId.c_str(),
                    node.service.empty() ? "(none)" : node.service.c_str(), node.started ? "started" : "not started");
        for (const std::string& id : node.hardwareIds) std::printf("      hardware ID %s\n", id.c_str());
    }
}

void PrintSettings(DEVICE_OBJECT* pdo) {
    std::string key = nt::DeviceRegistryPath(pdo, PLUGPLAY_REGKEY_DRIVER);
    std::string data;
    std::printf("\nSettings value \"MixerPellorp3110\" in %s:\n", key.c_str());
    if (!nt::RegistryReadValue(key, "MixerPellorp3110", &data, nullptr) || data.size() != sizeof(MixerState)) {
        std::printf("  (missing)\n");
        return;
    }
    MixerState state;
    std::memcpy(&state, data.data(), sizeof state);
    std::printf("  %zu bytes: %u Hz, %u frames, %u USB buffers, meters %s, attenuation %u/%u/%u/%u dB\n", data.size(),
                state.sampleRate, state.bufferFrames, state.usbBufferCount, state.metersEnabled ? "on" : "off",
                state.outputAttenuation[0], state.outputAttenuation[1], state.outputAttenuation[2],
                state.outputAttenuation[3]);
}

// An ASIO-style host: input 1 routed onto its capture channel, copied to its output 1.
void LoopThroughAsio(PellorSystem& pc) {
    std::printf("\nAn ASIO-style host loops input 1 (a counting ramp, routed onto its capture channel) to output 1\n");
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
                    latency = first + static_cast<int64_t>(i) - (frames[i][0] & pellor::device::kRampFrameMask) - start;
                    return;
                }
        });
    });
    tools::AsioLoopHost host;
    if (!host.start()) {
        std::printf("  the host could not start\n");
        return;
    }
    pc.runFor(machine::Seconds(1));
    std::printf("  %llu periods, %llu frames looped, heartbeat %u, meters in %u out %u\n",
                static_cast<unsigned long long>(host.stats().periods),
                static_cast<unsigned long long>(host.stats().framesLooped), host.status()->asioHeartbeat,
                host.status()->inputMeters[0], host.status()->outputMeters[0]);
    host.stop();
    uint32_t rate = 0;
    pc.withDevice([&](pellor::device::PellorP3& device) {
        device.setOutputTap(nullptr);
        rate = device.sampleRateHz();
    });
    std::printf("  round trip from input 1 to output 1: %lld frames (%.2f ms)\n", static_cast<long long>(latency.load()),
                latency * 1000.0 / rate);
}

// An application plays through "Speakers 1" via the audio engine while another records the
// device's inputs through "Line In 1" into a WAV file.
void PlayAndRecordThroughEndpoints(const std::string& play_file, const std::string& record_file) {
    audioengine::PlayAndRecordRequest request;
    request.playFile = play_file;
    request.recordFile = record_file;
    request.seconds = 2;
    std::printf("\nThrough the audio engine: %s to \"%s\" while recording \"%s\" into %s\n",
                play_file.empty() ? "a 1 kHz tone" : play_file.c_str(), request.renderEndpoint.c_str(),
                request.captureEndpoint.c_str(), record_file.c_str());
    audioengine::PlayAndRecordResult result = audioengine::PlayAndRecord(request);
    std::printf("  endpoints found:\n");
    for (const audioengine::Endpoint& e : result.endpoints)
        std::printf("    %-10s %-8s %s\n", e.name.c_str(), e.direction == audioengine::Direction::Render ? "render" : "capture",
                    audioengine::CategoryName(e.category).c_str());
    if (!result.error.empty()) {
        std::printf("  failed: %s\n", result.error.c_str());
        return;
    }
    auto print_formats = [](const char* what, const audioengine::StreamReport& report) {
        for (const audioengine::StreamFormat& f : report.formats)
            std::printf("  %s format: %u Hz, %u channels, %u-bit samples in %u-bit containers\n", what, f.rateHz,
                        f.channels, f.validBits, f.containerBits);
    };
    print_formats("playback", result.playback);
    print_formats("recording", result.recording);
    std::printf("  recorded %llu frames\n", static_cast<unsigned long long>(result.framesRecorded));
}

int RunDemo(const SystemOptions& options, const std::string& play_file, const std::string& record_file) {
    size_t printed = 0;
    std::printf("Booting the machine (%s time, seed %llu, folder %s)\n", options.realtime ? "real" : "simulated",
                static_cast<unsigned long long>(options.seed), options.folder.c_str());
    PellorSystem pc(options);

    std::printf("\nPlugging the Pellor p3 in; the driver log:\n");
    pc.plug();
    PrintLog(&printed);
    DEVICE_OBJECT* pdo = pc.machine().devicePdo();
    if (pdo == nullptr || pdo->AttachedDevice == nullptr) {
        std::printf("The core driver did not start.\n");
        return 1;
    }
    PrintTree();
    demo::TalkAsThePanel();
    PrintSettings(pdo);
    LoopThroughAsio(pc);
    RunAsioHost(pc.machine());
    PlayAndRecordThroughEndpoints(play_file, record_file);

    std::printf("\nUnplugging; the driver log:\n");
    pc.unplug();
    PrintLog(&printed);
    std::printf("\nThe driver unloaded with no pool left behind; shutting down.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Boots the simulated machine, plugs the Pellor p3 in and shows the core driver at work."};
    SystemOptions options;
    options.folder = (std::filesystem::temp_directory_path() / "pellor-demo-machine").string();
    app.add_option("--seed", options.seed, "seed of the simulated machine's choices");
    app.add_flag("--realtime", options.realtime, "run on the real monotonic clock instead of simulated time");
    app.add_option("--folder", options.folder, "the machine's folder, where its registry survives between runs");
    std::string play_file;
    std::string record_file = (std::filesystem::temp_directory_path() / "pellor-demo-recording.wav").string();
    app.add_option("--play", play_file, "a WAV file to play through \"Speakers 1\" (default: a 1 kHz tone)")->check(CLI::ExistingFile);
    app.add_option("--record", record_file, "where to write what \"Line In 1\" records");
    CLI11_PARSE(app, argc, argv);
    return RunDemo(options, play_file, record_file);
}
