#include "panel/face/panel_settings.h"

#include "panel/face/settings_text.h"

namespace pellor::panel::settings {

juce::File PanelFolder(const juce::File& userDataFolder) { return userDataFolder.getChildFile("Pellor p3"); }

juce::PropertiesFile::Options MakeOptions(const juce::File& userDataFolder) {
    juce::PropertiesFile::Options options;
    options.applicationName = "Pellor p3";
    options.filenameSuffix = ".settings";
    options.folderName = PanelFolder(userDataFolder).getFullPathName();
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = 3000;
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    return options;
}

bool SetAsideUnreadable(const juce::File& settingsFile) {
    constexpr juce::int64 kMaximumBytes = 1 << 20;
    if (!settingsFile.existsAsFile()) return false;
    juce::MemoryBlock bytes;
    const bool readable =
        settingsFile.getSize() <= kMaximumBytes && settingsFile.loadFileAsData(bytes) &&
        (bytes.isEmpty() || IsSettingsText({static_cast<const char*>(bytes.getData()), bytes.getSize()}));
    return !readable && settingsFile.moveFileTo(juce::File(settingsFile.getFullPathName() + ".unreadable"));
}

void SaveInputSettings(juce::PropertiesFile& file, int inputSelect, bool phantomPower, std::optional<int> inputLoop) {
    file.setValue(kInputSelect, inputSelect);
    file.setValue(kPhantomPower, phantomPower ? 1 : 0);
    if (inputLoop) file.setValue(kInputLoop, *inputLoop);
}

InputSettings ReadInputSettings(juce::PropertiesFile& file) {
    return {file.getIntValue(kInputSelect, 0), file.getBoolValue(kPhantomPower, false),
            file.getBoolValue(kInputLoop, true)};
}

juce::File LastPresetFolder(juce::PropertiesFile& file, const juce::File& defaultFolder) {
    // Anything but an absolute path to an existing folder would be resolved against the
    // working directory, or offer a folder that is not there.
    const auto remembered = file.getValue(kLastPresetFolder);
    if (juce::File::isAbsolutePath(remembered) && juce::File(remembered).isDirectory()) return juce::File(remembered);
    return defaultFolder;
}

void RememberPresetFolder(juce::PropertiesFile& file, const juce::File& chosenFile) {
    file.setValue(kLastPresetFolder, chosenFile.getParentDirectory().getFullPathName());
}

}  // namespace pellor::panel::settings
