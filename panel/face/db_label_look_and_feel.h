// The dB readouts' look: the font is sized so that the widest reading, "-63.5 dB", fits the label.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class ZARVdBLabelLookAndFeel : public juce::LookAndFeel_V4 {
public:
    ZARVdBLabelLookAndFeel(float initialHeight = 8.0f, juce::String referenceText = "-63.5 dB");

    // The largest height from 20 down, in steps of 1, at which the reference text is no wider
    // than the label. Without the message-manager lock the stored font is returned unchanged.
    juce::Font getLabelFont(juce::Label& label) override;

    // The same search for a given width in pixels.
    float fittingHeight(int labelWidth);

private:
    juce::Font font;
    juce::String referenceText;
};

}  // namespace pellor::panel
