// The RouteMESH menu's preset commands: save the routing editor's routing to a preset file and
// load one back into the editor and the device.
#pragma once

#include <functional>
#include <memory>

#include <juce_data_structures/juce_data_structures.h>

#include "panel/face/user_dialogs.h"
#include "shared/mixer_state.h"

namespace pellor::panel {

class RouteMeshDialog;

class RoutingPresetCommands {
public:
    static constexpr const char* kSaveTitle = "Select or create file to save the settings";
    static constexpr const char* kLoadTitle = "Select preset file";
    static constexpr const char* kInconsistentTitle = "Load Route Mesh Settings";
    static constexpr const char* kInconsistentText =
        "Sorry ! Unfortunately some of the saved settings seems to be inconsitent and set back to default.";
    static constexpr const char* kWriteFailedTitle = "Save Route Mesh Settings";
    static juce::String ReplaceQuestion(const juce::File& file) {
        return file.getFileName() + " already exists. Do you want to replace it?";
    }

    struct Hooks {
        // Writes a record's routing fields to the device; empty while no device is open.
        std::function<void(const MixerState&)> writeRouting;
        // Shows the routing window beside the main window unless it is visible already.
        std::function<void()> showRoutingWindow;
    };

    // `editor` may be null (no routing window yet): loading then only validates the file.
    // `settings` keeps "LastRMSettingsFilePath"; `defaultFolder` is offered before any choice.
    RoutingPresetCommands(RouteMeshDialog* editor, juce::PropertiesFile& settings, juce::File defaultFolder,
                          std::unique_ptr<UserDialogs> dialogs, Hooks hooks);

    void savePreset();
    void loadPreset();

private:
    void saveTo(const juce::File& file);
    void loadFrom(const juce::File& file);
    void writeIfOpen(const MixerState& record) const;

    RouteMeshDialog* editor;
    juce::PropertiesFile& settings;
    juce::File defaultFolder;
    std::unique_ptr<UserDialogs> dialogs;
    Hooks hooks;
};

}  // namespace pellor::panel
