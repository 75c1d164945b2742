#include "tests/asio-host/measurements.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "devaccess/core_device_set.h"
#include "platform/device/ramp.h"
#include "platform/win32/machine_process.h"

namespace asio_tool {

namespace {

constexpr int32_t kClick = 0x7FFFFF00;  // full scale, 24 bits in the upper three bytes

// The host's check of the ramp in its input 1: fed on the buffer-switch thread once the run
// has settled (`on`), read when the host has stopped.
struct HostRampCheck {
    std::mutex lock;
    bool on = false;
    pellor::device::RampChecker input{0};
};
constexpr int kClicks = 4;

// Lets `settle_ms` pass, then runs `run_ms` (in 250 ms steps when `between` is given, which
// may end it early) with `checking(true)` before and `checking(false)` after; false from
// checking(true) skips the run. Returns the milliseconds run.
int64_t RunChecked(DeviceBench& bench, int64_t settle_ms, int64_t run_ms, const std::function<bool(int64_t)>& between,
                   const std::function<bool(bool on)>& checking) {
    bench.runFor(settle_ms);
    int64_t ran_ms = 0;
    if (!checking(true)) return ran_ms;
    constexpr int64_t kStepMs = 250;
    while (ran_ms < run_ms) {
        const int64_t step = between ? std::min(kStepMs, run_ms - ran_ms) : run_ms;
        bench.runFor(step);
        ran_ms += step;
        if (between && !between(ran_ms)) break;
    }
    checking(false);
    return ran_ms;
}

}  // namespace

bool setCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) {
    win32::UserProcess panel("panel");
    win32::UserProcess::Scope in_panel(panel);
    return applyCoreSchedule(rate_hz, usb_buffers);
}

bool applyCoreSchedule(uint32_t rate_hz, uint32_t usb_buffers) {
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

RoundTrip measureRoundTrip(DeviceBench& bench, HostSession& host, std::string* error) {
    RoundTrip result;
    if (!bench.plugCable(0, 1, error)) return result;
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
    std::string ignored;
    if (!started) {
        bench.unplugCable(&ignored);
        return result;
    }
    result.firstInput = host.capabilities().inputLatencyRunning;
    result.firstOutput = host.capabilities().outputLatencyRunning;
    const int64_t frames = 4 * std::max<int64_t>(16384, 8 * host.bufferFrames()) + kClicks * std::max<int64_t>(16384, 8 * host.bufferFrames());
    const int64_t rate = std::max<int64_t>(static_cast<int64_t>(host.capabilities().sampleRate), 1);
    bench.runFor(frames * 1000 / rate + 500);
    // What a host knows after the driver's latency notices: it asks again.
    host.driver()->getLatencies(&result.reportedInput, &result.reportedOutput);
    host.stop();
    bench.unplugCable(&ignored);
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

LoopCheck loopRamp(DeviceBench& bench, HostSession& host, int64_t settle_ms, int64_t run_ms, std::string* error,
                   const std::function<bool(int64_t run_ms)>& between) {
    LoopCheck result;
    auto checks = std::make_shared<HostRampCheck>();
    if (!bench.setInput(0, {InputSignal::Kind::Ramp}, error)) return result;
    const bool started = host.start(
        [checks](const Period& p) {
            std::copy(p.inputs[0], p.inputs[0] + p.frames, p.outputs[0]);
            std::lock_guard hold(checks->lock);
            if (!checks->on) return;
            for (int32_t i = 0; i < p.frames; ++i) checks->input.feed(p.inputs[0][i] >> 8);
        },
        error);
    OutputWatch output;
    if (started) {
        result.ranMs = RunChecked(bench, settle_ms, run_ms, between, [&](bool on) {
            if (on && !bench.startOutputWatch(error)) return false;
            {
                std::lock_guard hold(checks->lock);
                checks->on = on;
            }
            // The watch ends before the host stops, which ends the ramp at the output.
            return on || bench.stopOutputWatch(&output, error);
        });
        host.stop();
    }
    std::string ignored;
    bench.setInput(0, {InputSignal::Kind::Silence}, &ignored);
    result.checked = output.rampChecked;
    result.breaks = output.rampBreaks;
    result.hostChecked = checks->input.checked();
    result.hostBreaks = checks->input.errors();
    result.firstError = !output.firstError.empty() ? output.firstError : checks->input.firstError();
    result.periods = host.events().periods.load();
    return result;
}

HostOptions loopbackChannels(HostOptions options) {
    options.inputs = {2};
    options.outputs = {0, 2};
    return options;
}

LoopCheck loopbackRamp(DeviceBench& bench, HostSession& host, int64_t settle_ms, int64_t run_ms, std::string* error,
                       const std::function<bool(int64_t run_ms)>& between) {
    LoopCheck result;
    auto checks = std::make_shared<HostRampCheck>();
    const bool started = host.start(
        [checks](const Period& p) {
            for (int32_t i = 0; i < p.frames; ++i) {
                // Left-justified, as the driver's 32-bit samples carry the device's 24.
                const int32_t sample = static_cast<int32_t>(static_cast<uint32_t>(pellor::device::rampSample(
                                                               static_cast<uint64_t>(p.position + i), 0)) << 8);
                for (int32_t* out : p.outputs) out[i] = sample;
            }
            std::lock_guard hold(checks->lock);
            if (!checks->on) return;
            for (int32_t i = 0; i < p.frames; ++i) checks->input.feed(p.inputs[0][i] >> 8);
        },
        error);
    if (started) {
        result.ranMs = RunChecked(bench, settle_ms, run_ms, between, [&](bool on) {
            std::lock_guard hold(checks->lock);
            checks->on = on;
            return true;
        });
        host.stop();
    }
    result.hostChecked = checks->input.checked();
    result.hostBreaks = checks->input.errors();
    result.firstError = checks->input.firstError();
    result.periods = host.events().periods.load();
    return result;
}

}  // namespace asio_tool
