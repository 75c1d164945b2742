#include "panel/testing/panel_machine.h"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "platform/device/generators.h"
#include "shared/core_codes.h"
#include "tests/asio-loop/asio_loop_host.h"

namespace pellor::launcher {

namespace {

constexpr int kRate = static_cast<int>(kDefaultSampleRate);  // the device's rate after a start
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

struct PanelMachine::AsioHost {
    tools::AsioLoopHost host;
};

PanelMachine::PanelMachine(const PanelMachineOptions& options)
    : system_(SystemOptions{options.seed, options.realtime, options.folder, 1, true, options.onViolation}) {
    FeedInputs(system_.device());
    if (options.plugged) act("plug");
}

PanelMachine::~PanelMachine() {
    act("asio-stop");
    if (plugged_) act("unplug");
}

bool PanelMachine::IsAction(const std::string& word) {
    for (const char* action : {"plug", "unplug", "sleep", "resume", "asio-start", "asio-stop"})
        if (word == action) return true;
    return false;
}

bool PanelMachine::act(const std::string& action) {
    if (action == "plug" && !plugged_) {
        system_.plug();
        plugged_ = true;
    } else if (action == "unplug" && plugged_) {
        act("asio-stop");
        system_.unplug();
        plugged_ = false;
    } else if (action == "sleep") {
        system_.sleep();
    } else if (action == "resume") {
        system_.resume();
    } else if (action == "asio-start" && plugged_ && asio_ == nullptr) {
        // An ASIO-style host that streams until stopped: the core then refuses buffer-size changes.
        auto asio = std::make_unique<AsioHost>();
        if (!asio->host.start()) return false;
        asio_ = std::move(asio);
    } else if (action == "asio-stop" && asio_ != nullptr) {
        asio_.reset();
    } else {
        return false;
    }
    return true;
}

}  // namespace pellor::launcher
