// The About box: its picture, the program's name and version, a close button and a link to the
// maker's support page.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class AboutWindow : public juce::Component, private juce::Button::Listener {
public:
    static constexpr const char* kSupportUrl = "https://www.zarv-audio.example/111";

    // `text` is drawn at (textX, textY); the box takes the size of the About picture.
    AboutWindow(juce::String text, int textX, int textY);
    ~AboutWindow() override;

    void paint(juce::Graphics&) override;
    void resized() override {}

    juce::ImageButton& getCloseButton() { return closeButton; }

private:
    // Ends the modal state of the enclosing dialog window with result 0.
    void buttonClicked(juce::Button*) override;

    juce::String text;
    int textX, textY;
    juce::Image image;
    juce::ImageButton closeButton;
    juce::HyperlinkButton linkButton;
};

}  // namespace pellor::panel
