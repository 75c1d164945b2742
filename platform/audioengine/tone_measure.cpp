#include "platform/audioengine/tone_measure.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace audioengine {

ToneMeasure MeasureTone(std::span<const int32_t> samples, uint32_t channels, uint32_t channel, uint32_t rate_hz) {
    ToneMeasure m;
    if (channels == 0 || channel >= channels || rate_hz == 0) return m;
    m.frames = samples.size() / channels;
    double peak = 0;
    double sum_squares = 0;
    std::vector<double> cycles;  // frames between consecutive rising zero crossings, interpolated
    double last_crossing = -1;
    double previous = 0;
    for (uint64_t f = 0; f < m.frames; ++f) {
        const double x = samples[f * channels + channel] / 2147483648.0;
        peak = std::max(peak, std::abs(x));
        sum_squares += x * x;
        if (f > 0 && previous < 0 && x >= 0) {
            const double at = static_cast<double>(f - 1) + previous / (previous - x);
            if (last_crossing >= 0) cycles.push_back(at - last_crossing);
            last_crossing = at;
        }
        previous = x;
    }
    if (peak > 0) m.peakDbfs = 20 * std::log10(peak);
    if (sum_squares > 0) m.rmsDbfs = 10 * std::log10(sum_squares / static_cast<double>(m.frames));
    // The median cycle: a dropout or a click changes a few cycles, not the tone's frequency.
    if (!cycles.empty()) {
        std::nth_element(cycles.begin(), cycles.begin() + static_cast<std::ptrdiff_t>(cycles.size() / 2), cycles.end());
        m.frequencyHz = rate_hz / cycles[cycles.size() / 2];
    }
    return m;
}

bool MeasureToneInFile(const std::string& path, uint32_t channel, ToneMeasure* measure, std::string* error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        *error = "cannot open " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Doubles hold every depth exactly; float files are not rescaled to their peak.
    std::vector<double> read(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf_readf_double(file, read.data(), info.frames);
    sf_close(file);
    std::vector<int32_t> samples(read.size());
    for (size_t i = 0; i < read.size(); ++i)
        samples[i] = static_cast<int32_t>(std::clamp(std::nearbyint(read[i] * 2147483648.0), -2147483648.0, 2147483647.0));
    if (got != info.frames) {
        *error = path + " ends early";
        return false;
    }
    if (channel >= static_cast<uint32_t>(info.channels)) {
        *error = path + " has " + std::to_string(info.channels) + " channels, no channel " + std::to_string(channel + 1);
        return false;
    }
    *measure = MeasureTone(samples, static_cast<uint32_t>(info.channels), channel, static_cast<uint32_t>(info.samplerate));
    return true;
}

}  // namespace audioengine
