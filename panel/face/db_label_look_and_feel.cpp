#include "panel/face/db_label_look_and_feel.h"

namespace pellor::panel {

namespace {
constexpr float kLargestHeight = 20.0f;
}

ZARVdBLabelLookAndFeel::ZARVdBLabelLookAndFeel(float initialHeight, juce::String text)
    : font(initialHeight), referenceText(std::move(text)) {}

float ZARVdBLabelLookAndFeel::fittingHeight(int labelWidth) {
    font.setHeight(kLargestHeight);
    // Stops at height 1 so that a label too narrow for any height still gets a font.
    while (font.getStringWidthFloat(referenceText) > static_cast<float>(labelWidth) && font.getHeight() > 1.0f)
        font.setHeight(font.getHeight() - 1.0f);
    return font.getHeight();
}

juce::Font ZARVdBLabelLookAndFeel::getLabelFont(juce::Label& label) {
    const juce::MessageManagerLock lock;
    if (!lock.lockWasGained()) return font;
    return juce::Font(fittingHeight(label.getWidth()));
}

}  // namespace pellor::panel
