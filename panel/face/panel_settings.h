// The panel's own settings, kept in the per-user properties file "Pellor p3.settings" in the
// folder "Pellor p3" of the user's application-data folder, in the framework's XML format.
#pragma once

#include <optional>

#include <juce_data_structures/juce_data_structures.h>

namespace pellor::panel::settings {

inline constexpr const char* kWindowPosition = "WindowPosition";
inline constexpr const char* kInputSelect = "input_select";  // 0 Line, 1 Mic, 2 HIZ, 3 MicHIZ
inline constexpr const char* kPhantomPower = "phantom_power";
inline constexpr const char* kInputLoop = "input_loop";  // 1 second button, 0 first, -1 neither
inline constexpr const char* kLastPresetFolder = "LastRMSettingsFilePath";

// The folder "Pellor p3" inside `userDataFolder` (the user's application-data folder unless a
// test gives another): home of the settings file and the first preset folder offered.
juce::File PanelFolder(const juce::File& userDataFolder =
                           juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));

// Storage options of the settings file: XML, saved 3 s after the last change, per user.
juce::PropertiesFile::Options MakeOptions(const juce::File& userDataFolder =
                                              juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));

// A settings file the framework cannot read safely is renamed "Pellor p3.settings.unreadable"
// (replacing an older one) before the file is opened, so the panel starts from its defaults and
// the file is kept for whoever wants to look at it. Readable: empty, or text of the shape the
// framework writes (settings_text.h) of at most 1 MiB (the panel writes a few hundred bytes).
// Returns whether the file was set aside.
bool SetAsideUnreadable(const juce::File& settingsFile);

struct InputSettings {
    int inputSelect = 0;
    bool phantomPower = false;
    bool inputLoop = true;
};

// Writes the input keys; "input_loop" only when a loop value is given (the loopback editor exists).
void SaveInputSettings(juce::PropertiesFile& file, int inputSelect, bool phantomPower, std::optional<int> inputLoop);
// Reads the input keys with their defaults (Line, phantom off, loop on).
InputSettings ReadInputSettings(juce::PropertiesFile& file);

// The folder of the last chosen preset file when it is an absolute path to an existing folder,
// else `defaultFolder`.
juce::File LastPresetFolder(juce::PropertiesFile& file, const juce::File& defaultFolder);
void RememberPresetFolder(juce::PropertiesFile& file, const juce::File& chosenFile);

}  // namespace pellor::panel::settings
