#include "panel/app/menu_bar_look_and_feel.h"

#include <cmath>

namespace pellor::panel {

void PopupMenuLookandFeel::drawMenuBarBackground(juce::Graphics& g, int width, int height, bool,
                                                 juce::MenuBarComponent&) {
    g.setColour(juce::Colour(0xffd3d3d3));
    g.fillRect(0, 0, width, height);
}

int PopupMenuLookandFeel::getMenuBarItemWidth(juce::MenuBarComponent& bar, int itemIndex, const juce::String& text) {
    return static_cast<int>(std::ceil(getMenuBarFont(bar, itemIndex, text).getStringWidthFloat(text))) + 20;
}

void PopupMenuLookandFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int itemIndex,
                                           const juce::String& text, bool, bool, bool,
                                           juce::MenuBarComponent& bar) {
    if (text == "RouteMESH" && routingMarked && routingMarked()) {
        g.setColour(juce::Colour(0xff808080));
        g.fillRect(0, 0, width, height);
    }
    g.setColour(juce::Colour(0xff000000));
    g.setFont(getMenuBarFont(bar, itemIndex, text));
    g.drawFittedText(text, 0, 0, width, height, juce::Justification::centred, 1);
}

}  // namespace pellor::panel
