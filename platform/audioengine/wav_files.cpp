/*
 * Connects WAV files to engine streams through libsndfile, one class supplying samples and the
 * other storing them. Each gets the stream's format in start() and then moves interleaved 32-bit
 * frames per call. Failures do not reach the engine: they leave a text in error_, and the stream
 * goes on with silence or with its samples dropped.
 */
#include "platform/audioengine/wav_files.h"

#include <sndfile.h>

#include <algorithm>

namespace audioengine {

WavFileSource::WavFileSource(const std::string& path) {
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (file_ == nullptr) {
        error_ = "cannot open " + path + ": " + sf_strerror(nullptr);
        return;
    }
    fileChannels_ = static_cast<uint32_t>(info.channels);
    rateHz_ = static_cast<uint32_t>(info.samplerate);
}

WavFileSource::~WavFileSource() {
    if (file_ != nullptr) sf_close(file_);
}

void WavFileSource::start(const StreamFormat& format) {
    format_ = format;
    // Neither the file position nor finished_ is reset here, so a restarted stream continues where
    // the file stood.
    playing_ = file_ != nullptr && format.rateHz == rateHz_;
    if (file_ != nullptr && !playing_)
        error_ = "the file's rate " + std::to_string(rateHz_) + " Hz differs from the stream's " +
                 std::to_string(format.rateHz) + " Hz";
}

// libsndfile reads integers left-justified in 32 bits, the engine's own sample form.
void WavFileSource::render(std::span<int32_t> samples) {
    // Silence goes in first, so an early return or a short read leaves no stale samples behind.
    std::fill(samples.begin(), samples.end(), 0);
    if (!playing_ || finished_) return;
    const size_t frames = samples.size() / format_.channels;
    frames_.resize(frames * fileChannels_);
    auto got = static_cast<size_t>(sf_readf_int(file_, frames_.data(), static_cast<sf_count_t>(frames)));
    // The min repeats the file's last channel: with a mono file, stream channels 0 and 1 both read
    // index 0.
    for (size_t f = 0; f < got; ++f)
        for (uint32_t c = 0; c < format_.channels; ++c)
            samples[f * format_.channels + c] = frames_[f * fileChannels_ + std::min(c, fileChannels_ - 1)];
    // A short read marks the end; later calls no longer touch the file.
    finished_ = got < frames;
}

WavRecorder::~WavRecorder() {
    if (file_ != nullptr) sf_close(file_);
}

void WavRecorder::start(const StreamFormat& format) {
    // The file is created once. After a failed attempt error_ is set, so later starts do not try
    // again.
    if (file_ == nullptr && error_.empty()) {
        SF_INFO info{};
        info.samplerate = static_cast<int>(format.rateHz);
        info.channels = format.channels;
        info.format = SF_FORMAT_WAV | (format.validBits == 16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24);
        file_ = sf_open(path_.c_str(), SFM_WRITE, &info);
        if (file_ == nullptr) {
            error_ = "cannot create " + path_ + ": " + sf_strerror(nullptr);
            return;
        }
        format_ = format;
        recording_ = true;
        return;
    }
    if (recording_ && format.rateHz != format_.rateHz) {
        // Nothing sets this again, because file_ stays open; a return to the first rate does not
        // resume the recording.
        recording_ = false;
        error_ = "recording ended at a rate change to " + std::to_string(format.rateHz) + " Hz";
    }
}

void WavRecorder::capture(std::span<const int32_t> samples) {
    if (!recording_) return;
    sf_count_t frames = static_cast<sf_count_t>(samples.size() / format_.channels);
    framesWritten_ += static_cast<uint64_t>(sf_writef_int(file_, samples.data(), frames));
}

}  // namespace audioengine
