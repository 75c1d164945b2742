// RouteMESH preset files as the panel loads them: any bytes, any length, read from a file. The
// record is the file's first 792 bytes over zeros (nothing for an empty file); the repair makes
// every route entry valid and is then a fixed point; only the routing fields survive into what
// reaches the editor; a repaired routing record written and read back is the same record.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_folder.h"
#include "panel/face/preset_file.h"

namespace {

using pellor::MixerState;
namespace preset = pellor::panel::preset;

// One preset file and one written copy, in a folder of this process's own for its whole run.
struct Files {
    juce::File folder = FuzzFolder();
    juce::File input = folder.getChildFile("fuzzed.Pellorp3RouteMesh");
    juce::File written = folder.getChildFile("written.Pellorp3RouteMesh");
    ~Files() { folder.deleteRecursively(); }
};

bool EntriesValid(const MixerState& record) {
    for (const auto& client : record.routes)
        for (const auto& entry : client)
            if (static_cast<int32_t>(entry.captureRouted) < 0 || static_cast<int32_t>(entry.reserved0C) < 0 ||
                static_cast<int32_t>(entry.exclusive) < 0 || entry.targetClient > 3 || entry.targetChannel > 5)
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Files files;
    if (!files.input.replaceWithData(data, size)) std::abort();

    const auto record = preset::Read(files.input);
    if (size == 0) {
        if (record) std::abort();
        return 0;
    }
    if (!record) std::abort();
    MixerState expected{};
    std::memcpy(&expected, data, std::min(size, sizeof expected));
    if (std::memcmp(&*record, &expected, sizeof expected) != 0) std::abort();

    MixerState repaired = *record;
    const bool wasValid = preset::Validate(repaired);
    if (wasValid != EntriesValid(*record) || !EntriesValid(repaired)) std::abort();
    if (wasValid && std::memcmp(&repaired, &*record, sizeof repaired) != 0) std::abort();
    MixerState again = repaired;
    if (!preset::Validate(again) || std::memcmp(&again, &repaired, sizeof again) != 0) std::abort();

    const MixerState routing = preset::RoutingOnly(repaired);
    MixerState onlyRoutes{};
    onlyRoutes.mirrorPair2 = repaired.mirrorPair2;
    onlyRoutes.mirrorPair3 = repaired.mirrorPair3;
    std::memcpy(onlyRoutes.routes, repaired.routes, sizeof onlyRoutes.routes);
    if (std::memcmp(&routing, &onlyRoutes, sizeof routing) != 0) std::abort();

    if (!preset::Write(files.written, routing)) std::abort();
    const auto reread = preset::Read(files.written);
    if (!reread || std::memcmp(&*reread, &routing, sizeof routing) != 0) std::abort();
    return 0;
}
