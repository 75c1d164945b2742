#include "tools/panel-launcher/panel_machine.h"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "USBCoreDrv/driver.h"
#include "WaveRTDrv/driver.h"
#include "platform/device/generators.h"
#include "platform/machine/machine.h"
#include "shared/core_link.h"
#include "tools/asio-loop/asio_loop_host.h"

namespace pellor::launcher {

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 6;

// Two sines whose levels swell and fade (left every 3 s, right every 2 s), as a sound file:
// the device's inputs replay it in a loop. Returns false when the file cannot be written.
bool WriteInputSignal(const std::string& path) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    std::vector<float> frames(static_cast<size_t>(kRate) * kSeconds * 2);
    for (size_t n = 0; n < frames.size() / 2; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double left = 0.02 + 0.9 * std::pow(std::sin(std::numbers::pi * t / 3.0), 2);
        const double right = 0.02 + 0.9 * std::pow(std::sin(std::numbers::pi * t / 2.0), 2);
        frames[2 * n] = static_cast<float>(left * std::sin(2 * std::numbers::pi * 440.0 * t));
        frames[2 * n + 1] = static_cast<float>(right * std::sin(2 * std::numbers::pi * 660.0 * t));
    }
    const auto written = sf_writef_float(file, frames.data(), static_cast<sf_count_t>(frames.size() / 2));
    sf_close(file);
    return written == static_cast<sf_count_t>(frames.size() / 2);
}

// Feeds inputs 1 and 2 before anything runs, so no generator changes under the running clock.
void FeedInputs(device::PellorP3& device) {
    const auto path = (std::filesystem::temp_directory_path() /
                       ("pellor-panel-inputs-" + std::to_string(::getpid()) + ".wav")).string();
    if (WriteInputSignal(path)) {
        try {
            device.setInputGenerator(0, device::InputGenerator::soundFile(path, 0, true));
            device.setInputGenerator(1, device::InputGenerator::soundFile(path, 1, true));
        } catch (const std::runtime_error&) {
            // Silent inputs: the meters stay low, nothing else changes.
        }
    }
    std::filesystem::remove(path);
}

}  // namespace

struct PanelMachine::Parts {
    explicit Parts(const PanelMachineOptions& options)
        : pc(machine::MachineOptions{options.seed, options.realtime, options.folder}) {}
    machine::Machine pc;
    std::unique_ptr<tools::AsioLoopHost> asio;
};

PanelMachine::PanelMachine(const PanelMachineOptions& options) : parts_(std::make_unique<Parts>(options)) {
    parts_->pc.installDriver("USB\\VID_5A52&PID_0103", "Pellorp3DRV", core::DriverEntry);
    parts_->pc.installDriver(kChildHardwareId, "Pellorp3WdmRt", wavert::DriverEntry);
    FeedInputs(parts_->pc.device());
    if (options.plugged) act("plug");
}

PanelMachine::~PanelMachine() {
    act("asio-stop");
    if (plugged_) act("unplug");
}

machine::Scheduler& PanelMachine::scheduler() { return parts_->pc.scheduler(); }

device::PellorP3& PanelMachine::device() { return parts_->pc.device(); }

bool PanelMachine::IsAction(const std::string& word) {
    for (const char* action : {"plug", "unplug", "sleep", "resume", "asio-start", "asio-stop"})
        if (word == action) return true;
    return false;
}

bool PanelMachine::act(const std::string& action) {
    auto& pc = parts_->pc;
    if (action == "plug" && !plugged_) {
        pc.plug();
        plugged_ = true;
    } else if (action == "unplug" && plugged_) {
        act("asio-stop");
        pc.unplug();
        plugged_ = false;
    } else if (action == "sleep") {
        pc.sleep();
    } else if (action == "resume") {
        pc.resume();
    } else if (action == "asio-start" && plugged_ && parts_->asio == nullptr) {
        // An ASIO-style host that streams until stopped: the core then refuses buffer-size changes.
        auto host = std::make_unique<tools::AsioLoopHost>();
        if (!host->start()) return false;
        parts_->asio = std::move(host);
    } else if (action == "asio-stop" && parts_->asio != nullptr) {
        parts_->asio.reset();
    } else {
        return false;
    }
    return true;
}

}  // namespace pellor::launcher
