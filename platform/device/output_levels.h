// Output level stage behind feature unit 10: one mute for all outputs and a volume per output
// channel. The volume value is a signed 16-bit number of whole decibels, as the host sends it:
// 0 is full level, -45 is 45 dB down. The output stage cannot amplify, so positive values play
// at 0 dB (they are still reported back as set). Gain is applied in the analogue domain, after
// the DAC FIFO; the loopback taps the stream before this stage.
#pragma once

#include <array>
#include <cstdint>

#include "platform/device/audio_frame.h"

namespace pellor::device {

class OutputLevels {
public:
    OutputLevels() { gain_.fill(1.0); }

    bool muted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }

    // `channel` is the feature unit's channel number 1..kChannels; others are ignored.
    int16_t volumeDb(uint32_t channel) const;
    void setVolumeDb(uint32_t channel, int16_t value_db);

    // The frame the analogue outputs play for a frame the DAC converted.
    Frame apply(const Frame& frame) const {
        if (muted_) return {};
        return unity_ ? frame : scaled(frame);
    }

private:
    Frame scaled(const Frame& frame) const;

    bool muted_ = false;
    std::array<int16_t, kChannels> volume_db_{};
    std::array<double, kChannels> gain_{};  // linear, 0..1
    bool unity_ = true;  // every gain is exactly 1: frames pass unchanged
};

}  // namespace pellor::device
