#include "tools/asio-host/wav_io.h"

#include <cmath>

#include "platform/audioengine/wav_files.h"

namespace asio_tool {

bool CheckWavFile(const std::string& path, std::string* error) {
    audioengine::WavFileSource source(path);
    if (!source.error().empty()) *error = source.error();
    else if (source.frames() == 0) *error = path + " holds no audio";
    return error->empty();
}

bool ReadWavFile(const std::string& path, uint32_t rate_hz, uint32_t channels, WavData* data, std::string* error) {
    audioengine::WavFileSource source(path);
    if (!source.error().empty()) {
        *error = source.error();
        return false;
    }
    data->fileRate = source.rateHz();
    data->frames = static_cast<uint64_t>(std::llround(static_cast<double>(source.frames()) * rate_hz / source.rateHz()));
    data->samples.assign(data->frames * channels, 0);
    source.start({rate_hz, static_cast<uint16_t>(channels), 32, 24});
    source.render(data->samples);
    *error = source.error();
    return error->empty();
}

WavWriter::WavWriter(const std::string& path, const std::string& bits, uint32_t rate_hz, uint32_t channels) {
    audioengine::WavRecordOptions options;
    if (!audioengine::ParseWavDepth(bits, &options.depth)) {
        error_ = "--bits " + bits + ": use 16, 24, 32 or float";
        return;
    }
    recorder_ = std::make_unique<audioengine::WavRecorder>(path, options);
    recorder_->start({rate_hz, static_cast<uint16_t>(channels), 32, 24});
}

WavWriter::~WavWriter() = default;

void WavWriter::write(std::span<const int32_t> samples) {
    if (recorder_ != nullptr) recorder_->capture(samples);
}

uint64_t WavWriter::frames() const { return recorder_ != nullptr ? recorder_->framesWritten() : 0; }

const std::string& WavWriter::error() const { return recorder_ != nullptr && error_.empty() ? recorder_->error() : error_; }

}  // namespace asio_tool
