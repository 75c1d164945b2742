// An output volume fader, 0 to -45 dB. Drags, the wheel and the arrow keys move it in steps of
// 3 dB; with Shift held they move it by 1 dB, the device's finest step. Page Up and Page Down
// move it 9 dB, Home and End to the ends.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class OutputFader : public juce::Slider {
public:
    static constexpr double kMinimumDb = -45.0;
    static constexpr double kStepDb = 3.0;
    static constexpr double kFineStepDb = 1.0;
    static constexpr double kPageStepDb = 9.0;

    OutputFader();

    // The step for gestures made with `mods` held.
    static double StepFor(const juce::ModifierKeys& mods) { return mods.isShiftDown() ? kFineStepDb : kStepDb; }

    double snapValue(double attemptedValue, DragMode) override;
    bool keyPressed(const juce::KeyPress&) override;
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }

private:
    void step(double by);
};

}  // namespace pellor::panel
