#include "platform/device/output_levels.h"

#include <algorithm>
#include <cmath>

namespace pellor::device {

int16_t OutputLevels::volumeDb(uint32_t channel) const {
    return channel >= 1 && channel <= kChannels ? volume_db_[channel - 1] : 0;
}

void OutputLevels::setVolumeDb(uint32_t channel, int16_t value_db) {
    if (channel < 1 || channel > kChannels) return;
    volume_db_[channel - 1] = value_db;
    gain_[channel - 1] = std::pow(10.0, std::min<int16_t>(value_db, 0) / 20.0);
    unity_ = std::all_of(gain_.begin(), gain_.end(), [](double gain) { return gain == 1.0; });
}

Frame OutputLevels::scaled(const Frame& frame) const {
    Frame out{};
    for (size_t c = 0; c < kChannels; ++c)
        out[c] = static_cast<int32_t>(std::lround(frame[c] * gain_[c]));
    return out;
}

}  // namespace pellor::device
