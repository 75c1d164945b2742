// Undo and redo of the RouteMESH editor's changes: each change keeps the whole record before
// and after it, so undoing draws the earlier routing again, whatever happened since.
#include <cstring>

#include <juce_data_structures/juce_data_structures.h>

#include "panel/routing/routemesh_dialog.h"

namespace pellor::panel {

class RouteMeshDialog::RoutingChange : public juce::UndoableAction {
public:
    RoutingChange(RouteMeshDialog& dialog, const MixerState& from, const MixerState& to)
        : editor(dialog), before(from), after(to) {}

    // The first perform is the change the user just made, already drawn; later ones redo it.
    bool perform() override {
        if (made) editor.restore(after);
        made = true;
        return true;
    }
    bool undo() override {
        editor.restore(before);
        return true;
    }
    int getSizeInUnits() override { return static_cast<int>(sizeof before + sizeof after); }

private:
    RouteMeshDialog& editor;
    const MixerState before, after;
    bool made = false;
};

void RouteMeshDialog::remember(const MixerState& before) {
    if (std::memcmp(&before, &state, sizeof state) == 0) return;  // a commit that changed nothing
    history.beginNewTransaction();
    history.perform(new RoutingChange(*this, before, state));
}

void RouteMeshDialog::clearAsChange() {
    const MixerState before = state;
    loadFromState(MixerState{});
    remember(before);
}

void RouteMeshDialog::restore(const MixerState& routing) {
    loadFromState(routing);
    sendActionMessage(kUpdateMessage);
}

bool RouteMeshDialog::undo() { return history.undo(); }

bool RouteMeshDialog::redo() { return history.redo(); }

bool RouteMeshDialog::keyPressed(const juce::KeyPress& key) {
    const auto mods = key.getModifiers();
    if (!mods.isCommandDown()) return false;
    const auto letter = juce::CharacterFunctions::toLowerCase(static_cast<juce::juce_wchar>(key.getKeyCode()));
    if (letter == 'z' && !mods.isShiftDown())
        undo();
    else if (letter == 'y' || letter == 'z')
        redo();
    else
        return false;
    return true;
}

}  // namespace pellor::panel
