// What feeds the device's analogue inputs. A generator is a pure function of the frame index
// (frames converted since it was installed on an input), the input channel and the rate, so the
// captured signal is predictable: silence, a sine, the counting ramp of ramp.h, or a recording
// read from a sound file (played at the device's rate, without resampling).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace pellor::device {

class InputGenerator {
public:
    InputGenerator() = default;  // silence

    static InputGenerator silence() { return {}; }
    // `amplitude` is a fraction of full scale (0..1); throws std::invalid_argument otherwise or
    // for a frequency that is not above 0.
    static InputGenerator sine(double frequency_hz, double amplitude);
    // The counting ramp of the input's channel, starting at frame 0.
    static InputGenerator ramp();
    // Channel `file_channel` of a sound file (WAV or any format libsndfile reads), scaled to 24
    // bits; after its end it starts again (`loop`) or gives silence. Throws std::runtime_error
    // with the reason when the file cannot be read or has no such channel.
    static InputGenerator soundFile(const std::string& path, uint32_t file_channel, bool loop);

    bool silent() const { return std::holds_alternative<Silence>(kind_); }

    // The sample for input `channel` at `frame` frames after installation.
    int32_t sample(uint64_t frame, uint32_t channel, uint32_t rate_hz) const;
    // The samples of frames first_frame, first_frame + 1, … into `out`: what sample() gives
    // for each, worked out once per block.
    void fill(uint64_t first_frame, uint32_t channel, uint32_t rate_hz, std::span<int32_t> out) const;

private:
    struct Silence {};
    struct Sine {
        double frequency_hz;
        double amplitude;
    };
    struct Ramp {};
    struct Recording {
        std::shared_ptr<const std::vector<int32_t>> samples;
        bool loop;
    };
    using Kind = std::variant<Silence, Sine, Ramp, Recording>;

    explicit InputGenerator(Kind kind) : kind_(std::move(kind)) {}

    Kind kind_;
};

}  // namespace pellor::device
