// Helpers shared by the panel's GUI tests: synthetic mouse events and pumping the message loop.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdlib.h>

#include <string>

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

// Puts a component on the desktop as a window of its own and drives it with mouse events
// through its window, as the windowing system would: the framework then decides which
// component is pressed, dragged, released and entered, including the entry into the component
// under a released pointer. Positions are in the component's coordinates.
class RealMouse {
public:
    // A window already on the desktop stays there as it is.
    explicit RealMouse(juce::Component& target) : window(target), putOnDesktop(!target.isOnDesktop()) {
        if (putOnDesktop) window.addToDesktop(0);
        window.setVisible(true);
    }
    ~RealMouse() {
        moveTo({-50.0f, -50.0f});  // leave the window so no component keeps the pointer
        if (putOnDesktop) window.removeFromDesktop();
    }

    void press(juce::Point<float> at) { send(at, juce::ModifierKeys::leftButtonModifier); }
    void dragTo(juce::Point<float> at) { send(at, juce::ModifierKeys::leftButtonModifier); }
    void release(juce::Point<float> at) { send(at, 0); }
    void moveTo(juce::Point<float> at) { send(at, 0); }
    // Press at `from`, move over `steps` points to `to`, release there.
    void drag(juce::Point<float> from, juce::Point<float> to, int steps = 4) {
        press(from);
        for (int i = 1; i <= steps; ++i) dragTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        release(to);
    }
    // Two clicks at `at` within the double-click time.
    void doubleClick(juce::Point<float> at) {
        press(at);
        release(at);
        quick = true;
        press(at);
        release(at);
        quick = false;
    }
    // A key press delivered to the window, as the windowing system delivers it: to the
    // component with the keyboard focus, or up its parents.
    bool key(const juce::KeyPress& press) { return window.getPeer()->handleKeyPress(press); }
    // One notch of the wheel at `at` (positive: away from the user), with `modifiers` held.
    void wheel(juce::Point<float> at, float deltaY, int modifiers = 0) {
        holdModifiers(modifiers);
        time += 10;
        window.getPeer()->handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, at, time,
                                           {0.0f, deltaY, false, false, false});
        holdModifiers(0);
    }
    // Keys held down from now on (juce::ModifierKeys flags), as the keyboard reports them.
    static void holdModifiers(int flags) {
        juce::ModifierKeys::currentModifiers =
            juce::ModifierKeys::currentModifiers.withOnlyMouseButtons().withFlags(flags);
    }
    // The centre of `part` (a component inside the window) in the window's coordinates.
    juce::Point<float> centreOf(const juce::Component& part) const {
        return window.getLocalArea(&part, part.getLocalBounds()).toFloat().getCentre();
    }

private:
    void send(juce::Point<float> at, int buttons) {
        // Each event a second after the last, so no two presses make a double click.
        time += buttons != 0 && !down && !quick ? 1000 : 10;
        down = buttons != 0;
        window.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at,
                                           juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags(buttons),
                                           juce::MouseInputSource::defaultPressure, 0.0f, time);
    }

    juce::Component& window;
    const bool putOnDesktop;
    juce::int64 time = juce::Time::currentTimeMillis();
    bool down = false;
    bool quick = false;  // the next press follows the last within the double-click time
};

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
    // Made by mkdtemp: test programs run side by side, and a name that merely did not exist yet
    // could be taken by two of them at once (and deleted under one by the other).
    TempFolder() {
        std::string pattern =
            juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("pellor-panel-test-XXXXXX").getFullPathName().toStdString();
        if (mkdtemp(pattern.data()) != nullptr) folder = juce::File(pattern);
    }
    ~TempFolder() { folder.deleteRecursively(); }
    const juce::File& getFile() const { return folder; }

private:
    juce::File folder;
};

}  // namespace pellor::panel::testing
