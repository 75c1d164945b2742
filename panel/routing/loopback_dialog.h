// The loopback editor: two mutually exclusive buttons choose whether the device records the
// playback of hardware channels 1/2 (first button) or of virtual channels 3/4 (second button)
// on its virtual recording channels 3/4. Each choice is announced with "loopback_update".
#pragma once

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

// One drawn loopback curve, from a playback anchor to a recording anchor.
struct LoopBackConnectionPath {
    juce::Point<float> start, end, control;
    juce::uint32 colour = 0xFF008000;

    juce::Path curve() const;
};

class RouteMeshLoopbackDialog : public juce::Component,
                                public juce::ActionBroadcaster,
                                private juce::Button::Listener {
public:
    static constexpr const char* kUpdateMessage = "loopback_update";

    explicit RouteMeshLoopbackDialog(juce::uint32 accentColour = 0xFF008000);
    ~RouteMeshLoopbackDialog() override;

    // 1 when the second button is on, 0 when the first is, -1 when neither is.
    int loopValue() const;
    // 0 or 1 runs the click of the matching button (which announces the choice); anything else
    // switches both off silently.
    void setLoopValue(int value);
    // Enables and shows both buttons, or disables and hides them.
    void setButtonsEnabled(bool on);

    // Stroke width of the curves: max(5, width x 0.025) / 2; the end squares are twice
    // max(5, width x 0.025) wide.
    float strokeWidth() const;
    float endSquareSize() const;
    // The curves drawn now: none unless a button is on and one is visible and enabled.
    const std::array<LoopBackConnectionPath, 2>* activePaths() const;

    juce::ImageButton& getFirstButton() { return firstButton; }
    juce::ImageButton& getSecondButton() { return secondButton; }

    void paint(juce::Graphics&) override;
    void paintOverChildren(juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked(juce::Button*) override;

    juce::ImageButton firstButton{"firstButton"};
    juce::ImageButton secondButton{"secondButton"};
    juce::Image backgroundSmall, backgroundLarge, litSmall, litLarge;
    std::array<LoopBackConnectionPath, 2> setFirst;   // playback 1 -> recording 3, 2 -> 4
    std::array<LoopBackConnectionPath, 2> setSecond;  // playback 3 -> recording 3, 4 -> 4
};

}  // namespace pellor::panel
