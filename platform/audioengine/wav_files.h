// Applications that play a WAV file and record into one (libsndfile).
#pragma once

#include <string>
#include <vector>

#include "platform/audioengine/application.h"

struct sf_private_tag;

namespace audioengine {

// Plays a file: mono is played on both channels, channels beyond the stream's are left out;
// after its end, silence. The engine does not resample: a stream at another rate than the
// file's plays silence and sets error().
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

private:
    sf_private_tag* file_ = nullptr;
    uint32_t fileChannels_ = 0;
    uint32_t rateHz_ = 0;
    StreamFormat format_;
    bool playing_ = false;
    bool finished_ = false;
    std::vector<int32_t> frames_;  // one read's worth of file frames
    std::string error_;
};

// Records into a new file at the first stream format's rate and valid bits. A renegotiation to
// another rate ends the recording (a WAV file has one rate) and sets error(); the file keeps
// what was recorded. The file is complete once the recorder is destroyed.
class WavRecorder : public AudioSink {
public:
    explicit WavRecorder(std::string path) : path_(std::move(path)) {}
    ~WavRecorder() override;
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    void start(const StreamFormat& format) override;
    void capture(std::span<const int32_t> samples) override;
    const std::string& error() const { return error_; }
    uint64_t framesWritten() const { return framesWritten_; }

private:
    std::string path_;
    sf_private_tag* file_ = nullptr;
    StreamFormat format_;
    bool recording_ = false;
    uint64_t framesWritten_ = 0;
    std::string error_;
};

}  // namespace audioengine
