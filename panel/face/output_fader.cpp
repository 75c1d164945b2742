#include "panel/face/output_fader.h"

#include <cmath>

namespace pellor::panel {

OutputFader::OutputFader() {
    setSliderStyle(juce::Slider::LinearVertical);
    setTextBoxStyle(juce::Slider::NoTextBox, false, 0, 0);
    // The device takes whole dB; the coarse step is kept by snapValue.
    setRange(kMinimumDb, 0.0, kFineStepDb);
    setWantsKeyboardFocus(true);
}

double OutputFader::snapValue(double attemptedValue, DragMode) {
    const double unit = StepFor(juce::ModifierKeys::currentModifiers);
    return juce::jlimit(kMinimumDb, 0.0, std::round(attemptedValue / unit) * unit);
}

void OutputFader::step(double by) {
    // A step lands on its own grid, so from a value a fine step left off the coarse grid a
    // coarse step goes back onto it.
    const double unit = std::abs(by);
    const double from = getValue();
    const double to = by > 0 ? std::floor(from / unit) * unit + unit : std::ceil(from / unit) * unit - unit;
    setValue(juce::jlimit(kMinimumDb, 0.0, to), juce::sendNotificationSync);
}

bool OutputFader::keyPressed(const juce::KeyPress& key) {
    const int code = key.getKeyCode();
    const double unit = StepFor(key.getModifiers());
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey) step(unit);
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey) step(-unit);
    else if (code == juce::KeyPress::pageUpKey) step(kPageStepDb);
    else if (code == juce::KeyPress::pageDownKey) step(-kPageStepDb);
    else if (code == juce::KeyPress::homeKey) setValue(0.0, juce::sendNotificationSync);
    else if (code == juce::KeyPress::endKey) setValue(kMinimumDb, juce::sendNotificationSync);
    else return juce::Slider::keyPressed(key);
    return true;
}

void OutputFader::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) {
    if (!isEnabled() || e.mods.isAnyMouseButtonDown()) return;
    const float delta = std::abs(wheel.deltaX) > std::abs(wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    if (delta == 0.0f) return;
    const double unit = StepFor(e.mods);
    step((delta < 0) != wheel.isReversed ? -unit : unit);
}

}  // namespace pellor::panel
