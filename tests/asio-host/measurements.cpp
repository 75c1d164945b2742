#include "tests/asio-host/measurements.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "devaccess/core_device_set.h"
#include "platform/device/pellor_p3.h"
#include "platform/device/ramp.h"
#include "platform/win32/machine_process.h"

namespace asio_tool {

namespace {

constexpr int32_t kClick = 0x7FFFFF00;  // full scale, 24 bits in the upper three bytes
constexpr int kClicks = 4;

}  // namespace

bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) {
    win32::UserProcess panel("panel");
    win32::UserProcess::Scope in_panel(panel);
    pellor::CoreDeviceSet devices;
    if (devices.openAll() == 0) return false;
    devices.select(0);
    pellor::MixerState state{};
    bool done = devices.getMixerState(&state) != 0;
    if (done) {
        state.sampleRate = rate_hz;
        state.usbBufferCount = usb_buffers;
        done = devices.setMixerState(state) != 0;
    }
    devices.closeAll();
    return done;
}

RoundTrip measureRoundTrip(AsioMachine& machine, HostSession& host, std::string* error) {
    RoundTrip result;
    machine.withDevice([](pellor::device::PellorP3& device) { device.plugCable(0, 1); });
    struct State {
        int64_t settleFrames = 0;
        int64_t spacing = 0;
        int64_t nextClick = 0;   // position of the next click to write
        int64_t lastClick = -1;  // position of the click in flight
        std::vector<int64_t> trips;
        std::vector<int32_t> firstArrival;  // input 2 from the first click on
        size_t arrivalFrames = 0;           // kept after the first click: its spacing
    };
    auto state = std::make_shared<State>();
    const bool started = host.start(
        [state](const Period& p) {
            if (state->settleFrames == 0) {  // first period: the schedule is known now
                state->spacing = std::max<int64_t>(16384, 8 * p.frames);
                state->settleFrames = 4 * state->spacing;
                state->nextClick = state->settleFrames;
                state->arrivalFrames = static_cast<size_t>(state->spacing);
                state->firstArrival.reserve(state->arrivalFrames);
            }
            std::fill(p.outputs[0], p.outputs[0] + p.frames, 0);
            if (state->nextClick >= p.position && state->nextClick < p.position + p.frames &&
                static_cast<int>(state->trips.size()) < kClicks) {
                p.outputs[0][state->nextClick - p.position] = kClick;
                state->lastClick = state->nextClick;
                state->nextClick += state->spacing;
            }
            const int64_t first_click = state->settleFrames;
            for (int32_t i = 0; i < p.frames && state->firstArrival.size() < state->arrivalFrames; ++i)
                if (p.position + i >= first_click) state->firstArrival.push_back(p.inputs[1][i]);
            if (state->lastClick < 0) return;
            for (int32_t i = 0; i < p.frames; ++i) {
                if (p.inputs[1][i] != 0 && p.position + i >= state->lastClick) {
                    state->trips.push_back(p.position + i - state->lastClick);
                    state->lastClick = -1;
                    break;
                }
            }
        },
        error);
    if (!started) {
        machine.withDevice([](pellor::device::PellorP3& device) { device.unplugCable(); });
        return result;
    }
    result.firstInput = host.capabilities().inputLatencyRunning;
    result.firstOutput = host.capabilities().outputLatencyRunning;
    const int64_t frames = 4 * std::max<int64_t>(16384, 8 * host.bufferFrames()) + kClicks * std::max<int64_t>(16384, 8 * host.bufferFrames());
    const int64_t rate = std::max<int64_t>(static_cast<int64_t>(host.capabilities().sampleRate), 1);
    machine.runFor(frames * 1000 / rate + 500);
    // What a host knows after the driver's latency notices: it asks again.
    host.driver()->getLatencies(&result.reportedInput, &result.reportedOutput);
    host.stop();
    machine.withDevice([](pellor::device::PellorP3& device) { device.unplugCable(); });
    result.clicks = static_cast<int>(state->trips.size());
    result.trips = state->trips;
    if (!state->trips.empty())
        state->firstArrival.resize(std::min<size_t>(state->firstArrival.size(), static_cast<size_t>(state->trips.front()) + 256));
    result.firstArrival = std::move(state->firstArrival);
    if (!state->trips.empty()) {
        result.measured = state->trips.front();
        result.consistent = std::all_of(state->trips.begin(), state->trips.end(), [&](int64_t t) { return t == result.measured; });
    } else {
        *error = "no click came back";
    }
    return result;
}

LoopCheck loopRamp(AsioMachine& machine, HostSession& host, int64_t settle_ms, int64_t run_ms, std::string* error,
                   const std::function<bool(int64_t run_ms)>& between) {
    LoopCheck result;
    struct Checks {
        std::mutex lock;
        bool on = false;
        pellor::device::RampChecker output{0};
        pellor::device::RampChecker input{0};
    };
    auto checks = std::make_shared<Checks>();
    machine.withDevice([checks](pellor::device::PellorP3& device) {
        device.setInputGenerator(0, pellor::device::InputGenerator::ramp());
        device.setOutputTap([checks](std::span<const pellor::device::Frame> frames) {
            std::lock_guard hold(checks->lock);
            if (!checks->on) return;
            for (const pellor::device::Frame& f : frames) checks->output.feed(f[0]);
        });
    });
    const bool started = host.start(
        [checks](const Period& p) {
            std::copy(p.inputs[0], p.inputs[0] + p.frames, p.outputs[0]);
            std::lock_guard hold(checks->lock);
            if (!checks->on) return;
            for (int32_t i = 0; i < p.frames; ++i) checks->input.feed(p.inputs[0][i] >> 8);
        },
        error);
    if (started) {
        machine.runFor(settle_ms);
        {
            std::lock_guard hold(checks->lock);
            checks->on = true;
        }
        constexpr int64_t kStepMs = 250;
        while (result.ranMs < run_ms) {
            const int64_t step = between ? std::min(kStepMs, run_ms - result.ranMs) : run_ms;
            machine.runFor(step);
            result.ranMs += step;
            if (between && !between(result.ranMs)) break;
        }
        {
            std::lock_guard hold(checks->lock);
            checks->on = false;  // stopping ends the ramp at the output: not a break
        }
        host.stop();
    }
    machine.withDevice([](pellor::device::PellorP3& device) {
        device.setOutputTap(nullptr);
        device.setInputGenerator(0, pellor::device::InputGenerator::silence());
    });
    result.checked = checks->output.checked();
    result.breaks = checks->output.errors();
    result.hostChecked = checks->input.checked();
    result.hostBreaks = checks->input.errors();
    result.firstError = !checks->output.firstError().empty() ? checks->output.firstError() : checks->input.firstError();
    result.periods = host.events().periods.load();
    return result;
}

}  // namespace asio_tool
