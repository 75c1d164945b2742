// WAV files of every form the tools meet, played through "Speakers 1" on the machine with both
// drivers: what reaches the device's output jacks is the file's samples, exactly for every
// depth at the stream's rate, and the same tone when the file's rate differs (resampled).
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "USBCoreDrv/tests/machine_fixture.h"
#include "WaveRTDrv/driver.h"
#include "platform/audioengine/play_and_record.h"
#include "platform/audioengine/tone_measure.h"
#include "system/pellor_inf.h"
#include "shared/core_link.h"

namespace audioengine {
namespace {

// Frame n of the test signal as a 16-bit value: distinct over the file, never 0, so every
// sample at the device names the file frame it came from. The right channel is its negation.
int32_t Pattern(uint32_t n) { return 1000 + static_cast<int32_t>((n * 7919u) % 30000u); }

constexpr uint32_t kFileFrames = 24000;  // 0.5 s at 48000 Hz

class WavPlaybackTest : public core::MachineFixture {
protected:
    WavPlaybackTest() {
        // From the installation file, which names the endpoints.
        std::string error;
        auto inf = pc::InfFile::Parse(pellor::kInstallationFile, &error);
        EXPECT_TRUE(inf && machine().installFromInf(*inf, {{"Pellorp3WdmRt", wavert::DriverEntry}}, &error)) << error;
        machine().device().setOutputTap([this](std::span<const pellor::device::Frame> frames) {
            for (const pellor::device::Frame& f : frames) {
                left_.push_back(f[0]);
                right_.push_back(f[1]);
            }
        });
        machine().plug();
    }
    ~WavPlaybackTest() override { machine().device().setOutputTap(nullptr); }

    // Writes the pattern (or, with `tone_hz`, a sine at half of full scale) in `format` at `rate`.
    std::string write(int format, uint32_t rate, double tone_hz = 0) {
        const std::string path = (folder_ / ("in-" + std::to_string(format) + "-" + std::to_string(rate) + ".wav")).string();
        SF_INFO info{};
        info.samplerate = static_cast<int>(rate);
        info.channels = 2;
        info.format = SF_FORMAT_WAV | format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        const uint32_t frames = tone_hz > 0 ? rate / 2 : kFileFrames;
        std::vector<float> as_float(frames * 2);
        std::vector<int32_t> as_int(frames * 2);
        for (uint32_t n = 0; n < frames; ++n) {
            const double x = tone_hz > 0 ? 0.5 * std::sin(2 * M_PI * tone_hz * n / rate) : Pattern(n) / 32768.0;
            as_float[2 * n] = static_cast<float>(x);
            as_float[2 * n + 1] = static_cast<float>(-x);
            as_int[2 * n] = Pattern(n) * 65536;  // left-justified: exact in every integer depth
            as_int[2 * n + 1] = -Pattern(n) * 65536;
        }
        const int sub = format & SF_FORMAT_SUBMASK;
        if (sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE || tone_hz > 0) sf_writef_float(file, as_float.data(), frames);
        else sf_writef_int(file, as_int.data(), frames);
        sf_close(file);
        return path;
    }

    PlayAndRecordResult play(const std::string& path) {
        PlayAndRecordRequest request;
        request.playFile = path;
        request.seconds = 0.7;
        return PlayAndRecord(request);
    }

    std::vector<int32_t> left_, right_;  // 24-bit samples at the output jacks
};

// Every integer depth, float and double: the jacks play the pattern's frames in order from the
// file's first, each exactly (16-bit value v is 24-bit v·256), then silence.
TEST_F(WavPlaybackTest, EveryDepthReachesTheOutputsExactly) {
    std::unordered_map<int32_t, uint32_t> frame_of;
    for (uint32_t n = 0; n < kFileFrames; ++n) frame_of[Pattern(n) * 256] = n;
    for (int format : {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT, SF_FORMAT_DOUBLE}) {
        SCOPED_TRACE(format);
        left_.clear();
        right_.clear();
        const PlayAndRecordResult result = play(write(format, 48000));
        ASSERT_EQ(result.error, "");
        size_t at = 0;
        while (at < left_.size() && left_[at] == 0) ++at;
        ASSERT_LT(at, left_.size()) << "the outputs stayed silent";
        ASSERT_TRUE(frame_of.count(left_[at])) << "not a file sample: " << left_[at];
        const uint32_t first = frame_of[left_[at]];
        EXPECT_EQ(first, 0u) << "the start of the file was lost";
        uint32_t mismatches = 0;
        for (uint32_t n = first; n < kFileFrames; ++n, ++at) {
            ASSERT_LT(at, left_.size());
            mismatches += left_[at] != Pattern(n) * 256 || right_[at] != -Pattern(n) * 256;
        }
        EXPECT_EQ(mismatches, 0u);
        EXPECT_EQ(left_[at], 0) << "after the file's end: silence";
    }
}

// A file at 44100 Hz plays at the device's 48000 Hz as the same tone at the same level.
TEST_F(WavPlaybackTest, AnotherRateIsResampledToTheStreamsRate) {
    const PlayAndRecordResult result = play(write(SF_FORMAT_PCM_24, 44100, 1000));
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.playback.formats.at(0).rateHz, 48000u);
    // From the first sound to the last (a sine's samples near its zero crossings may be 0).
    std::vector<int32_t> played;
    const auto first = std::find_if(left_.begin(), left_.end(), [](int32_t x) { return x != 0; });
    const auto last = std::find_if(left_.rbegin(), left_.rend(), [](int32_t x) { return x != 0; }).base();
    for (auto at = first; at < last; ++at) played.push_back(*at * 256);
    ASSERT_GE(played.size(), 48000u * 4 / 10);
    const std::vector<int32_t> middle(played.begin() + 2400, played.end() - 2400);  // the resampler's edges left out
    const ToneMeasure tone = MeasureTone(middle, 1, 0, 48000);
    EXPECT_NEAR(tone.frequencyHz, 1000, 0.5);
    EXPECT_NEAR(tone.peakDbfs, -6.02, 0.05);
}

}  // namespace
}  // namespace audioengine
