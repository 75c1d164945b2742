#include "panel/face/preset_file.h"

#include <cstring>

namespace pellor::panel::preset {

juce::File WithPresetExtension(const juce::File& chosen) {
    if (chosen.hasFileExtension(kFileExtension)) return chosen;
    return chosen.getSiblingFile(chosen.getFileName() + kFileExtension);
}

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
    // Written beside the target and moved over it only when complete, so a full disk, a folder
    // that refuses the file or a crash leaves the old preset as it was.
    const juce::TemporaryFile temporary(file);
    {
        juce::FileOutputStream out(temporary.getFile());
        if (out.failedToOpen() || !out.write(&record, sizeof record)) return false;
        out.flush();
        if (!out.getStatus().wasOk()) return false;
    }
    // The stream reports a short write as success; the file's size does not.
    return temporary.getFile().getSize() == static_cast<juce::int64>(sizeof record) &&
           temporary.overwriteTargetFileWithTemporary();
}

std::optional<MixerState> Read(const juce::File& file) {
    juce::FileInputStream in(file);
    if (in.failedToOpen()) return std::nullopt;
    MixerState record{};
    if (in.read(&record, sizeof record) <= 0) return std::nullopt;
    return record;
}

}  // namespace pellor::panel::preset
