#include "platform/audioengine/wav_files.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace audioengine {

namespace {

constexpr size_t kResamplerBlockFrames = 1024;

// A sample in [-1, 1) as a left-justified 32-bit sample, clipped.
int32_t ToSample(double x) {
    const double scaled = std::nearbyint(x * 2147483648.0);
    return static_cast<int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

int SndfileFormat(WavDepth depth, const StreamFormat& stream) {
    switch (depth) {
        case WavDepth::Pcm16: return SF_FORMAT_PCM_16;
        case WavDepth::Pcm24: return SF_FORMAT_PCM_24;
        case WavDepth::Pcm32: return SF_FORMAT_PCM_32;
        case WavDepth::Float: return SF_FORMAT_FLOAT;
        case WavDepth::Stream: break;
    }
    return stream.validBits == 16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24;
}

}  // namespace

bool ParseWavDepth(const std::string& text, WavDepth* depth) {
    if (text == "16") *depth = WavDepth::Pcm16;
    else if (text == "24") *depth = WavDepth::Pcm24;
    else if (text == "32") *depth = WavDepth::Pcm32;
    else if (text == "float") *depth = WavDepth::Float;
    else return false;
    return true;
}

WavFileSource::WavFileSource(const std::string& path) {
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (file_ == nullptr) {
        error_ = "cannot open " + path + ": " + sf_strerror(nullptr);
        return;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        error_ = path + " has no channels or no rate";
        return;
    }
    fileChannels_ = static_cast<uint32_t>(info.channels);
    rateHz_ = static_cast<uint32_t>(info.samplerate);
    fileFrames_ = static_cast<uint64_t>(info.frames);
}

WavFileSource::~WavFileSource() {
    if (resampler_ != nullptr) src_delete(resampler_);
    if (file_ != nullptr) sf_close(file_);
}

void WavFileSource::start(const StreamFormat& format) {
    // A start again at the same rate keeps the resampler and the file frames it holds.
    const bool same_rate = resampler_ != nullptr && format.rateHz == format_.rateHz;
    format_ = format;
    playing_ = file_ != nullptr && error_.empty();
    if (same_rate) return;
    if (resampler_ != nullptr) resampler_ = src_delete(resampler_);
    if (!playing_ || format.rateHz == rateHz_) return;
    int failure = 0;
    resampler_ = src_callback_new(FeedResampler, SRC_SINC_MEDIUM_QUALITY, static_cast<int>(fileChannels_), &failure, this);
    if (resampler_ == nullptr) {
        error_ = std::string("cannot resample the file: ") + src_strerror(failure);
        playing_ = false;
    }
}

long WavFileSource::FeedResampler(void* self, float** data) {
    auto* source = static_cast<WavFileSource*>(self);
    source->resamplerIn_.resize(kResamplerBlockFrames * source->fileChannels_);
    *data = source->resamplerIn_.data();
    return static_cast<long>(sf_readf_float(source->file_, source->resamplerIn_.data(), kResamplerBlockFrames));
}

// libsndfile reads integers left-justified in 32 bits, the engine's own sample form.
// Every depth is read as doubles in [-1, 1), which hold 32-bit integers exactly, then made the
// engine's left-justified 32-bit samples.
void WavFileSource::render(std::span<int32_t> samples) {
    std::fill(samples.begin(), samples.end(), 0);
    if (!playing_ || finished_) return;
    const size_t frames = samples.size() / format_.channels;
    size_t got = 0;
    auto sample = [&](size_t f, uint32_t c) -> int32_t {
        const size_t at = f * fileChannels_ + std::min(c, fileChannels_ - 1);
        return resampler_ != nullptr ? ToSample(resampled_[at]) : ToSample(frames_[at]);
    };
    if (resampler_ == nullptr) {
        frames_.resize(frames * fileChannels_);
        got = static_cast<size_t>(std::max<sf_count_t>(0, sf_readf_double(file_, frames_.data(), static_cast<sf_count_t>(frames))));
    } else {
        // The resampler may hand out fewer frames than asked while it fills; ask until the
        // period is full or the file has ended.
        resampled_.resize(frames * fileChannels_);
        const double ratio = static_cast<double>(format_.rateHz) / rateHz_;
        for (long more = 1; got < frames && more > 0; got += static_cast<size_t>(more))
            more = std::max(0L, src_callback_read(resampler_, ratio, static_cast<long>(frames - got), &resampled_[got * fileChannels_]));
    }
    for (size_t f = 0; f < got; ++f)
        for (uint32_t c = 0; c < format_.channels; ++c) samples[f * format_.channels + c] = sample(f, c);
    finished_ = got < frames;
}

WavRecorder::WavRecorder(std::string path, WavRecordOptions options) : path_(std::move(path)), options_(std::move(options)) {}

WavRecorder::~WavRecorder() {
    if (file_ != nullptr) sf_close(file_);
}

void WavRecorder::start(const StreamFormat& format) {
    if (file_ == nullptr && error_.empty()) {
        for (uint32_t c : options_.channels)
            if (c >= format.channels) {
                error_ = "the stream has " + std::to_string(format.channels) + " channels, no channel " + std::to_string(c + 1);
                return;
            }
        SF_INFO info{};
        info.samplerate = static_cast<int>(format.rateHz);
        info.channels = static_cast<int>(options_.channels.empty() ? format.channels : options_.channels.size());
        info.format = SF_FORMAT_WAV | SndfileFormat(options_.depth, format);
        file_ = sf_open(path_.c_str(), SFM_WRITE, &info);
        if (file_ == nullptr) {
            error_ = "cannot create " + path_ + ": " + sf_strerror(nullptr);
            return;
        }
        sf_command(file_, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
        format_ = format;
        recording_ = true;
        return;
    }
    if (recording_ && format.rateHz != format_.rateHz) {
        recording_ = false;
        error_ = "recording ended at a rate change to " + std::to_string(format.rateHz) + " Hz";
    }
}

void WavRecorder::capture(std::span<const int32_t> samples) {
    if (!recording_ || full()) return;
    auto frames = static_cast<uint64_t>(samples.size() / format_.channels);
    if (options_.maxFrames != 0) frames = std::min(frames, options_.maxFrames - framesWritten_);
    const int32_t* data = samples.data();
    if (!options_.channels.empty()) {
        kept_.resize(frames * options_.channels.size());
        for (uint64_t f = 0; f < frames; ++f)
            for (size_t c = 0; c < options_.channels.size(); ++c)
                kept_[f * options_.channels.size() + c] = samples[f * format_.channels + options_.channels[c]];
        data = kept_.data();
    }
    const sf_count_t written = sf_writef_int(file_, data, static_cast<sf_count_t>(frames));
    framesWritten_ += static_cast<uint64_t>(std::max<sf_count_t>(written, 0));
    if (written != static_cast<sf_count_t>(frames)) {
        recording_ = false;
        error_ = "writing " + path_ + " failed: " + sf_strerror(file_);
    }
}

}  // namespace audioengine
