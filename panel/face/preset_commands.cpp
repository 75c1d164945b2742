#include "panel/face/preset_commands.h"

#include "panel/face/panel_settings.h"
#include "panel/face/preset_file.h"
#include "panel/routing/routemesh_dialog.h"

namespace pellor::panel {

RoutingPresetCommands::RoutingPresetCommands(RouteMeshDialog* routingEditor, juce::PropertiesFile& settingsFile,
                                             juce::File firstFolder, std::unique_ptr<UserDialogs> userDialogs,
                                             Hooks commandHooks)
    : editor(routingEditor),
      settings(settingsFile),
      defaultFolder(std::move(firstFolder)),
      dialogs(std::move(userDialogs)),
      hooks(std::move(commandHooks)) {}

void RoutingPresetCommands::savePreset() {
    dialogs->chooseFile(UserDialogs::FileMode::save, kSaveTitle, settings::LastPresetFolder(settings, defaultFolder),
                        preset::kFilePattern, [this](const juce::File& file) {
                            if (file == juce::File()) return;
                            const auto target = preset::WithPresetExtension(file);
                            // The chooser warned about the name typed, not about this one.
                            if (target == file || !target.exists()) return saveTo(target);
                            dialogs->askOkCancel(kSaveTitle, ReplaceQuestion(target), [this, target](bool replace) {
                                if (replace) saveTo(target);
                            });
                        });
}

void RoutingPresetCommands::loadPreset() {
    dialogs->chooseFile(UserDialogs::FileMode::open, kLoadTitle, settings::LastPresetFolder(settings, defaultFolder),
                        preset::kFilePattern, [this](const juce::File& file) {
                            if (file != juce::File()) loadFrom(file);
                        });
}

void RoutingPresetCommands::saveTo(const juce::File& file) {
    MixerState record{};
    if (editor != nullptr) editor->routingPart(record);
    if (!preset::Write(file, record))
        dialogs->showMessage(kWriteFailedTitle, "The preset could not be written to " + file.getFullPathName() + ".",
                             "OK");
    settings::RememberPresetFolder(settings, file);
}

void RoutingPresetCommands::loadFrom(const juce::File& file) {
    settings::RememberPresetFolder(settings, file);
    auto record = preset::Read(file);
    if (!record) return;
    if (!preset::Validate(*record)) dialogs->showMessage(kInconsistentTitle, kInconsistentText, "OK");
    if (editor == nullptr) return;

    // Only the routing fields of a file ever reach the editor or the device.
    const MixerState routing = preset::RoutingOnly(*record);
    const MixerState cleared{};
    editor->loadFromState(cleared);
    writeIfOpen(cleared);
    editor->loadFromState(routing);
    // The device gets what the editor shows: the record rebuilt from the drawn connections, not
    // the file's table, which may hold routes the editor cannot draw.
    MixerState shown{};
    editor->routingPart(shown);
    writeIfOpen(shown);
    if (hooks.showRoutingWindow) hooks.showRoutingWindow();
}

void RoutingPresetCommands::writeIfOpen(const MixerState& record) const {
    if (hooks.writeRouting) hooks.writeRouting(record);
}

}  // namespace pellor::panel
