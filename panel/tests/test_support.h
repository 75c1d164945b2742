// Helpers shared by the panel's GUI tests: synthetic mouse events and pumping the message loop.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel::testing {

// A mouse event as the framework delivers it to `target`'s mouse listeners: `position` in
// `target`'s coordinates, `buttonDown` whether the left button is held.
inline juce::MouseEvent MouseAt(juce::Component& target, juce::Point<float> position, bool buttonDown,
                                int clicks = 1) {
    const auto now = juce::Time::getCurrentTime();
    const auto mods = buttonDown ? juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                            juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                            position, now, clicks, false);
}

// Runs the message loop long enough to deliver posted action messages.
inline void DeliverPendingMessages() { juce::MessageManager::getInstance()->runDispatchLoopUntil(20); }

// Collects the action messages a broadcaster sends.
class MessageLog : public juce::ActionListener {
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("pellor-panel-test", "")) {
        folder.createDirectory();
    }
    ~TempFolder() { folder.deleteRecursively(); }
    const juce::File& getFile() const { return folder; }

private:
    juce::File folder;
};

}  // namespace pellor::panel::testing
