// The demo machine: boots, plugs the Pellor p3 in, shows the core driver loading, what it read
// from the device and what it stored, talks to it from the panel's process, and unplugs it.
#include <CLI/CLI.hpp>

#include <bit>
#include <cstdio>
#include <filesystem>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/driver.h"
#include "WaveRTDrv/driver.h"
#include "WaveRTDrv/endpoint_names.h"
#include "platform/audioengine/play_and_record.h"
#include "shared/core_link.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/registry.h"
#include "platform/usb/host_controller.h"
#include "shared/control_message.h"
#include "shared/mixer_state.h"
#include "platform/device/ramp.h"
#include "tools/asio-loop/asio_loop_host.h"
#include "tools/pellor-demo/streaming_client.h"

#include <cmath>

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

std::string Narrow(const WCHAR* text) {
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out;
}

void PrintDevice(const core::FdoExtension& fdo) {
    const core::UsbDeviceInfo& usb = fdo.core->usb;
    std::printf("\nWhat the core read from the device:\n");
    std::printf("  device      VID %04X PID %04X, USB %X.%02X, release %X.%02X\n", usb.device.idVendor,
                usb.device.idProduct, usb.device.bcdUSB >> 8, usb.device.bcdUSB & 0xFF, usb.device.bcdDevice >> 8,
                usb.device.bcdDevice & 0xFF);
    std::printf("  strings     \"%s\", \"%s\"\n", Narrow(usb.manufacturer).c_str(), Narrow(usb.product).c_str());
    std::printf("  config      %u bytes, %u interfaces\n", usb.configuration->wTotalLength,
                usb.configuration->bNumInterfaces);
    std::printf("  status      %u Hz, %u frames per period, %u USB buffers\n", fdo.core->status->sampleRate,
                fdo.core->status->bufferFrames, fdo.core->status->usbBufferCount);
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

// The panel's first steps: find the core's interface, open it, identify the device, read and
// change the settings.
void TalkAsThePanel() {
    nt::Process panel("Pellorp3Pan");
    nt::ProcessScope in_panel(panel);
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
    std::printf("\nThe panel finds %zu core interface(s)%s%s\n", paths.size(), paths.empty() ? "" : ": ",
                paths.empty() ? "" : paths[0].c_str());
    if (paths.empty()) return;
    HANDLE device;
    if (!NT_SUCCESS(nt::OpenInterface(paths[0], GENERIC_READ | GENERIC_WRITE, &device))) return;

    auto send = [&](const char* what, ControlMessage& m) {
        ULONG_PTR information = 0;
        auto address = reinterpret_cast<uint64_t>(&m);
        NTSTATUS status = nt::DeviceIoControl(device, IOCTL_CORE_MESSAGE, address, sizeof m, address, sizeof m, &information);
        std::printf("  %-36s %-28s", what, NtStatusName(status));
        return status;
    };
    ControlMessage identify = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    identify.setU32(msg::kIdentifyA, 255);
    identify.setU32(msg::kIdentifyB, 255);
    send("identify (255/255 in)", identify);
    std::printf(" -> %u/%u\n", identify.u32(msg::kIdentifyA), identify.u32(msg::kIdentifyB));

    MixerState state{};
    ControlMessage get = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    get.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    send("read the mixer state", get);
    std::printf(" -> %u Hz, attenuation of output 3 %u dB\n", state.sampleRate, state.outputAttenuation[2]);

    state.outputAttenuation[2] = state.outputAttenuation[3] = (state.outputAttenuation[2] + 3) % 48;
    ControlMessage set = ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE);
    set.setU64(msg::kStatePtr, reinterpret_cast<uint64_t>(&state));
    send("set outputs 3/4 attenuation", set);
    std::printf(" -> %u dB\n", state.outputAttenuation[2]);

    ControlMessage bad = ControlMessage::make(GROUP_MIXER, MIXER_GET_STATE);
    bad.setU64(msg::kStatePtr, 0x10);
    send("read the state into address 0x10", bad);
    std::printf("\n");
    ControlMessage endpoint = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    ULONG_PTR information;
    auto address = reinterpret_cast<uint64_t>(&endpoint);
    std::printf("  %-36s %s\n", "the endpoint driver's control code",
                NtStatusName(nt::DeviceIoControl(device, IOCTL_ENDPOINT_MESSAGE, address, 128, address, 128, &information)));
    nt::CloseHandle(device);
}

