// WAV files for the host, through the audio engine's readers and writers (libsndfile and
// libsamplerate), kept in their own unit: those see kernel types, the host sees <windows.h>.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audioengine {
class WavRecorder;
}

namespace asio_tool {

struct WavData {
    std::vector<int32_t> samples;  // interleaved, left-justified, at the rate asked for
    uint32_t fileRate = 0;
    uint64_t frames = 0;           // at the rate asked for
};

// Checks that `path` is a WAV file with audio; false with a sentence in *error.
bool CheckWavFile(const std::string& path, std::string* error);

// Reads a whole file of any depth at `rate_hz` (resampled when the file's rate differs), its
// channels spread over `channels` (mono on every one, extra channels left out).
bool ReadWavFile(const std::string& path, uint32_t rate_hz, uint32_t channels, WavData* data, std::string* error);

// A new WAV file in the form `bits` names (16, 24, 32 or float), valid after every write.
class WavWriter {
public:
    WavWriter(const std::string& path, const std::string& bits, uint32_t rate_hz, uint32_t channels);
    ~WavWriter();
    void write(std::span<const int32_t> samples);
    uint64_t frames() const;
    const std::string& error() const;

private:
    std::unique_ptr<audioengine::WavRecorder> recorder_;
    std::string error_;
};

}  // namespace asio_tool
