#include "platform/device/generators.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/device/audio_frame.h"
#include "platform/device/ramp.h"

namespace pellor::device {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;  // clang 14 does not deduce aggregates by itself

std::vector<int32_t> readChannel(const std::string& path, uint32_t file_channel) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        throw std::runtime_error("sound file " + path + ": " + sf_strerror(nullptr));
    if (file_channel >= static_cast<uint32_t>(info.channels)) {
        sf_close(file);
        throw std::runtime_error("sound file " + path + " has " + std::to_string(info.channels) +
                                 " channels, no channel " + std::to_string(file_channel));
    }
    std::vector<int32_t> interleaved(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t frames = sf_readf_int(file, interleaved.data(), info.frames);
    sf_close(file);
    std::vector<int32_t> channel(static_cast<size_t>(frames));
    // sf_readf_int scales to the full 32-bit range; the converter keeps the top 24 bits.
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] = interleaved[i * static_cast<size_t>(info.channels) + file_channel] >> 8;
    return channel;
}

}  // namespace

InputGenerator InputGenerator::sine(double frequency_hz, double amplitude) {
    if (!(frequency_hz > 0.0) || !(amplitude >= 0.0 && amplitude <= 1.0))
        throw std::invalid_argument("sine generator: frequency must be above 0 Hz, amplitude 0..1");
    return InputGenerator(Sine{frequency_hz, amplitude});
}

InputGenerator InputGenerator::ramp() { return InputGenerator(Ramp{}); }

InputGenerator InputGenerator::soundFile(const std::string& path, uint32_t file_channel,
                                         bool loop) {
    auto samples = std::make_shared<const std::vector<int32_t>>(readChannel(path, file_channel));
    return InputGenerator(Recording{std::move(samples), loop});
}

int32_t InputGenerator::sample(uint64_t frame, uint32_t channel, uint32_t rate_hz) const {
    int32_t out = 0;
    fill(frame, channel, rate_hz, std::span<int32_t>(&out, 1));
    return out;
}

void InputGenerator::fill(uint64_t first_frame, uint32_t channel, uint32_t rate_hz, std::span<int32_t> out) const {
    std::visit(
        Overloaded{
            [&](const Silence&) { std::fill(out.begin(), out.end(), 0); },
            [&](const Sine& sine) {
                for (size_t i = 0; i < out.size(); ++i) {
                    const double cycles = std::fmod(sine.frequency_hz * static_cast<double>(first_frame + i) /
                                                        static_cast<double>(rate_hz),
                                                    1.0);
                    out[i] = static_cast<int32_t>(std::lround(
                        sine.amplitude * kSampleMax * std::sin(2.0 * std::numbers::pi * cycles)));
                }
            },
            [&](const Ramp&) {
                for (size_t i = 0; i < out.size(); ++i) out[i] = rampSample(first_frame + i, channel);
            },
            [&](const Recording& recording) {
                const auto& samples = *recording.samples;
                for (size_t i = 0; i < out.size(); ++i) {
                    const uint64_t frame = first_frame + i;
                    if (samples.empty()) out[i] = 0;
                    else if (frame < samples.size()) out[i] = samples[frame];
                    else out[i] = recording.loop ? samples[frame % samples.size()] : 0;
                }
            },
        },
        kind_);
}

}  // namespace pellor::device