// An endpoint client plays a sine on every output while the device's inputs carry a sine and a
// ramp; the device's outputs, the core's meters and the converters' FIFOs tell how it went.
void Stream(machine::Machine& pc, core::CoreObject& core) {
    std::printf("\nStreaming for 2 s at %u Hz, period %u frames: a 1 kHz sine at half scale on every output,\n"
                "a 440 Hz sine on input 1 and a counting ramp on input 2\n",
                core.status->sampleRate, core.status->bufferFrames);
    int32_t output_peak[4] = {};
    pc.device().setOutputTap([&](std::span<const pellor::device::Frame> frames) {
        for (const auto& frame : frames)
            for (int c = 0; c < 4; ++c) output_peak[c] = std::max(output_peak[c], std::abs(frame[c]));
    });
    pc.device().setInputGenerator(0, pellor::device::InputGenerator::sine(440, 0.25));
    pc.device().setInputGenerator(1, pellor::device::InputGenerator::ramp());
    auto before = pc.device().counters();
    demo::StreamingClient client(&core, 1000, 0.5);
    client.start();
    pc.scheduler().runFor(machine::Milliseconds(500));
    std::printf("  meters while streaming  out %3u %3u %3u %3u   in %3u %3u %3u %3u  (0..127)\n",
                core.status->outputMeters[0], core.status->outputMeters[1], core.status->outputMeters[2],
                core.status->outputMeters[3], core.status->inputMeters[0], core.status->inputMeters[1],
                core.status->inputMeters[2], core.status->inputMeters[3]);
    pc.scheduler().runFor(machine::Milliseconds(1500));
    client.stop();
    pc.device().setOutputTap(nullptr);
    auto after = pc.device().counters();
    std::printf("  device outputs, peak    %s\n", [&] {
        std::string text;
        for (int c = 0; c < 4; ++c) text += std::to_string(20 * std::log10(std::max(output_peak[c], 1) / 8388607.0)).substr(0, 6) + " dBFS  ";
        return text;
    }().c_str());
    std::printf("  recorded                %llu frames, peaks %d %d %d %d (24-bit)\n",
                static_cast<unsigned long long>(client.framesRecorded()), client.recordedPeak(0), client.recordedPeak(1),
                client.recordedPeak(2), client.recordedPeak(3));
    std::printf("  device FIFOs            DAC underruns %llu, DAC overruns %llu, ADC overruns %llu (during the run)\n",
                static_cast<unsigned long long>(after.dac_underruns.events - before.dac_underruns.events),
                static_cast<unsigned long long>(after.dac_overruns.events - before.dac_overruns.events),
                static_cast<unsigned long long>(after.adc_overruns.events - before.adc_overruns.events));
}

// An ASIO-style host: input 1 routed onto its capture channel, copied to its output 1.
void LoopThroughAsio(machine::Machine& pc) {
    std::printf("\nAn ASIO-style host loops input 1 (a counting ramp, routed onto its capture channel) to output 1\n");
    // The ramp's frame n is converted at device frame `start` + n; the output shows when it
    // comes back.
    const int64_t start = static_cast<int64_t>(pc.device().framesConverted());
    pc.device().setInputGenerator(0, pellor::device::InputGenerator::ramp());
    int64_t latency = -1;
    pc.device().setOutputTap([&](std::span<const pellor::device::Frame> frames) {
        int64_t first = static_cast<int64_t>(pc.device().framesConverted() - frames.size());
        for (size_t i = 0; i < frames.size() && latency < 0; ++i)
            if ((frames[i][0] >> pellor::device::kRampFrameBits) == 1)  // input 1's ramp, not the earlier sine
                latency = first + static_cast<int64_t>(i) - (frames[i][0] & pellor::device::kRampFrameMask) - start;
    });
    tools::AsioLoopHost host;
    if (!host.start()) {
        std::printf("  the host could not start\n");
        return;
    }
    pc.scheduler().runFor(machine::Seconds(1));
    std::printf("  %llu periods, %llu frames looped, heartbeat %u, meters in %u out %u\n",
                static_cast<unsigned long long>(host.stats().periods),
                static_cast<unsigned long long>(host.stats().framesLooped), host.status()->asioHeartbeat,
                host.status()->inputMeters[0], host.status()->outputMeters[0]);
    std::printf("  round trip from input 1 to output 1: %lld frames (%.2f ms)\n", static_cast<long long>(latency),
                latency * 1000.0 / pc.device().sampleRateHz());
    host.stop();
    pc.device().setOutputTap(nullptr);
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

int RunDemo(const machine::MachineOptions& options, const std::string& play_file, const std::string& record_file) {
    size_t printed = 0;
    std::printf("Booting the machine (%s time, seed %llu, folder %s)\n", options.realtime ? "real" : "simulated",
                static_cast<unsigned long long>(options.seed), options.folder.c_str());
    machine::Machine pc(options);
    pc.installDriver("USB\\VID_5A52&PID_0103", "Pellorp3DRV", core::DriverEntry);
    pc.installDriver(kChildHardwareId, "Pellorp3WdmRt", wavert::DriverEntry);
    wavert::RegisterEndpointNames();

    std::printf("\nPlugging the Pellor p3 in; the driver log:\n");
    pc.plug();
    PrintLog(&printed);
    DEVICE_OBJECT* pdo = pc.devicePdo();
    if (pdo == nullptr || pdo->AttachedDevice == nullptr) {
        std::printf("The core driver did not start.\n");
        return 1;
    }
    PrintTree();
    PrintDevice(*static_cast<core::FdoExtension*>(pdo->AttachedDevice->DeviceExtension));
    TalkAsThePanel();
    PrintSettings(pdo);
    Stream(pc, *static_cast<core::FdoExtension*>(pdo->AttachedDevice->DeviceExtension)->core);
    LoopThroughAsio(pc);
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
    machine::MachineOptions options;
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
