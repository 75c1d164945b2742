#include "panel/app/preset_file.h"

#include <cstring>

namespace pellor::panel::preset {

MixerState RoutingOnly(const MixerState& record) {
    MixerState routing{};
    routing.mirrorPair2 = record.mirrorPair2;
    routing.mirrorPair3 = record.mirrorPair3;
    std::memcpy(routing.routes, record.routes, sizeof routing.routes);
    return routing;
}

bool Validate(MixerState& record) {
    bool valid = true;
    const auto clearIfNegative = [&valid](uint32_t& field) {
        if (static_cast<int32_t>(field) >= 0) return;
        field = 0;
        valid = false;
    };
    for (auto& client : record.routes) {
        for (RouteEntry& entry : client) {
            clearIfNegative(entry.captureRouted);
            clearIfNegative(entry.reserved0C);
            clearIfNegative(entry.exclusive);
            if (entry.targetClient > 3) {
                entry.targetClient = 0;
                entry.playbackRouted = 0;
                valid = false;
            }
            if (entry.targetChannel > 5) {
                entry.targetChannel = 0;
                entry.playbackRouted = 0;
                valid = false;
            }
        }
    }
    return valid;
}

bool Write(const juce::File& file, const MixerState& record) {
    juce::FileOutputStream out(file, 16384);
    if (out.failedToOpen()) return false;
    // A preset is exactly one record: cut off whatever a longer old file had beyond it.
    const bool written = out.setPosition(0) && out.truncate().wasOk() && out.write(&record, sizeof record);
    out.flush();
    return written && out.getStatus().wasOk();
}

std::optional<MixerState> Read(const juce::File& file) {
    juce::FileInputStream in(file);
    if (in.failedToOpen()) return std::nullopt;
    MixerState record{};
    if (in.read(&record, sizeof record) <= 0) return std::nullopt;
    return record;
}

}  // namespace pellor::panel::preset
