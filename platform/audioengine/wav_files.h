// Applications that play a WAV file and record into one (libsndfile, with its conversions).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audioengine/application.h"

struct sf_private_tag;
struct SRC_STATE_tag;

namespace audioengine {

// Plays a file of any depth libsndfile reads (8 to 32-bit integers, float, double): mono is
// played on both channels, channels beyond the stream's are left out; after its end, silence.
// A file at another rate than the stream's is resampled (libsamplerate, sinc, medium quality).
class WavFileSource : public AudioSource {
public:
    explicit WavFileSource(const std::string& path);  // check error() after construction
    ~WavFileSource() override;
    WavFileSource(const WavFileSource&) = delete;
    WavFileSource& operator=(const WavFileSource&) = delete;

    void start(const StreamFormat& format) override;
    void render(std::span<int32_t> samples) override;
    const std::string& error() const { return error_; }  // empty while none
    bool finished() const { return finished_; }
    uint32_t rateHz() const { return rateHz_; }
    uint32_t channels() const { return fileChannels_; }
    uint64_t frames() const { return fileFrames_; }

private:
    static long FeedResampler(void* self, float** data);

    sf_private_tag* file_ = nullptr;
    SRC_STATE_tag* resampler_ = nullptr;  // while the stream's rate differs from the file's
    uint32_t fileChannels_ = 0;
    uint32_t rateHz_ = 0;
    uint64_t fileFrames_ = 0;
    StreamFormat format_;
    bool playing_ = false;
    bool finished_ = false;
    std::vector<double> frames_;       // one read's worth of file frames
    std::vector<float> resampled_;     // one render's worth of resampled frames
    std::vector<float> resamplerIn_;   // the resampler's last input block
    std::string error_;
};

// The sample form a recording is written in.
enum class WavDepth : uint8_t { Stream, Pcm16, Pcm24, Pcm32, Float };

struct WavRecordOptions {
    WavDepth depth = WavDepth::Stream;  // Stream: 16-bit for 16-bit streams, else 24-bit
    std::vector<uint32_t> channels;     // the stream's channels to keep (0-based); empty: all
    uint64_t maxFrames = 0;             // frames to keep at most; 0: no limit
};

// Records into a new file at the first stream format's rate. A renegotiation to another rate
// ends the recording (a WAV file has one rate) and sets error(); the file keeps what was
// recorded. The header is brought up to date after every write, so the file is valid whenever
// the program stops; it is closed once the recorder is destroyed.
class WavRecorder : public AudioSink {
public:
    explicit WavRecorder(std::string path, WavRecordOptions options = {});
    ~WavRecorder() override;
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    void start(const StreamFormat& format) override;
    void capture(std::span<const int32_t> samples) override;
    const std::string& error() const { return error_; }
    uint64_t framesWritten() const { return framesWritten_; }
    bool full() const { return options_.maxFrames != 0 && framesWritten_ >= options_.maxFrames; }

private:
    std::string path_;
    WavRecordOptions options_;
    sf_private_tag* file_ = nullptr;
    StreamFormat format_;
    bool recording_ = false;
    uint64_t framesWritten_ = 0;
    std::vector<int32_t> kept_;  // the chosen channels of one capture
    std::string error_;
};

// Parses a depth as the tools spell it: 16, 24, 32 or float; false for anything else.
bool ParseWavDepth(const std::string& text, WavDepth* depth);

}  // namespace audioengine
