// The panel's settings file as the panel opens it at start: any bytes in "Pellor p3.settings"
// (none: no file), set aside first when unreadable.
// The input keys read with their defaults whatever the file holds; the preset folder offered is
// the default unless the file names an absolute path to an existing folder; nothing is written
// back to a file that was only read.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_folder.h"
#include "panel/face/panel_settings.h"

namespace {

namespace settings = pellor::panel::settings;

// A user-data folder of this process's own for its whole run.
struct Folder {
    juce::File root = FuzzFolder();
    juce::File file = settings::PanelFolder(root).getChildFile("Pellor p3.settings");
    Folder() { settings::PanelFolder(root).createDirectory(); }
    ~Folder() { root.deleteRecursively(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (!folder.file.replaceWithData(data, size)) std::abort();
    const juce::File aside(folder.file.getFullPathName() + ".unreadable");
    aside.deleteFile();
    const bool setAside = settings::SetAsideUnreadable(folder.file);
    {
        juce::PropertiesFile file(settings::MakeOptions(folder.root));
        if (file.getFile() != folder.file) std::abort();
        const auto input = settings::ReadInputSettings(file);
        if (!file.containsKey(settings::kInputSelect) && input.inputSelect != 0) std::abort();
        if (!file.containsKey(settings::kInputLoop) && !input.inputLoop) std::abort();

        const auto fallback = folder.root;
        const auto offered = settings::LastPresetFolder(file, fallback);
        if (offered != fallback && !offered.isDirectory()) std::abort();
        (void)file.getValue(settings::kWindowPosition);
    }
    // Only read: the file is left as it was, or kept aside whole when it was unreadable (no
    // bytes: no file, as at a first start).
    const juce::File& kept = setAside ? aside : folder.file;
    if (setAside && folder.file.exists()) std::abort();
    juce::MemoryBlock after;
    if (size == 0 ? folder.file.exists() || setAside
                  : !kept.loadFileAsData(after) || after.getSize() != size || std::memcmp(after.getData(), data, size) != 0)
        std::abort();
    return 0;
}
